/*
 * Tests MainWindow through its widgets, reached with ui() from the controls support header. Each
 * test builds a Window fixture that writes a settings file and a work file of generated contacts
 * into a temporary folder. The fixture then starts the window on that folder with an "@"-prefixed
 * settings path, loads it and shows it. The tests click, choose or type as a user would, then
 * check which controls are checked or enabled, the end-page text, and the pageCount and runChoices
 * the window reports. The FakePlatform member records help requests, so F1 can be checked without
 * any help viewer.
 */
#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A program folder whose work file holds the given bands, one record each, in order.
class Window {
public:
    // Each entry of bands becomes one contact whose callsign is numbered by its index. Modes are
    // taken in turn by index modulo their count, or CW for every contact when none are given.
    // Example: three bands with modes CW and SSB give CW, SSB, CW.
    explicit Window(const QStringList& bands, const QStringList& modes = {})
    {
        // The settings file carries only a #90 entry, the callsign setting the model tests read
        // from the same kind of file.
        dir.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,JA1XYZ")});
        dir.addMenuProgram();
        QStringList lines;
        for (int i = 0; i < bands.size(); ++i) {
            WorkContact c;
            c.callsign = QStringLiteral("JA1A%1").arg(i);
            c.band = bands[i];
            c.mode = modes.isEmpty() ? QStringLiteral("CW") : modes[i % modes.size()];
            lines << workLine(c);
        }
        dir.writeLines(QStringLiteral("data/Work.Txt"), lines);
        // The argument is "@" followed by the settings file path, the same form the model tests
        // pass for a Family start.
        form = std::make_unique<MainWindow>(dir.path(), QStringList{QLatin1Char('@') + dir.file(QStringLiteral("ZAROZUV.ENV"))});
        // EXPECT rather than ASSERT: a failed load is reported, and the constructor still finishes
        // and shows the window.
        EXPECT_TRUE(form->load());
        form->show();
    }
    // Clicking rather than setChecked, so the window handles the change as it would a user's
    // click. format is an index into formatButtons, such as Format40.
    void choose(int format) { ui(*form).formatButtons[format]->click(); }
    void chooseBand(const QString& band)
    {
        // ASSERT_GE returns from chooseBand when the band is not listed, so a missing band fails
        // the test without selecting anything.
        const int i = ui(*form).bandBox->findText(band);
        ASSERT_GE(i, 0) << band.toStdString();
        ui(*form).bandBox->setCurrentIndex(i);
        // Qt emits activated only on user interaction, not on setCurrentIndex, so the signal is
        // emitted by hand to run the window's handler as a user's pick would.
        emit ui(*form).bandBox->activated(i);
    }
    QStringList items() const
    {
        // Reads every entry of the band box in order, ALL included when present.
        QStringList out;
        for (int i = 0; i < ui(*form).bandBox->count(); ++i)
            out << ui(*form).bandBox->itemText(i);
        return out;
    }

    // Members are built in this order, so the fake platform exists before the window is made. The
    // window is destroyed first, before the folder it reads.
    FakePlatform fake;
    TempFolder dir;
    std::unique_ptr<MainWindow> form;
};

// Returns n copies of band. An n of 0 gives an empty list, which Window turns into an empty work
// file.
QStringList repeat(const QString& band, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << band;
    return l;
}

} // namespace

TEST(MainWindow, DesignDefaults)
{
    Window w({QStringLiteral("7"), QStringLiteral("14")});
    MainWindow& f = *w.form;
    // After load: the 40-station format is chosen, ruled lines are on, the certification switch is
    // off yet usable, narrow rows are off and the start page is 1.
    EXPECT_TRUE(ui(f).formatButtons[Format40]->isChecked());
    EXPECT_TRUE(ui(f).rulesCheck->isChecked());
    EXPECT_FALSE(ui(f).noCertificationCheck->isChecked());
    EXPECT_TRUE(ui(f).noCertificationCheck->isEnabled());
    EXPECT_FALSE(ui(f).narrowRowsAction->isChecked());
    EXPECT_EQ(ui(f).startButton->text(), QStringLiteral("印刷開始"));
    EXPECT_EQ(ui(f).startPageEdit->text(), QStringLiteral("1"));
    // Every remarks switch starts unticked.
    for (QCheckBox* b : {ui(f).Band, ui(f).Mode, ui(f).Qra, ui(f).Qth, ui(f).Rmk1, ui(f).Rmk2, ui(f).Jcc, ui(f).GL, ui(f).contactNumber})
        EXPECT_FALSE(b->isChecked());

    QStringList menu;
    for (QAction* a : ui(f).optionMenu->actions())
        menu << a->text();
    // The whole action list is compared in order, so any added action, including a separator with
    // empty text, fails it.
    EXPECT_EQ(menu, (QStringList{QStringLiteral("プリンタの設定"), QStringLiteral("印刷位置合わせテストプリント"),
                                 QStringLiteral("印刷位置の変更処理"), QStringLiteral("罫線印刷テスト"),
                                 QStringLiteral("罫線印刷の間隔を狭く"),
                                 // added after the design's five, in both ways of starting
                                 QStringLiteral("印刷プレビュー"), QStringLiteral("PDFファイルに保存..."),
                                 QStringLiteral("集計...")}));
    // The family's work file is a list already chosen: nothing to count.
    EXPECT_FALSE(ui(f).summaryAction->isEnabled());
    // Containment as designed: two format buttons in the List A frame, two in the page frame.
    EXPECT_EQ(ui(f).formatButtons[Format80]->parentWidget(), ui(f).listAFrame);
    // The four format buttons sit under two parents, so their exclusivity across both frames is
    // tested separately below.
    EXPECT_EQ(ui(f).formatButtons[Format40]->parentWidget(), ui(f).listAFrame);
    EXPECT_EQ(ui(f).formatButtons[FormatListB]->parentWidget(), ui(f).pageRangeFrame);
    EXPECT_EQ(ui(f).formatButtons[FormatElog]->parentWidget(), ui(f).pageRangeFrame);
    EXPECT_EQ(ui(f).bandBox->parentWidget(), ui(f).bandFrame);
    EXPECT_EQ(ui(f).formatButtons[FormatElog]->toolTip(), QStringLiteral("VIZER インストールフォルダ内の Log フォルダに JARL.TXT ファイルを作ります"));
}

TEST(MainWindow, EmptyWorkFile)
{
    Window w({});
    MainWindow& f = *w.form;
    // With no items, currentText can only be non-empty through the box's edit line. So the box
    // shows NON while holding zero entries.
    EXPECT_EQ(ui(f).bandBox->currentText(), QStringLiteral("NON"));
    EXPECT_EQ(ui(f).bandBox->count(), 0);
    EXPECT_FALSE(ui(f).bandFrame->isEnabled());
    EXPECT_FALSE(ui(f).Band->isEnabled());
    EXPECT_FALSE(ui(f).Mode->isEnabled());
    EXPECT_EQ(ui(f).startPageEdit->text(), QStringLiteral("1"));
    // End page 0 with start page 1 means there is no page to print, matching a pageCount of 0.
    EXPECT_EQ(ui(f).endPageEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(f.pageCount(), 0);
}

TEST(MainWindow, OneBandFixesTheBandBox)
{
    // 41 contacts on one band, with modes alternating CW and SSB.
    Window w(repeat(QStringLiteral("7"), 41), {QStringLiteral("CW"), QStringLiteral("SSB")});
    MainWindow& f = *w.form;
    EXPECT_EQ(ui(f).bandBox->currentText(), QStringLiteral("7"));
    EXPECT_EQ(ui(f).bandBox->count(), 0);
    EXPECT_FALSE(ui(f).bandFrame->isEnabled());
    EXPECT_EQ(f.runChoices().bandFilter, QStringLiteral("7"));
    // At the default 40 a page, 41 contacts need 2 pages.
    EXPECT_EQ(ui(f).endPageEdit->text(), QStringLiteral("2"));
    w.choose(Format80);
    EXPECT_FALSE(ui(f).Band->isEnabled()); // a fixed band is never a remark
    EXPECT_TRUE(ui(f).Mode->isEnabled());  // modes differ
}

TEST(MainWindow, SeveralBandsListedAndChosen)
{
    // 50 + 45 + 1 = 96 contacts over three bands.
    QStringList bands = repeat(QStringLiteral("7"), 50) + repeat(QStringLiteral("14"), 45) + repeat(QStringLiteral("21"), 1);
    Window w(bands);
    MainWindow& f = *w.form;
    EXPECT_EQ(ui(f).bandBox->currentText(), QStringLiteral("ALL"));
    // ALL comes first, then each band once.
    EXPECT_EQ(w.items(), (QStringList{QStringLiteral("ALL"), QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("21")}));
    EXPECT_TRUE(ui(f).bandFrame->isEnabled());
    // 96 contacts at 40 a page gives 2.4, rounded up to 3.
    EXPECT_EQ(ui(f).endPageEdit->text(), QStringLiteral("3"));

    w.choose(Format80);
    ui(f).Band->setChecked(true);
    w.chooseBand(QStringLiteral("14"));
    EXPECT_EQ(f.runChoices().bandFilter, QStringLiteral("14"));
    // 45 contacts on 14 at 80 a page fill 1 page. Choosing a single band also greys and unticks
    // the Band remark.
    EXPECT_EQ(ui(f).endPageEdit->text(), QStringLiteral("1"));
    EXPECT_FALSE(ui(f).Band->isEnabled());
    EXPECT_FALSE(ui(f).Band->isChecked());

    w.chooseBand(QStringLiteral("ALL"));
    EXPECT_TRUE(f.runChoices().bandFilter.isEmpty());
    // All 96 contacts at 80 a page fill 2 pages.
    EXPECT_EQ(ui(f).endPageEdit->text(), QStringLiteral("2"));
    EXPECT_TRUE(ui(f).Band->isEnabled()); // usable again under 80局
    w.choose(Format40);
    // 40 a page greys Band again, and the end page returns to 3.
    EXPECT_FALSE(ui(f).Band->isEnabled());
    EXPECT_EQ(ui(f).endPageEdit->text(), QStringLiteral("3"));
}

TEST(MainWindow, EndPageByFormat)
{
    // Each case is a contact count, a format and the expected end-page text. Per page, Format80
    // holds 80, FormatListB 160, and Format40 and FormatElog 40 each.
    struct Case {
        int records;
        int format;
        const char* endPage;
    } cases[] = {
        {80, Format80, "1"},   {81, Format80, "2"},     {0, Format80, "0"},   {161, FormatListB, "2"},
        {161, Format40, "5"},  {160, FormatListB, "1"}, {40, FormatElog, "1"}, {41, FormatElog, "2"},
    };
    // Example: 161 contacts under Format40 need 161 / 40 = 4.025 pages, rounded up to 5. Zero
    // contacts give 0.
    for (const Case& c : cases) {
        Window w(repeat(QStringLiteral("7"), c.records));
        w.choose(c.format);
        EXPECT_EQ(ui(*w.form).endPageEdit->text(), QString::fromLatin1(c.endPage)) << c.records << " " << c.format;
        // The box text and pageCount agree right after a format is chosen.
        EXPECT_EQ(w.form->pageCount(), QString::fromLatin1(c.endPage).toInt());
    }
}

TEST(MainWindow, FormatButtonsAreExclusiveAcrossTheirContainers)
{
    Window w({QStringLiteral("7")});
    MainWindow& f = *w.form;
    // The picks alternate between the page frame and the List A frame, so every click moves the
    // choice across containers.
    for (int pick : {FormatElog, Format80, FormatListB, Format40}) {
        w.choose(pick);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ui(f).formatButtons[i]->isChecked(), i == pick) << pick << " " << i;
        EXPECT_EQ(f.selectedFormat(), pick);
        // Only FormatElog relabels the start button, giving it the log-output caption.
        EXPECT_EQ(ui(f).startButton->text(), pick == FormatElog ? QStringLiteral("ログ出力") : QStringLiteral("印刷開始"));
    }
}

TEST(MainWindow, RemarksItemsKeepWhatAnEarlierFormatGaveThem)
{
    // Two bands and two modes, so no remark is fixed to a single value.
    Window w({QStringLiteral("7"), QStringLiteral("14")}, {QStringLiteral("CW"), QStringLiteral("SSB")});
    MainWindow& f = *w.form;
    w.choose(Format80);
    for (QCheckBox* b : {ui(f).Band, ui(f).Mode, ui(f).Qra, ui(f).Qth, ui(f).Rmk1, ui(f).Rmk2, ui(f).Jcc, ui(f).GL, ui(f).contactNumber})
        EXPECT_TRUE(b->isEnabled());
    ui(f).Jcc->setChecked(true);
    ui(f).Qth->setChecked(true);
    w.choose(FormatListB);
    // FormatListB greys and unticks seven of the switches but leaves Jcc as it was.
    for (QCheckBox* b : {ui(f).Band, ui(f).Mode, ui(f).Qra, ui(f).Qth, ui(f).Rmk1, ui(f).Rmk2, ui(f).contactNumber}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
    }
    EXPECT_TRUE(ui(f).Jcc->isEnabled());
    EXPECT_TRUE(ui(f).Jcc->isChecked()); // never touched
    w.choose(Format40);
    // Format40 does not re-enable what FormatListB greyed; only Format80 does.
    EXPECT_FALSE(ui(f).Qth->isEnabled()); // left as リストB left it
    EXPECT_FALSE(ui(f).Rmk1->isEnabled());
    w.choose(Format80);
    EXPECT_TRUE(ui(f).Qth->isEnabled());
}

TEST(MainWindow, CommonModeKeepsModeDisabledUnderEveryFormat)
{
    // Every contact has mode CW, so the whole file shares one mode.
    Window w({QStringLiteral("7"), QStringLiteral("14")});
    // Format80 comes again at the end, to check it after every other format has run.
    for (int pick : {Format80, FormatListB, Format40, FormatElog, Format80}) {
        w.choose(pick);
        EXPECT_FALSE(ui(*w.form).Mode->isEnabled()) << pick;
    }
}

TEST(MainWindow, EditedEndPageKeepsThePageCount)
{
    // 100 contacts at 40 a page fill 3 pages.
    Window w(repeat(QStringLiteral("7"), 100));
    MainWindow& f = *w.form;
    EXPECT_EQ(f.pageCount(), 3);
    ui(f).endPageEdit->clear();
    QTest::keyClicks(ui(f).endPageEdit, QStringLiteral("1"));
    EXPECT_EQ(ui(f).endPageEdit->text(), QStringLiteral("1"));
    // Typing an end page leaves pageCount as counted from the contacts.
    EXPECT_EQ(f.pageCount(), 3);
}

TEST(MainWindow, RuledLinesSwitchGreysTheCertificationSwitchAndKeepsItsState)
{
    Window w({QStringLiteral("7")});
    MainWindow& f = *w.form;
    ui(f).noCertificationCheck->setChecked(true);
    // Unticking ruled lines greys the certification switch but keeps its tick. Ticking again makes
    // it usable and it is still ticked.
    ui(f).rulesCheck->click();
    EXPECT_FALSE(ui(f).rulesCheck->isChecked());
    EXPECT_FALSE(ui(f).noCertificationCheck->isEnabled());
    EXPECT_TRUE(ui(f).noCertificationCheck->isChecked());
    ui(f).rulesCheck->click();
    EXPECT_TRUE(ui(f).noCertificationCheck->isEnabled());
    EXPECT_TRUE(ui(f).noCertificationCheck->isChecked());
}

TEST(MainWindow, NarrowSpacingEntryFlipsItsMark)
{
    Window w({QStringLiteral("7")});
    MainWindow& f = *w.form;
    // The action is checkable, so each trigger flips its mark.
    ui(f).narrowRowsAction->trigger();
    EXPECT_TRUE(ui(f).narrowRowsAction->isChecked());
    ui(f).narrowRowsAction->trigger();
    EXPECT_FALSE(ui(f).narrowRowsAction->isChecked());
}

TEST(MainWindow, TypingIntoTheBandBoxChangesNothing)
{
    Window w({QStringLiteral("7"), QStringLiteral("14")});
    MainWindow& f = *w.form;
    ui(f).bandBox->setFocus();
    // Typed text, including 14x, reaches only the edit line. The band and its filter change only
    // through activation.
    QTest::keyClicks(ui(f).bandBox, QStringLiteral("14x"));
    EXPECT_EQ(ui(f).bandBox->currentText(), QStringLiteral("ALL"));
    EXPECT_TRUE(f.runChoices().bandFilter.isEmpty());
}

TEST(MainWindow, EnterInAPageBoxMovesOn)
{
    Window w({QStringLiteral("7")});
    MainWindow& f = *w.form;
    // Focus registers only in the active window, so the test makes this window active before
    // checking hasFocus.
    QApplication::setActiveWindow(&f);
    ui(f).startPageEdit->setFocus();
    QTest::keyClick(ui(f).startPageEdit, Qt::Key_Return);
    EXPECT_TRUE(ui(f).endPageEdit->hasFocus());
}

TEST(MainWindow, F1OpensHelpAtTheControlsContext)
{
    Window w({QStringLiteral("7")});
    MainWindow& f = *w.form;
    QApplication::setActiveWindow(&f);
    ui(f).startPageEdit->setFocus();
    QTest::keyClick(ui(f).startPageEdit, Qt::Key_F1);
    ui(f).rulesCheck->setFocus();
    QTest::keyClick(ui(f).rulesCheck, Qt::Key_F1);
    // helpShown keeps each request as the help file path and a context number, one entry per F1
    // press.
    ASSERT_EQ(w.fake.helpShown.size(), 2u);
    EXPECT_EQ(w.fake.helpShown[0].first, f.model().helpFilePath());
    // The start-page box opens context 110 and the ruled-lines switch opens 160.
    EXPECT_EQ(w.fake.helpShown[0].second, 110);
    EXPECT_EQ(w.fake.helpShown[1].second, 160);
    // Every control without a page of its own opens the window's page.
    EXPECT_EQ(ui(f).pageCounter->property("helpContext").toInt(), 100);
}
