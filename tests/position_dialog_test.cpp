/*
 * Tests for the print-position correction dialog and the position test print, both driven from the
 * main window. CalibrationTest builds a program folder with the menu program, one work contact and
 * an environment file. In that file the #91 line holds the vertical correction and the #92 line
 * the horizontal one. The fixture then starts MainWindow with the file's path after a slash.
 * FakePlatform records message boxes, end-process calls and, in its RecordingPrinter, every
 * printed mark. Each case calls start() first, and looping cases reset form so the next start
 * builds a fresh window.
 */
#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/PositionCorrectionDialog.h"
#include "ui/PositionCorrectionTexts.h"
#include "calibration/PositionTestPage.h"
#include "support/FakePlatform.h"
#include "support/QtGtest.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

// Both the dialog and the test page are expected in this font, on every control and every printed
// text.
const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kEnv = QStringLiteral("env/KANKYO.ENV");

// A program folder with the menu program, a work file and an environment file,
// and the main window started on it as the menu program would start it.
class CalibrationTest : public testing::Test {
protected:
    FakePlatform platform;
    TempFolder folder;
    QString envPath;
    std::unique_ptr<MainWindow> form;

    // Lets each case choose the environment bytes. The work file holds one contact, JA1AAA, which
    // the later print run must print. Messages raised while loading are cleared, so each case sees
    // only its own.
    void start(const QByteArray& env)
    {
        folder.addMenuProgram();
        folder.writeLines(QStringLiteral("data/Work.Txt"), {workLine(WorkContact{QStringLiteral("JA1AAA")})});
        envPath = folder.write(kEnv, env);
        // The environment path is passed as the second argument, prefixed with a slash and
        // relative to the program folder.
        form = std::make_unique<MainWindow>(folder.path(), QStringList{QLatin1Char('/') + envPath});
        // ASSERT stops the case if loading fails, so no dialog test runs against a window that
        // never read the file.
        ASSERT_TRUE(form->load());
        form->show();
        platform.messages.clear();
    }

    // Reads the file back exactly as stored, so comparisons cover line ends and blanks.
    QByteArray envBytes() const { return folder.read(kEnv); }

    // Opens the dialog the way a user would, through the menu action. Pending events are processed
    // before asking the window for the dialog. The result is null when opening failed, for example
    // when the file is missing.
    PositionCorrectionDialog* openDialog()
    {
        ui(*form).positionDialogAction->trigger();
        QCoreApplication::processEvents();
        return form->positionDialog();
    }

    // Runs the deferred deletion of a closed dialog.
    static void settle()
    {
        // Posted DeferredDelete events are flushed here, so a dialog that was closed is really
        // gone before the next open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Clicks one button per letter. u, d and l select up, down and left, and any other letter
    // clicks right.
    static void click(PositionCorrectionDialog* f, const std::string& buttons)
    {
        for (char b : buttons) {
            // Going by the cases below, down and right add 0.1 and up and left subtract 0.1, so
            // "dl" turns #91 0 into 0.1 and #92 0 into -0.1.
            QPushButton* button = b == 'u' ? f->upButton : b == 'd' ? f->downButton : b == 'l' ? f->leftButton : f->rightButton;
            button->click();
        }
    }

    const RecordingPrinter& printer() const { return platform.recorder; }
};

} // namespace

TEST_F(CalibrationTest, DialogShowsItsDesign)
{
    // Both corrections are zero so that only the layout is under test.
    start("#91,0\r\n#92,0\r\n");
    PositionCorrectionDialog* f = openDialog();
    ASSERT_NE(f, nullptr);

    EXPECT_EQ(f->windowTitle(), QStringLiteral("印刷位置の変更"));
    // 332 x 224 is the design size in pixels.
    EXPECT_EQ(f->size(), QSize(332, 224));
    EXPECT_EQ(f->font().family(), kMincho);
    EXPECT_DOUBLE_EQ(f->font().pointSizeF(), 9.75);

    struct Control {
        QWidget* widget;
        QString caption;
        QRect twips;
        double points;
    } controls[] = {
        {f->saveButton, QStringLiteral("保存"), {2400, 2640, 1095, 495}, 9.75},
        {f->upButton, QStringLiteral("上"), {1200, 120, 735, 615}, 13.5},
        {f->leftButton, QStringLiteral("左"), {240, 960, 855, 615}, 13.5},
        {f->rightButton, QStringLiteral("右"), {2040, 960, 855, 615}, 13.5},
        {f->downButton, QStringLiteral("下"), {1200, 1800, 855, 615}, 13.5},
        {f->cancelButton, QStringLiteral("中止"), {3840, 2640, 855, 495}, 9.75},
        {f->horizontalFrame, QStringLiteral("左右補正値"), {3240, 1440, 1575, 855}, 9.75},
        {f->verticalFrame, QStringLiteral("上下補正値"), {3240, 240, 1575, 975}, 9.75},
        {f->verticalValue, QString(), {360, 480, 975, 255}, 9.75},
        {f->horizontalValue, QString(), {360, 360, 975, 255}, 9.75},
    };
    for (const Control& c : controls) {
        const QRect t = c.twips;
        // Positions are given in twips at 15 per pixel, divided with integer division. For example
        // the save button at {2400, 2640, 1095, 495} must sit at (160, 176) with size 73 x 33.
        EXPECT_EQ(c.widget->geometry(), QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15)) << c.caption.toStdString();
        EXPECT_EQ(c.widget->font().family(), kMincho);
        EXPECT_DOUBLE_EQ(c.widget->font().pointSizeF(), c.points) << c.caption.toStdString();
        // Only buttons and group boxes carry a caption; the two value labels have an empty one and
        // are checked for geometry and font alone.
        if (auto* b = qobject_cast<QPushButton*>(c.widget))
            EXPECT_EQ(b->text(), c.caption);
        if (auto* g = qobject_cast<QGroupBox*>(c.widget))
            EXPECT_EQ(g->title(), c.caption);
    }
    // The value labels are children of their frames, so their geometry above is relative to the
    // frame, not to the dialog.
    EXPECT_EQ(f->verticalValue->parentWidget(), f->verticalFrame);
    EXPECT_EQ(f->horizontalValue->parentWidget(), f->horizontalFrame);

    QWidget* order[] = {f->saveButton, f->upButton, f->leftButton, f->rightButton, f->downButton, f->cancelButton};
    // Walks the focus chain from each button to the next, skipping widgets that take no focus such
    // as the frames and labels. Tab must visit save, up, left, right, down and cancel in that
    // order.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << i;
    }

    // Centred on the screen, and not modal.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Allows 40 pixels in all between the centres, room for the window frame that the platform
    // adds.
    EXPECT_LE((f->frameGeometry().center() - screen.center()).manhattanLength(), 40);
    EXPECT_EQ(f->windowModality(), Qt::NonModal);
}

TEST_F(CalibrationTest, MenuOpensDialogAndHidesMainWindow)
{
    // The blank in " 1.5" and the minus in "-0.3" test that the labels show the stored text
    // unchanged, not a reformatted number.
    start("#90,JA1XYZ\r\n#91, 1.5\r\n#92,-0.3\r\n");
    PositionCorrectionDialog* f = openDialog();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    // Opening the dialog hides the main window; saving, cancelling or closing brings it back.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(f->verticalValue->text(), QStringLiteral(" 1.5")); // as stored, blanks included
    EXPECT_EQ(f->horizontalValue->text(), QStringLiteral("-0.3"));
    EXPECT_TRUE(f->saveButton->isEnabled());
    EXPECT_TRUE(f->cancelButton->isEnabled());
    EXPECT_TRUE(platform.messages.empty());
}

// Which arrow buttons are clicked before "保存", and the file afterwards.
TEST_F(CalibrationTest, SaveRewritesOnlyTheCorrectionLines)
{
    // Each case names the file before, the buttons clicked and the exact bytes expected after
    // saving.
    struct Case {
        const char* name;
        QByteArray before;
        std::string clicks;
        QByteArray after;
    } cases[] = {
        {"one right click", "#90,JA1XYZ\r\n#91,0\r\n#92,1.5\r\n", "r", "#90,JA1XYZ\r\n#91,0\r\n#92,1.6\r\n"},
        {"other lines byte for byte",
         "#10,\"a,b\" , c \r\n#911,x\r\n#90,JA1XYZ\r\n\r\n#91,0\r\n  #92,7\r\n#92,0\r\n#99,\x83\x65\x83\x58\x83\x67",
         "dl",
         "#10,\"a,b\" , c \r\n#911,x\r\n#90,JA1XYZ\r\n\r\n#91,0.1\r\n  #92,7\r\n#92,-0.1\r\n#99,\x83\x65\x83\x58\x83\x67"},
        {"two #91 lines get the same text", "#91,0.5\r\n#92,0\r\n#80,q\r\n#91,0.5\r\n", "u",
         "#91,0.4\r\n#92,0\r\n#80,q\r\n#91,0.4\r\n"},
        {"+1.50 saved without a click", "#91,+1.50\r\n#92, 2\r\n", "", "#91,+1.50\r\n#92, 2\r\n"},
        {"+1.50 after one down click", "#91,+1.50\r\n#92, 2\r\n", "d", "#91,1.6\r\n#92, 2\r\n"},
        {"three down clicks from 0", "#91,0\r\n#92,0\r\n", "ddd", "#91,0.3\r\n#92,0\r\n"},
        {"ten down clicks from 0", "#91,0\r\n#92,0\r\n", "dddddddddd", "#91,1\r\n#92,0\r\n"},
        {"up then down back to 0", "#91,0\r\n#92,0\r\n", "udrl", "#91,0\r\n#92,0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.before);
        PositionCorrectionDialog* f = openDialog();
        ASSERT_NE(f, nullptr);
        click(f, c.clicks);
        f->saveButton->click();
        // Steps are added in decimal tenths, since three clicks must give exactly 0.3 and ten must
        // give 1.
        EXPECT_EQ(envBytes(), c.after);
        EXPECT_TRUE(platform.messages.empty());
        // A successful save leaves no KANKYO.tmp behind, so the temporary copy used for the
        // rewrite has been removed or renamed over the file.
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("env/KANKYO.tmp"))));
        // Hidden but still loaded; the main window is back.
        EXPECT_FALSE(f->isVisible());
        // Saving only hides the dialog; the window still returns the same object.
        EXPECT_EQ(form->positionDialog(), f);
        EXPECT_TRUE(form->isVisible());
        // Deleting the window ends this case, so the next start() builds a new one against the
        // rewritten folder.
        form.reset();
    }
}

TEST_F(CalibrationTest, SavedValuesAreShownWhenOpenedAgain)
{
    start("#91,0\r\n#92,0\r\n");
    PositionCorrectionDialog* f = openDialog();
    // The window is moved so that reopening can be told apart from a new, centred window.
    f->move(f->pos() + QPoint(30, 20));
    const QPoint moved = f->pos();
    click(f, "dd");
    f->saveButton->click();
    // Save stays disabled after saving and is enabled again only when the dialog is shown anew.
    EXPECT_FALSE(f->saveButton->isEnabled()); // until it is shown again

    // Another program changes the file meanwhile: the dialog reads it anew.
    folder.write(kEnv, "#91,0.2\r\n#92,-4\r\n");
    EXPECT_EQ(openDialog(), f);
    EXPECT_EQ(f->pos(), moved); // the same window, not centred again
    EXPECT_EQ(f->verticalValue->text(), QStringLiteral("0.2"));
    EXPECT_EQ(f->horizontalValue->text(), QStringLiteral("-4"));
    EXPECT_TRUE(f->saveButton->isEnabled());
    EXPECT_TRUE(f->cancelButton->isEnabled());
}

TEST_F(CalibrationTest, CancelAndCloseBoxDiscardSteps)
{
    const QByteArray env = "#90,JA1XYZ\r\n#91,0.5\r\n#92,-1\r\n";
    // Runs once with 中止 and once with the window's close box; both must behave the same.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "中止");
        start(env);
        PositionCorrectionDialog* f = openDialog();
        click(f, "dddrr");
        if (closeBox)
            f->close();
        else
            f->cancelButton->click();
        // Five steps were clicked, yet the file is byte-for-byte unchanged.
        EXPECT_EQ(envBytes(), env);
        EXPECT_TRUE(form->isVisible());
        // Unlike save, cancel and close unload the dialog, so the window no longer returns it.
        EXPECT_EQ(form->positionDialog(), nullptr); // unloaded
        // Without flushing the deferred delete, the reopened dialog could still be the old object.
        settle();

        f = openDialog();
        ASSERT_NE(f, nullptr);
        // The reopened dialog starts from the file, not from the discarded steps.
        EXPECT_EQ(f->verticalValue->text(), QStringLiteral("0.5"));
        EXPECT_EQ(f->horizontalValue->text(), QStringLiteral("-1"));
        EXPECT_TRUE(platform.messages.empty());
        form.reset();
    }
}

TEST_F(CalibrationTest, MissingFileWhenOpeningReportsAndReturnsToMainWindow)
{
    start("#91,0\r\n#92,0\r\n");
    // The file disappears after start-up, so only the dialog's own read can notice.
    QFile::remove(envPath);
    openDialog();
    settle();

    ASSERT_EQ(platform.messages.size(), 1u);
    // The message joins a fixed text and the full path with a newline and carries the application
    // title.
    EXPECT_EQ(platform.messages[0].text, QStringLiteral(" エラー番号  03番 ファイルが見つかりません \n") + envPath);
    EXPECT_EQ(platform.messages[0].title, kApplicationTitle);
    EXPECT_EQ(form->positionDialog(), nullptr);
    EXPECT_TRUE(form->isVisible());
    // A missing file when opening is reported but does not end the program.
    EXPECT_EQ(platform.endProcessCalls, 0);
}

TEST_F(CalibrationTest, MissingFileWhenSavingKeepsTheDialogUsable)
{
    start("#91,0\r\n#92,0\r\n");
    PositionCorrectionDialog* f = openDialog();
    click(f, "d");
    // The file is copied aside and removed, so that it can be put back later without losing its
    // bytes.
    folder.write(QStringLiteral("env/moved"), envBytes());
    QFile::remove(envPath);
    f->saveButton->click();

    ASSERT_EQ(platform.messages.size(), 1u);
    // Saving reports the missing file with its own error text, which differs from the text used
    // when opening.
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("エラー番号 02 ファイルが見当たりません \n") + envPath);
    EXPECT_EQ(platform.messages[0].title, kApplicationTitle);
    // Saving never creates the file when it is missing.
    EXPECT_FALSE(QFile::exists(envPath)); // never created
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(form->isVisible());
    // The dialog keeps its unsaved step so that it can be saved once the file is back.
    EXPECT_EQ(f->verticalValue->text(), QStringLiteral("0.1"));
    EXPECT_TRUE(f->saveButton->isEnabled());
    EXPECT_TRUE(f->cancelButton->isEnabled());

    // Once the file is back, the same values are saved.
    QFile::rename(folder.file(QStringLiteral("env/moved")), envPath);
    f->saveButton->click();
    EXPECT_EQ(envBytes(), QByteArray("#91,0.1\r\n#92,0\r\n"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(CalibrationTest, MissingEntryCannotBeChangedOrAdded)
{
    // There is no #91 line, so the vertical entry cannot be stepped.
    const QByteArray env = "#90,JA1XYZ\r\n#92,0.5\r\n";
    start(env);
    PositionCorrectionDialog* f = openDialog();
    // The label must not show a placeholder when its entry is missing.
    EXPECT_NE(f->verticalValue->text(), QStringLiteral("Label1"));
    EXPECT_FALSE(f->upButton->isEnabled());
    EXPECT_FALSE(f->downButton->isEnabled());
    // The vertical frame gets a tooltip when its entry is missing, while the horizontal buttons
    // stay usable.
    EXPECT_FALSE(f->verticalFrame->toolTip().isEmpty());
    EXPECT_TRUE(f->leftButton->isEnabled());
    // Clicks on disabled buttons have no effect, so save writes nothing new and adds no #91 line.
    click(f, "ud");
    f->saveButton->click();
    EXPECT_EQ(envBytes(), env); // nothing added
    EXPECT_TRUE(form->isVisible());
}

TEST_F(CalibrationTest, EntryAppearingAfterOpeningKeepsItsText)
{
    start("#92,0.5\r\n");
    PositionCorrectionDialog* f = openDialog();
    click(f, "r");
    // Another program adds #91 while the dialog is open.
    folder.write(kEnv, "#91,2.5\r\n#92,0.5\r\n");
    f->saveButton->click();
    // Only the entry the dialog loaded is rewritten, so the new #91 keeps its own text 2.5.
    EXPECT_EQ(envBytes(), QByteArray("#91,2.5\r\n#92,0.6\r\n"));
}

TEST_F(CalibrationTest, StepOnTextThatIsNoNumberStartsFromZero)
{
    // #91 holds text that is no number, and #92 holds nothing at all.
    start("#91,abc\r\n#92,\r\n");
    PositionCorrectionDialog* f = openDialog();
    // Stepping text that is no number shows one message naming that text and then counts from 0,
    // so down gives 0.1.
    f->downButton->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("abc")));
    EXPECT_EQ(f->verticalValue->text(), QStringLiteral("0.1"));
    // An empty entry counts as 0 without a message, so left gives -0.1 and the message count stays
    // at 1.
    f->leftButton->click(); // an empty entry is 0, no message
    EXPECT_EQ(f->horizontalValue->text(), QStringLiteral("-0.1"));
    EXPECT_EQ(platform.messages.size(), 1u);
    f->saveButton->click();
    EXPECT_EQ(envBytes(), QByteArray("#91,0.1\r\n#92,-0.1\r\n"));
}

TEST_F(CalibrationTest, FailedRewriteIsReportedAndTheFileKept)
{
    const QByteArray env = "#91,0\r\n#92,0\r\n";
    start(env);
    PositionCorrectionDialog* f = openDialog();
    click(f, "d");
    // A folder where the temporary copy must go: the save cannot be done.
    QDir().mkpath(folder.file(QStringLiteral("env/KANKYO.tmp")));
    f->saveButton->click();

    ASSERT_EQ(platform.messages.size(), 1u);
    // The message names the file in native separators.
    EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(envPath)));
    // The file is left as it was, with no partial write.
    EXPECT_EQ(envBytes(), env);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(form->isVisible());
    // The dialog stays open with its step, so the user can try again.
    EXPECT_EQ(f->verticalValue->text(), QStringLiteral("0.1"));
    EXPECT_TRUE(f->saveButton->isEnabled());
    EXPECT_TRUE(f->cancelButton->isEnabled());
}

TEST(DrawPositionTestPage, MarkFollowsCorrectionsInstructionsStay)
{
    struct Case {
        float vertical, horizontal;
        double markX, markY;
    } cases[] = {{0.0f, 0.0f, 100.0, 98.0}, {1.5f, -0.5f, 99.5, 99.5}, {-2.3f, 4.1f, 104.1, 95.7}};
    for (const Case& c : cases) {
        RecordingPrinter printer;
        // Called directly on a RecordingPrinter, without a window or an environment file.
        DrawPositionTestPage(printer, c.vertical, c.horizontal);
        // EndDoc is called here, not by DrawPositionTestPage, so documentsEnded is 1 only because
        // of this line.
        printer.EndDoc();
        const auto texts = printer.texts();
        ASSERT_EQ(texts.size(), 3u);
        const struct {
            QString text;
            double x, y;
        } expected[] = {
            {QStringLiteral("+"), c.markX, c.markY},
            {QStringLiteral("この上に印刷されている + の中心が用紙の上端及び左端から それぞれ 100ﾐﾘとなるように"), 50, 120},
            {QStringLiteral("印刷位置の変更処理\u3000を行って下さい"), 50, 130},
        };
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(texts[i].text, expected[i].text);
            EXPECT_NEAR(texts[i].x, expected[i].x, 1e-5) << c.vertical << ' ' << c.horizontal;
            EXPECT_NEAR(texts[i].y, expected[i].y, 1e-5) << c.vertical << ' ' << c.horizontal;
            EXPECT_EQ(texts[i].font, kMincho);
            EXPECT_EQ(texts[i].size, 10);
            // All three texts land in the first document, so the test page is a single page.
            EXPECT_EQ(texts[i].document, 1);
        }
        // The page sets ScaleMode to 6.
        EXPECT_EQ(printer.ScaleMode, 6);
        EXPECT_EQ(printer.documentsEnded, 1);
    }
}

TEST_F(CalibrationTest, TestPrintUsesTheCorrectionsOfTheFile)
{
    start("#91,0\r\n#92,0\r\n");
    // Changed after start-up: the print reads the file again.
    folder.write(kEnv, "#90,JA1XYZ\r\n#91,1.5\r\n#92,-0.5\r\n");
    // PaperSize and Orientation are set to other values first, so that the test print is seen
    // setting them to 9 and 1 itself.
    platform.recorder.PaperSize = 8;
    platform.recorder.Orientation = 2;
    ui(*form).positionTestAction->trigger();

    const auto texts = printer().texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("+"));
    EXPECT_NEAR(texts[0].x, 99.5, 1e-5);
    EXPECT_NEAR(texts[0].y, 99.5, 1e-5);
    EXPECT_EQ(printer().documentsBegun, 1);
    EXPECT_EQ(printer().documentsEnded, 1);
    EXPECT_FALSE(printer().documentOpen());
    EXPECT_EQ(printer().PaperSize, 9);
    EXPECT_EQ(printer().Orientation, 1);
    // The test print also stores the corrections it read into the model.
    EXPECT_FLOAT_EQ(form->model().verticalCorrection(), 1.5f);
    EXPECT_FLOAT_EQ(form->model().horizontalCorrection(), -0.5f);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.endProcessCalls, 0);
}

TEST_F(CalibrationTest, TestPrintWithoutEnvironmentFileReturnsToMenu)
{
    start("#91,0\r\n#92,0\r\n");
    QFile::remove(envPath);
    ui(*form).positionTestAction->trigger();

    ASSERT_EQ(platform.messages.size(), 1u);
    // Without the file, the test print reports under the title VIZER and ends the program, as
    // endProcessCalls 1 shows.
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("環境ﾌｧｲﾙが見当たりません"));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("VIZER"));
    EXPECT_EQ(platform.endProcessCalls, 1);
    EXPECT_TRUE(printer().marks.empty());
}

TEST_F(CalibrationTest, TestPrintRefusesCorrectionThatIsNoNumber)
{
    start("#91,0\r\n#92,0\r\n");
    // "1..5" cannot be read as a number.
    folder.write(kEnv, "#91,1..5\r\n#92,0\r\n");
    ui(*form).positionTestAction->trigger();

    ASSERT_EQ(platform.messages.size(), 1u);
    // The message quotes the whole line and the path, and nothing is printed. Unlike a missing
    // file, it does not end the program.
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("#91,1..5")));
    EXPECT_TRUE(platform.messages[0].text.contains(envPath));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("VIZER"));
    EXPECT_TRUE(printer().marks.empty());
    EXPECT_EQ(platform.endProcessCalls, 0);
}

TEST_F(CalibrationTest, TestPrintReportsPrinterFailureAndRecovers)
{
    start("#91,0\r\n#92,0\r\n");
    // One failure at the end of the document.
    platform.recorder.failEndOfDocument = 1;
    ui(*form).positionTestAction->trigger();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("テスト用の印刷エラー")));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("VIZER"));
    // After the failure the printer is no longer in a failed state, and the paper settings are
    // still made.
    EXPECT_FALSE(printer().failed());
    EXPECT_EQ(platform.recorder.PaperSize, 9);

    // The second print succeeds, and its three texts are added to the three the first attempt
    // recorded, giving 6.
    ui(*form).positionTestAction->trigger(); // the next print goes through
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(printer().documentsEnded, 2);
    EXPECT_EQ(printer().texts().size(), 6u);
}

// Whenever the page fails, before or after its document ended, the test print
// says so itself, and the print run after it starts clean.
TEST_F(CalibrationTest, TestPrintFailureIsToldByItAndNotCarriedIntoTheNextRun)
{
    struct Case {
        const char* name;
        int failBegin, failEnd, failDelivery;
    } cases[] = {{"document cannot begin", 1, 0, 0},
                 {"document cannot end", 0, 1, 0},
                 {"page lost after its document ended", 0, 0, 1}};
    // The window is started once, and the recorder, messages and end count are reset for each
    // case.
    start("#91,0\r\n#92,0\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.recorder.reset();
        platform.messages.clear();
        platform.endProcessCalls = 0;
        platform.recorder.failBeginOfDocument = c.failBegin;
        platform.recorder.failEndOfDocument = c.failEnd;
        // Only one of the three counters is set in each case, to fail the beginning, the end or
        // the delivery of the document.
        platform.recorder.failDeliveryOfDocument = c.failDelivery;
        ui(*form).positionTestAction->trigger();

        ASSERT_EQ(platform.messages.size(), 1u);
        // The failure is reported with the test print's own message wrapped around the recorder's
        // error text, whichever stage failed.
        EXPECT_EQ(platform.messages[0].text, PositionTestTexts::PrintFailed.arg(QStringLiteral("テスト用の印刷エラー")));
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("VIZER"));
        EXPECT_FALSE(printer().failed());
        // No document is left open that the next run could write into.
        EXPECT_FALSE(printer().documentOpen());

        platform.messages.clear();
        // The normal print run that follows must see no leftover failure. It prints the contact
        // without a message and ends the program once, as a finished run does.
        form->startPrint();
        EXPECT_TRUE(platform.messages.empty()) << platform.messageTexts().join(QLatin1Char('|')).toStdString();
        const auto texts = printer().texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const RecordingPrinter::Mark& m) {
            return m.text == QStringLiteral("JA1AAA");
        })) << "the run printed its contact";
        EXPECT_EQ(platform.endProcessCalls, 1);
    }
}

TEST_F(CalibrationTest, SavedCorrectionIsUsedByTheNextTestPrint)
{
    start("#90,JA1XYZ\r\n#91,0\r\n#92,0\r\n");
    PositionCorrectionDialog* f = openDialog();
    ASSERT_NE(f, nullptr);
    // "dd" makes the vertical correction 0.2, then "rl" cancels out and "r" leaves the horizontal
    // correction at 0.1.
    click(f, "ddrl" "r");
    EXPECT_EQ(f->verticalValue->text(), QStringLiteral("0.2"));
    EXPECT_EQ(f->horizontalValue->text(), QStringLiteral("0.1"));
    f->saveButton->click();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(envBytes(), QByteArray("#90,JA1XYZ\r\n#91,0.2\r\n#92,0.1\r\n"));

    ui(*form).positionTestAction->trigger();
    const auto texts = printer().texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("+"));
    // The saved values move the mark to 100 + 0.1 and 98 + 0.2.
    EXPECT_NEAR(texts[0].x, 100.1, 1e-4);
    EXPECT_NEAR(texts[0].y, 98.2, 1e-4);
    EXPECT_TRUE(platform.messages.empty());
}
