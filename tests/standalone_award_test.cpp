// The window on its own with the League's lists: the 集計 entry and its
// window, the list's notes told once after opening or choosing, the date
// choice on the printed sheet, and a damaged list of the user's.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/MainWindowTexts.h"
#include "ui/StandaloneSession.h"
#include "ui/SummaryWindow.h"
#include "award/ReferenceList.h"
#include "print/LogDate.h"
#include "records/UserSettings.h"
#include "support/FakePlatform.h"
#include "support/StandaloneWindow.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The demo log from the source tree, opened by most tests here.
const QString kSample = QStringLiteral(AWARD_SOURCE_DIR "/tools/demo/sample.adi");
// A fixture log with references the League's list refuses.
const QString kMistyped = QStringLiteral(AWARD_FIXTURES "/award/mistyped.adi");

class StandaloneAwardTest : public StandaloneWindowFixture {
protected:
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is emitted by hand to run the window's handler.
    void chooseAward(int index)
    {
        session->awardBox->setCurrentIndex(index);
        emit session->awardBox->activated(index);
    }
    // Finds the choice by its caption. The ASSERT leaves the helper early when the caption is not
    // in the box.
    void chooseDates(DateChoice d)
    {
        const int i = session->dateBox->findText(DateChoiceCaption(d));
        ASSERT_GE(i, 0);
        session->dateBox->setCurrentIndex(i);
        emit session->dateBox->activated(i);
    }

    // What the 集計 window showed, or nothing when none opened.
    struct Shown {
        bool opened = false;
        QString title, totals, classLine, list;
        int rows = 0;
        ProgressSummary summary;
    };
    Shown openSummary()
    {
        Shown s;
        // The hook captures s by reference and is cleared before returning, so it never outlives
        // s.
        fake.onModal = [&s](QDialog& d) {
            auto* w = qobject_cast<SummaryWindow*>(&d);
            ASSERT_NE(w, nullptr);
            s.opened = true;
            s.title = w->windowTitle();
            s.totals = w->totalsLabel->text();
            s.classLine = w->classLabel->text();
            s.list = w->listLabel->text();
            s.rows = w->table->model()->rowCount();
            s.summary = w->summary();
        };
        ui(*form).summaryAction->trigger();
        fake.onModal = nullptr;
        return s;
    }
};

} // namespace

TEST_F(StandaloneAwardTest, SummaryOpensForTheAwardBandAndConfirmationChosen)
{
    // No log: it says so and opens nothing.
    ASSERT_TRUE(ui(*form).summaryAction->isEnabled());
    // With no log the action is still enabled, but triggering it shows only the SummaryNoLog
    // message.
    EXPECT_FALSE(openSummary().opened);
    EXPECT_EQ(fake.messageTexts(), QStringList{MainWindowTexts::SummaryNoLog});

    ASSERT_TRUE(session->openLog(kSample));
    // Opening the sample tells its own notes. They are cleared so the loop below can check that
    // the summaries add none.
    fake.messages.clear();
    struct Case {
        const char* name;
        int award; // the award box's entry
        bool unconfirmed;
        const char* band;
        Award counted;
    } cases[] = {
        {"every contact listed: JCC", 0, false, "ALL", Award::Jcc},
        {"JCC", 1, false, "ALL", Award::Jcc},
        {"JCC on 7 MHz", 1, false, "7", Award::Jcc},
        {"JCC, unconfirmed too", 1, true, "ALL", Award::Jcc},
        {"JCG", 2, false, "ALL", Award::Jcg},
        {"WAJA", 3, false, "ALL", Award::Waja},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseAward(c.award);
        // click() toggles the box, so it is used only when the box differs from the wanted state.
        if (session->unconfirmedBox->isChecked() != c.unconfirmed)
            session->unconfirmedBox->click();
        chooseBand(QString::fromLatin1(c.band));
        const Shown s = openSummary();
        ASSERT_TRUE(s.opened);
        // "ALL" reaches the summary as an empty band.
        const QString band = QString::fromLatin1(c.band) == QLatin1String("ALL") ? QString() : QString::fromLatin1(c.band);
        // Entry 0, every contact listed, is still counted as JCC.
        EXPECT_EQ(s.summary.award, c.counted);
        EXPECT_EQ(s.summary.band, band);
        EXPECT_EQ(s.summary.includeUnconfirmed, c.unconfirmed);
        EXPECT_EQ(s.title, QStringLiteral("集計 - %1").arg(AwardCaption(c.counted)));
        // The totals of the open log, as the model counts them.
        const ProgressSummary expected = form->model().summary(QString::fromLatin1(c.band));
        EXPECT_EQ(s.totals, SummaryTotalsLine(expected));
        EXPECT_TRUE(s.totals.startsWith(QStringLiteral("確認済 %1 ").arg(expected.count(ReferenceState::Confirmed))));
        // The sample has at least one confirmed or worked reference in each case.
        EXPECT_GT(expected.count(ReferenceState::Confirmed) + expected.count(ReferenceState::Worked), 0);
        EXPECT_EQ(s.classLine, SummaryClassLine(expected));
        EXPECT_EQ(s.list, ReferenceList::Shared().description());
        // One table row for each reference the model counts.
        EXPECT_EQ(s.rows, expected.total());
    }
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(StandaloneAwardTest, SummaryIsDisabledDuringARunAndForAWorkFile)
{
    ASSERT_TRUE(session->openLog(kSample));
    EXPECT_TRUE(ui(*form).summaryAction->isEnabled());
    int looked = 0;
    // Runs whenever the print loop yields. While the start button is disabled the run is on, and
    // summary and preview must be disabled too.
    fake.onDoEvents = [&] {
        if (!ui(*form).startButton->isEnabled()) {
            EXPECT_FALSE(ui(*form).summaryAction->isEnabled());
            EXPECT_FALSE(ui(*form).previewAction->isEnabled());
            ++looked;
        }
    };
    form->startPrint();
    fake.onDoEvents = nullptr;
    // Makes sure the hook saw the run at least once, so the checks inside it actually ran.
    EXPECT_GT(looked, 0);
    EXPECT_TRUE(ui(*form).summaryAction->isEnabled());

    // A work file from anywhere: a list already chosen, no summary.
    WorkContact w;
    w.callsign = QStringLiteral("JA1ABC");
    w.jcc = QStringLiteral("1002");
    // A work file of one JCC contact, built with the fixture's workLine.
    ASSERT_TRUE(session->openLog(dir.writeLines(QStringLiteral("Work.Txt"), {workLine(w)})));
    EXPECT_FALSE(ui(*form).summaryAction->isEnabled());
    EXPECT_EQ(ui(*form).summaryAction->toolTip(), MainWindowTexts::TipSummaryWorkFile);
    EXPECT_FALSE(session->dateBox->isEnabled()) << "the work file is printed as written";

    // Reopening the ADIF log restores both the summary and the date choice.
    ASSERT_TRUE(session->openLog(kSample));
    EXPECT_TRUE(ui(*form).summaryAction->isEnabled());
    EXPECT_TRUE(session->dateBox->isEnabled());
}

TEST_F(StandaloneAwardTest, TheListsNotesAreToldOnceAfterOpeningOrChoosing)
{
    session->chooseAward(Award::Jcc, false);
    // With no log open, choosing an award produces no notes.
    EXPECT_TRUE(fake.messages.empty()) << "no log, nothing to tell";

    // Opening: what was read and what the list refuses, in one message.
    ASSERT_TRUE(session->openLog(kMistyped));
    ASSERT_EQ(fake.messages.size(), 1u) << fake.messageTexts().join(QLatin1Char('\n')).toStdString();
    const QString told = fake.messages[0].text;
    // The message starts with the log's path in native form and lists the refused contacts. JA1AAA
    // is not among them.
    EXPECT_TRUE(told.startsWith(QDir::toNativeSeparators(kMistyped))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("JA1BBB  2023-04-15  1992  連盟のリストにありません"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("JA7CCC  2010-01-01  0306  2006-02-19 に消滅"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("JA1AAA")));

    // The same notes are not told again: a band, the dates, the QSL choice.
    chooseBand(QStringLiteral("20"));
    chooseDates(DateChoice::Utc);
    session->unconfirmedBox->click();
    // Still one message after the band, the dates and the QSL choice.
    EXPECT_EQ(fake.messages.size(), 1u) << fake.messageTexts().join(QLatin1Char('\n')).toStdString();

    // Every contact listed: nothing is checked. JCC again: told again.
    chooseAward(0);
    // Entry 0 checks nothing against the list, so no message is added.
    EXPECT_EQ(fake.messages.size(), 1u);
    chooseAward(1);
    // Choosing JCC after entry 0 tells the list's notes again, this time without the log's path.
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_TRUE(fake.messages[1].text.contains(QStringLiteral("1992")));
    EXPECT_FALSE(fake.messages[1].text.contains(QDir::toNativeSeparators(kMistyped))) << "the list's notes alone";

    // The same log opened again is told again.
    ASSERT_TRUE(session->openLog(kMistyped));
    EXPECT_EQ(fake.messages.size(), 3u);
}

TEST_F(StandaloneAwardTest, TheDateChoiceChangesThePrintedDateOfALateContact)
{
    // 15:30 UTC on 15 April is 00:30 on the 16th in Japan.
    const QString log = dir.write(QStringLiteral("late.adi"),
        "<STATION_CALLSIGN:6>JA1XYZ <EOH>\n"
        "<CALL:6>JA1ABC <QSO_DATE:8>20230415 <TIME_ON:4>1530 <BAND:3>40m <MODE:2>CW <DXCC:3>339 <CNTY:4>1002 <QSL_RCVD:1>Y <EOR>\n"
        "<CALL:4>W1AW <QSO_DATE:8>20230415 <TIME_ON:4>1530 <BAND:3>40m <MODE:2>CW <DXCC:3>291 <QSL_RCVD:1>Y <EOR>\n");
    ASSERT_TRUE(session->openLog(log));
    // Three date choices, with JapanForJapanese selected on opening.
    EXPECT_EQ(session->dateBox->count(), 3);
    EXPECT_EQ(session->dateBox->currentText(), DateChoiceCaption(DateChoice::JapanForJapanese)) << "the League's rule";
    EXPECT_EQ(session->dateBox->parentWidget(), session->awardFrame) << "beside the award choice";

    // The expected strings come from MakeLogDate, so they follow its format.
    const QString d15 = MakeLogDate(QStringLiteral("20230415"));
    const QString d16 = MakeLogDate(QStringLiteral("20230416"));
    struct Case {
        DateChoice choice;
        QStringList printed; // JA1ABC, then W1AW
    } cases[] = {
        {DateChoice::JapanForJapanese, {d16, d15}},
        {DateChoice::Utc, {d15, d15}},
        {DateChoice::Japan, {d16, d16}},
    };
    // Only printed texts shaped like "15 Apr.'23" count as dates. They are collected in drawing
    // order, JA1ABC's first.
    static const QRegularExpression dateText(QStringLiteral("^\\d\\d Apr\\.'23$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(DateChoiceName(c.choice).toStdString());
        chooseDates(c.choice);
        // Each choice prints afresh, so the recorder is cleared before each print.
        fake.recorder.reset();
        form->startPrint();
        QStringList printed;
        for (const RecordingPrinter::Mark& m : fake.recorder.texts())
            if (dateText.match(m.text.trimmed()).hasMatch())
                printed << m.text.trimmed();
        EXPECT_EQ(printed, c.printed);
    }
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(StandaloneAwardTest, ADamagedListOfTheUsersIsToldOnceAndTheBuiltInOneCounts)
{
    // A folder holding a JSON file cut off in the middle of an array.
    dir.write(QStringLiteral("damaged/no_list.json"), "[1, 2");
    const ReferenceList damaged = ReferenceList::Load(dir.file(QStringLiteral("damaged")));
    // The model keeps a pointer to this local list. It is set back to nullptr at the end, before
    // damaged goes out of scope.
    form->model().setReferences(&damaged);
    session->tellReferenceProblem();
    // Two calls give one message.
    session->tellReferenceProblem();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, damaged.message());
    EXPECT_TRUE(fake.messages[0].text.contains(QDir::toNativeSeparators(dir.file(QStringLiteral("damaged/no_list.json")))));

    ASSERT_TRUE(session->openLog(kSample));
    // With the damaged list still set, the 集計 window names the built-in list.
    const Shown s = [this] {
        chooseAward(1);
        return openSummary();
    }();
    EXPECT_EQ(s.list, ReferenceList::BuiltIn().description());
    form->model().setReferences(nullptr);
}
