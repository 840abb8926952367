// The ruled-line test print from the main window's Option menu.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/MainWindowTexts.h"
#include "platform/RecordingPrinter.h"
#include "sheet/SheetLayout.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using Mark = RecordingPrinter::Mark;

// Notes whether the buttons were enabled while the page was being drawn.
class WatchingPrinter : public RecordingPrinter {
public:
    // The window whose buttons watch() checks. While it is null no mark is counted, and makeForm
    // sets it each time it builds a window.
    MainWindow* form = nullptr;
    // Counts each text or line drawn while the start or the stop button was enabled. The tests
    // expect 0, so both buttons must stay disabled for the whole page.
    int marksWhileButtonsEnabled = 0;
    bool failFlush = false; // a page that never reaches its file
    // Counts calls to flush(). reset() belongs to RecordingPrinter and leaves this counter
    // untouched, so the tests clear it themselves.
    int flushes = 0;

    // Optionally sets the test error, then returns the negation of failed(). The window therefore
    // sees a failed page here as well as any failure the base printer already recorded.
    bool flush() override
    {
        ++flushes;
        if (failFlush)
            setError(QStringLiteral("テスト用の印刷エラー"));
        return !failed();
    }

protected:
    // Both draw overrides check the buttons first and then pass the call on unchanged, so the
    // recorded marks match what a plain RecordingPrinter records in sheetFor.
    void drawText(double x, double y, const QString& text) override
    {
        watch();
        RecordingPrinter::drawText(x, y, text);
    }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        watch();
        RecordingPrinter::drawLine(x1, y1, x2, y2);
    }

private:
    void watch()
    {
        if (form && (ui(*form).startButton->isEnabled() || ui(*form).stopButton->isEnabled()))
            ++marksWhileButtonsEnabled;
    }
};

// Hands the watching printer to the window as the platform's printer, so every test print in this
// file is drawn through it.
class TestPrintPlatform : public FakePlatform {
public:
    PrinterObject& printer() override { return watcher; }
    WatchingPrinter watcher;
};

class RuledLineTestPrint : public testing::Test {
protected:
    // Every test starts from a window opened with an environment file. The file sets the callsign
    // (#90), a vertical correction of 1.5 (#91) and a horizontal correction of -0.3 (#92).
    void SetUp() override
    {
        // The missing-file test expects zarozuv.exe in this folder to be started.
        folder.addMenuProgram();
        envPath = folder.writeLines(QStringLiteral("ZAROZUV.ENV"),
                                    {QStringLiteral("[ZAROZUV]"), QStringLiteral("#90,JA1XYZ"),
                                     QStringLiteral("#91,1.5"), QStringLiteral("#92,-0.3")});
        // The environment file is named as a command-line argument prefixed with '@'.
        makeForm({QLatin1Char('@') + envPath});
    }

    void makeForm(const QStringList& arguments)
    {
        form = std::make_unique<MainWindow>(folder.path(), arguments);
        // Repointed after each new window, so watch() never reads the window that the make_unique
        // assignment just replaced and destroyed.
        plat.watcher.form = form.get();
    }

    // The page the sheet drawing gives for these options, for comparison.
    static std::vector<Mark> sheetFor(int format, bool certificationOff, float v, float h, float pitch)
    {
        // Draws the expected page straight through DrawSheetPage onto a fresh recorder, with no
        // window involved.
        RecordingPrinter r;
        SheetOptions o;
        o.format = format;
        o.certificationOff = certificationOff;
        o.verticalCorrection = v;
        o.horizontalCorrection = h;
        o.rowPitch = pitch;
        DrawSheetPage(r, o);
        return r.marks;
    }

    // The sizes are asserted first so the loop never indexes past the expected page. Each field
    // failure reports the index of the mark.
    static void expectSamePage(const std::vector<Mark>& actual, const std::vector<Mark>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].kind, expected[i].kind) << i;
            EXPECT_EQ(actual[i].text, expected[i].text) << i;
            EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x) << i;
            EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y) << i;
            EXPECT_EQ(actual[i].weight, expected[i].weight) << i;
            EXPECT_EQ(actual[i].size, expected[i].size) << i;
        }
    }

    void expectIdleButtons()
    {
        EXPECT_TRUE(ui(*form).startButton->isEnabled());
        EXPECT_TRUE(ui(*form).stopButton->isEnabled());
    }

    // form is declared last, so it is destroyed first, before the folder and before the platform
    // whose printer it draws on.
    TestPrintPlatform plat;
    TempFolder folder;
    QString envPath;
    std::unique_ptr<MainWindow> form;
};

} // namespace

// The four cases together cover four formats, narrow rows on and off, certification on and off,
// and the ruled-lines box both ways.
TEST_F(RuledLineTestPrint, PrintsOneEmptySheetOfTheSelectedFormatWithTheFileCorrections)
{
    struct Case {
        int format;
        bool narrow;
        bool certificationOff;
        bool ruledLines; // rulesCheck: no effect on the test print
    } cases[] = {
        {Format40, false, false, true}, {Format80, true, false, false}, {FormatListB, false, true, true},
        {FormatElog, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << (c.narrow ? " narrow" : "")
                                        << (c.certificationOff ? " no certification" : ""));
        // One window prints all four cases, so the marks, counters and messages of the previous
        // case are cleared before each print.
        plat.watcher.reset();
        plat.watcher.flushes = 0;
        plat.messages.clear();
        // The controls are set directly, and printRuledLineTest reads them from the window.
        ui(*form).formatButtons[c.format]->setChecked(true);
        ui(*form).narrowRowsAction->setChecked(c.narrow);
        ui(*form).noCertificationCheck->setChecked(c.certificationOff);
        ui(*form).rulesCheck->setChecked(c.ruledLines);

        form->printRuledLineTest();

        EXPECT_TRUE(plat.messages.empty());
        EXPECT_FALSE(form->programEnded());
        EXPECT_EQ(plat.watcher.documentsBegun, 1);
        EXPECT_EQ(plat.watcher.documentsEnded, 1);
        EXPECT_FALSE(plat.watcher.documentOpen());
        EXPECT_EQ(plat.watcher.PaperSize, 9);
        EXPECT_EQ(plat.watcher.Orientation, 1);
        EXPECT_EQ(plat.watcher.marksWhileButtonsEnabled, 0);
        EXPECT_GE(plat.watcher.flushes, 1) << "waits for the page before saying it is done";
        expectIdleButtons();
        // The corrections are read from the environment file at print time and stored in the
        // model.
        EXPECT_FLOAT_EQ(form->model().verticalCorrection(), 1.5f);
        EXPECT_FLOAT_EQ(form->model().horizontalCorrection(), -0.3f);
        // Narrow rows give a pitch of 5.1, otherwise 5.25. The same pitch goes into the expected
        // page.
        EXPECT_FLOAT_EQ(form->rowPitch(), c.narrow ? 5.1f : 5.25f);
        // rulesCheck is not passed to sheetFor, so the same page is expected whether the box is
        // ticked or not.
        expectSamePage(plat.watcher.marks, sheetFor(c.format, c.certificationOff, 1.5f, -0.3f, c.narrow ? 5.1f : 5.25f));
    }
}

TEST_F(RuledLineTestPrint, EntriesMissingFromTheFileKeepTheCorrectionsInMemory)
{
    // The rewritten file has no section line and no #91 entry, and sets #92 to 2.
    folder.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,JA1XYZ"), QStringLiteral("#92,2")});
    // With these values in memory, only the horizontal value comes from the file: vertical stays
    // -1.25 and horizontal becomes 2.0.
    form->model().setCorrections(-1.25f, 4.0f);

    form->printRuledLineTest();

    EXPECT_FLOAT_EQ(form->model().verticalCorrection(), -1.25f);
    EXPECT_FLOAT_EQ(form->model().horizontalCorrection(), 2.0f);
    expectSamePage(plat.watcher.marks, sheetFor(Format40, false, -1.25f, 2.0f, 5.25f));
}

TEST_F(RuledLineTestPrint, MissingEnvironmentFileReturnsToTheMenuWithoutPrinting)
{
    // A fresh window pointed at a file that does not exist. The vertical correction of 0.5 set
    // next must survive the failed print.
    makeForm({QLatin1Char('@') + folder.file(QStringLiteral("NONE.ENV"))});
    form->model().setCorrections(0.5f, form->model().horizontalCorrection());

    form->printRuledLineTest();

    ASSERT_EQ(plat.messages.size(), 1u);
    EXPECT_EQ(plat.messages[0].text, QStringLiteral("環境ﾌｧｲﾙが見当たりません"));
    EXPECT_EQ(plat.messages[0].title, QStringLiteral("VIZER"));
    // A missing file ends the program: one end-process call, the menu program in the folder
    // started, and nothing sent to the printer.
    EXPECT_TRUE(form->programEnded());
    EXPECT_EQ(plat.endProcessCalls, 1);
    ASSERT_EQ(plat.started.size(), 1u);
    EXPECT_EQ(plat.started[0].program, folder.file(QStringLiteral("zarozuv.exe")));
    EXPECT_TRUE(plat.watcher.marks.empty());
    EXPECT_EQ(plat.watcher.documentsBegun, 0);
    EXPECT_FLOAT_EQ(form->model().verticalCorrection(), 0.5f);
    expectIdleButtons();
}

TEST_F(RuledLineTestPrint, UnreadableCorrectionIsReportedAndNothingIsPrinted)
{
    // One entry that is not a number at all, and one with text trailing after a number.
    for (const char* line : {"#91,abc", "#92,1.5mm"}) {
        SCOPED_TRACE(line);
        plat.messages.clear();
        // The readable #91,1 before the bad line is not applied either: both corrections keep the
        // values set below.
        folder.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#91,1"), QString::fromUtf8(line)});
        form->model().setCorrections(0.25f, 0.75f);

        form->printRuledLineTest();

        ASSERT_EQ(plat.messages.size(), 1u);
        EXPECT_TRUE(plat.messages[0].text.startsWith(QStringLiteral("環境ﾌｧｲﾙの印刷位置の補正値が読めません")))
            << plat.messages[0].text.toStdString();
        // left(4) gives the entry's key, "#91," or "#92,".
        EXPECT_TRUE(plat.messages[0].text.contains(QString::fromUtf8(line).left(4))) << "names the entry";
        EXPECT_EQ(plat.messages[0].title, QStringLiteral("VIZER"));
        EXPECT_FALSE(form->programEnded());
        EXPECT_TRUE(plat.watcher.marks.empty());
        EXPECT_EQ(plat.watcher.documentsBegun, 0);
        EXPECT_FLOAT_EQ(form->model().verticalCorrection(), 0.25f);
        EXPECT_FLOAT_EQ(form->model().horizontalCorrection(), 0.75f);
        expectIdleButtons();
    }
}

// Failure at three points: beginning the document, ending it, and flushing the page.
TEST_F(RuledLineTestPrint, PrinterFailureIsReportedTheDocumentEndedAndTheButtonsEnabled)
{
    struct Case {
        const char* name;
        int failBegin;
        int failEnd;
        bool failFlush;
    } cases[] = {{"document cannot begin", 1, 0, false},
                 {"document cannot end", 0, 1, false},
                 {"page does not reach its file", 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat.watcher.reset();
        plat.messages.clear();
        plat.watcher.failBeginOfDocument = c.failBegin;
        plat.watcher.failEndOfDocument = c.failEnd;
        plat.watcher.failFlush = c.failFlush;

        form->printRuledLineTest();

        ASSERT_EQ(plat.messages.size(), 1u);
        // In each case the single message carries the printer's error text.
        EXPECT_TRUE(plat.messages[0].text.contains(QStringLiteral("テスト用の印刷エラー"))) << plat.messages[0].text.toStdString();
        EXPECT_EQ(plat.messages[0].title, QStringLiteral("VIZER"));
        EXPECT_FALSE(plat.watcher.documentOpen());
        EXPECT_FALSE(form->programEnded());
        expectIdleButtons();

        // The failure is not carried into the next print.
        plat.watcher.failBeginOfDocument = plat.watcher.failEndOfDocument = 0;
        plat.watcher.failFlush = false;
        plat.watcher.marks.clear();
        plat.messages.clear();
        // A clean print right afterwards shows that no failure flag or open document was left
        // behind.
        form->printRuledLineTest();
        EXPECT_TRUE(plat.messages.empty());
        EXPECT_FALSE(plat.watcher.marks.empty());
        EXPECT_FALSE(plat.watcher.documentOpen());
    }
}
