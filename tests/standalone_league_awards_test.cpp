// The window on its own with the League's other awards: the award box, the
// endorsements beside the band, the yearly AJA's season, a fourth endorsement
// refused, and the summary window of each award.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/MainWindowTexts.h"
#include "ui/StandaloneSession.h"
#include "ui/SummaryWindow.h"
#include "records/UserSettings.h"
#include "support/FakePlatform.h"
#include "support/StandaloneWindow.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture log with contacts in two AJA seasons.
const QString kAjaYear = QStringLiteral(AWARD_FIXTURES "/award/aja-year.adi");

class StandaloneLeagueTest : public StandaloneWindowFixture {
protected:
    // Looks up the award by caption and emits activated by hand, since setCurrentIndex does not.
    // The ASSERT ends the helper early when the caption is missing.
    void chooseAward(const QString& caption)
    {
        const int i = session->awardBox->findText(caption);
        ASSERT_GE(i, 0) << caption.toStdString();
        session->awardBox->setCurrentIndex(i);
        emit session->awardBox->activated(i);
    }
    // The same pattern for any combo box.
    void choose(QComboBox* box, const QString& text)
    {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // Entry 0 of the band counts, which matches the band box's first entry, ALL. It gives the
    // number of contacts the list holds over all bands.
    int listed() const { return form->model().list().scan().bandCounts[0]; }

    // What the 集計 window showed.
    struct Shown {
        QString title, classLine, details;
        int rows = 0;
    };
    // There is no opened flag here: the fields stay empty if no SummaryWindow is shown.
    Shown openSummary()
    {
        Shown s;
        fake.onModal = [&s](QDialog& d) {
            auto* w = qobject_cast<SummaryWindow*>(&d);
            ASSERT_NE(w, nullptr);
            s.title = w->windowTitle();
            s.classLine = w->classLabel->text();
            s.details = w->detailsLabel->text();
            s.rows = w->table->model()->rowCount();
        };
        ui(*form).summaryAction->trigger();
        fake.onModal = nullptr;
        return s;
    }
};

} // namespace

TEST_F(StandaloneLeagueTest, TheYearlyAjaWithItsSeasonAndEndorsements)
{
    // Each of the nine captions must be present in the award box.
    for (const char16_t* caption : {u"全交信", u"JCC", u"JCG", u"WAJA", u"AJD", u"AJA", u"年間AJA", u"WACA", u"WAGA"})
        EXPECT_GE(session->awardBox->findText(QString::fromUtf16(caption)), 0);
    ASSERT_TRUE(session->openLog(kAjaYear));
    // isVisibleTo is relative to the frame, so the check holds even though the window itself is
    // not shown.
    EXPECT_FALSE(session->seasonBox->isVisibleTo(session->awardFrame)) << "only for the yearly AJA";

    chooseAward(QStringLiteral("年間AJA"));
    EXPECT_TRUE(session->seasonBox->isVisibleTo(session->awardFrame));
    ASSERT_EQ(session->seasonBox->count(), 2);
    EXPECT_EQ(session->seasonBox->itemText(0), QStringLiteral("2026 年度")) << "the newest first";
    EXPECT_EQ(session->seasonBox->currentText(), QStringLiteral("2026 年度"));
    // The 2026 season lists 120 contacts. The 2025 season lists one.
    EXPECT_EQ(listed(), 120);
    Shown shown = openSummary();
    EXPECT_EQ(shown.title, QStringLiteral("集計 - 年間AJA 2026 年度"));
    EXPECT_TRUE(shown.details.contains(QStringLiteral("申請受付 2027-04-01〜2027-04-30"))) << shown.details.toStdString();
    EXPECT_TRUE(shown.details.contains(QStringLiteral("都道府県別:")));

    choose(session->seasonBox, QStringLiteral("2025 年度"));
    EXPECT_EQ(listed(), 1);
    // Back to 2026, so the FT8 narrowing is measured against the 120.
    choose(session->seasonBox, QStringLiteral("2026 年度"));

    // The modes the log has; FT8 narrows the list before the choice.
    choose(session->modeBox, QStringLiteral("FT8"));
    const int ft8 = listed();
    EXPECT_GT(ft8, 0);
    EXPECT_LT(ft8, 120);
    EXPECT_EQ(form->model().endorsements().mode, QStringLiteral("FT8"));

    // With the band, QRP and satellite would make four: refused and taken off.
    chooseBand(QStringLiteral("14"));
    fake.messages.clear();
    // Mode, band and QRP make three endorsements, which is accepted.
    session->qrpBox->click();
    EXPECT_TRUE(form->model().endorsements().qrp);
    session->satelliteBox->click();
    // Satellite would be the fourth: one message, the box is unticked and the model flag stays
    // off.
    ASSERT_EQ(fake.messageTexts().size(), 1);
    EXPECT_TRUE(fake.messageTexts()[0].startsWith(QStringLiteral("特記は 3 つまで"))) << fake.messageTexts()[0].toStdString();
    EXPECT_FALSE(session->satelliteBox->isChecked());
    EXPECT_FALSE(form->model().endorsements().satellite);
}

TEST_F(StandaloneLeagueTest, TheSummaryOfEachAward)
{
    ASSERT_TRUE(session->openLog(kAjaYear));
    // Unconfirmed contacts are counted in every summary below.
    session->unconfirmedBox->click();
    const struct {
        const char16_t* award;
        int rows;            // 0: not checked
        const char16_t* line; // in the class line
    } cases[] = {
        {u"AJD", 10, u"AJD 達成"},
        {u"AJA", 0, u"AJA-1000 まであと"},
        {u"WACA", 0, u"存在する 市"},
        {u"WAGA", 0, u"存在する 郡"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.award).toStdString());
        chooseAward(QString::fromUtf16(c.award));
        const Shown s = openSummary();
        // The row count is checked only where the case gives a nonzero value.
        if (c.rows)
            EXPECT_EQ(s.rows, c.rows);
        EXPECT_TRUE(s.classLine.contains(QString::fromUtf16(c.line))) << s.classLine.toStdString();
    }
}
