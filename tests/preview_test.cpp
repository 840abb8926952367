// The print preview and the one-file PDF from the main window: the same pages
// the run prints, a file that cannot be written, the entries during a run.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/MainWindowTexts.h"
#include "platform/Ansi.h"
#include "ui/PreviewWindow.h"
#include "support/FakePlatform.h"
#include "support/SystemMessage.h"
#include "support/TempFolder.h"
#include "support/Tool.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#endif

namespace {

using Mark = RecordingPrinter::Mark;

// Builds n work lines whose callsigns are zero-padded to four digits, 41 giving Q0041. This lets
// page checks tell row 80 from row 81 by exact text.
QStringList contacts(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i) {
        WorkContact c;
        c.callsign = QStringLiteral("Q%1").arg(i, 4, 10, QLatin1Char('0'));
        c.jcc = QStringLiteral("1001");
        c.qth = QStringLiteral("東京都");
        lines << workLine(c);
    }
    return lines;
}

class PreviewTest : public ::testing::Test {
protected:
    // Writes the environment file at the folder root, with a vertical correction that callers can
    // choose and a horizontal one of -0.25. It starts the window with the path after an @, and
    // clears load-time messages so each test sees only its own.
    void load(int n, const QString& vertical = QStringLiteral("0.5"))
    {
        envPath = folder.writeLines(QStringLiteral("ZAROZUV.ENV"),
                                    {QStringLiteral("#90,JA1XYZ"), QStringLiteral("#91,") + vertical, QStringLiteral("#92,-0.25")});
        folder.writeLines(QStringLiteral("data/Work.Txt"), contacts(n));
        folder.addMenuProgram();
        form = std::make_unique<MainWindow>(folder.path(), QStringList{QStringLiteral("@") + envPath});
        ASSERT_TRUE(form->load());
        fake.messages.clear();
    }

    // Pages of the preview, by page number, as the window draws them.
    std::map<int, PageMarks> previewPages(bool pressPrint = false)
    {
        std::map<int, PageMarks> pages;
        // The fake platform calls onModal when the window shows the preview modally. The handler
        // walks the pages with the next button until it is disabled, recording each page's marks,
        // and can press print at the end.
        fake.onModal = [&](QDialog& d) {
            auto* w = qobject_cast<PreviewWindow*>(&d);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle(), QStringLiteral("印刷プレビュー"));
            for (;;) {
                pages[w->page()] = w->pageMarks();
                if (!w->nextButton->isEnabled())
                    break;
                w->nextButton->click();
            }
            if (pressPrint)
                w->printButton->click();
        };
        form->showPreview();
        // The handler captures the local map by reference, so it is cleared before the map goes
        // out of scope.
        fake.onModal = nullptr;
        return pages;
    }

    FakePlatform fake;
    TempFolder folder;
    QString envPath;
    std::unique_ptr<MainWindow> form;
};

// A preview mark and a printed mark are the same mark.
void expectSamePage(const PageMarks& preview, const std::vector<Mark>& printed, int page)
{
    ASSERT_EQ(preview.size(), printed.size()) << "page " << page;
    for (size_t i = 0; i < preview.size(); ++i) {
        const PageMark& a = preview[i];
        const Mark& b = printed[i];
        EXPECT_EQ(a.text, b.kind == Mark::Text) << page << ":" << i;
        EXPECT_DOUBLE_EQ(a.x1, b.x) << page << ":" << i;
        EXPECT_DOUBLE_EQ(a.y1, b.y) << page << ":" << i;
        if (a.text) {
            EXPECT_EQ(a.string, b.text) << page << ":" << i;
            EXPECT_EQ(a.font, b.font) << page << ":" << i;
            EXPECT_EQ(a.size, b.size) << page << ":" << i;
            EXPECT_EQ(a.stretch, b.stretch) << page << ":" << i;
        } else {
            EXPECT_DOUBLE_EQ(a.x2 - a.x1, b.dx) << page << ":" << i;
            EXPECT_DOUBLE_EQ(a.y2 - a.y1, b.dy) << page << ":" << i;
            EXPECT_EQ(a.penDots, b.weight) << page << ":" << i;
        }
    }
}

} // namespace

TEST_F(PreviewTest, ThePreviewShowsThePagesTheRunPrintsAndPrintsThemOnRequest)
{
    // Three formats with different page ranges, rule and row settings; 130 contacts make four
    // pages of 40 rows in the 40-row list.
    struct Case {
        FormatCode format;
        const char* start;
        const char* end;
        bool rules;
        bool narrow;
    } cases[] = {
        {Format40, "2", "3", true, false},
        {Format80, "1", "2", true, true},
        {FormatListB, "1", "1", false, false},
    };
    for (const Case& c : cases) {
        load(130);
        ui(*form).formatButtons[c.format]->setChecked(true);
        form->formatChosen(c.format);
        ui(*form).startPageEdit->setText(QString::fromLatin1(c.start));
        ui(*form).endPageEdit->setText(QString::fromLatin1(c.end));
        ui(*form).rulesCheck->setChecked(c.rules);
        ui(*form).narrowRowsAction->setChecked(c.narrow);
        // The QTH column is used in every format except list B.
        ui(*form).Qth->setChecked(c.format != FormatListB);

        const auto pages = previewPages(true);
        // Printing from the preview ends the program, like a normal run.
        EXPECT_EQ(fake.endProcessCalls, 1) << "印刷 behaves as 印刷開始: the family's run ends in the menu";
        // Each printed page is its own document, so the number of documents begun equals the
        // number of previewed pages.
        ASSERT_EQ(int(pages.size()), fake.recorder.documentsBegun);
        int document = 1;
        // Page n of the preview is compared with document n of the printer, counting from 1.
        for (const auto& [page, marks] : pages)
            expectSamePage(marks, fake.recorder.marksOfDocument(document++), page);
        // The preview starts at the start page that was entered, for example 2 for Format40.
        EXPECT_EQ(pages.begin()->first, QString::fromLatin1(c.start).toInt());
        // The recorder and the end count are cleared so the next case starts from zero.
        fake.recorder.reset();
        fake.endProcessCalls = 0;
    }
}

TEST_F(PreviewTest, ClosingThePreviewPrintsNothingAndKeepsTheProgram)
{
    // 500 contacts at 40 rows a page give 13 pages.
    load(500);
    PreviewWindow* seen = nullptr;
    fake.onModal = [&](QDialog& d) {
        seen = qobject_cast<PreviewWindow*>(&d);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->pageLabel->text(), QStringLiteral("1 / 13 ページ"));
        EXPECT_FALSE(seen->previousButton->isEnabled());
        seen->lastButton->click();
        EXPECT_EQ(seen->pageLabel->text(), QStringLiteral("13 / 13 ページ"));
        seen->pageBox->setValue(7);
        EXPECT_EQ(seen->page(), 7);
        // Only the pages looked at are drawn.
        EXPECT_EQ(seen->pagesRendered(), 3);
        seen->zoomIn();
        const double z = seen->zoom();
        seen->zoomIn();
        EXPECT_GT(seen->zoom(), z);
        // The page image is 210 mm at 96 dpi scaled by the zoom: at zoom 1 that is 793.7, rounded
        // to 794 pixels.
        EXPECT_EQ(seen->pageImage().width(), int(std::lround(210 / 25.4 * 96 * seen->zoom())));
        seen->closeButton->click();
    };
    form->showPreview();
    // Closing prints nothing, starts no program and shows no message.
    EXPECT_EQ(fake.recorder.documentsBegun, 0);
    EXPECT_EQ(fake.endProcessCalls, 0);
    EXPECT_TRUE(fake.started.empty());
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(PreviewTest, ElectronicLogPreviewShowsTheTextAndWritesNothing)
{
    load(3);
    ui(*form).formatButtons[FormatElog]->setChecked(true);
    form->formatChosen(FormatElog);
    // A PDF cannot be saved in the electronic log format.
    EXPECT_FALSE(ui(*form).savePdfAction->isEnabled());
    QString text;
    fake.onModal = [&](QDialog& d) {
        auto* w = qobject_cast<PreviewWindow*>(&d);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->logText, nullptr);
        text = w->logText->toPlainText();
    };
    form->showPreview();
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three heading lines and one line per contact: the second line holds the station's callsign
    // and the last holds Q0003.
    ASSERT_EQ(lines.size(), 3 + 3) << text.toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("JA1XYZ")));
    EXPECT_TRUE(lines[5].contains(QStringLiteral("Q0003")));
    // The preview shows the log without writing the log file, and shows only one modal window.
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Log/JARL.txt"))));
    EXPECT_TRUE(fake.modalShown.size() == 1);
    EXPECT_EQ(fake.endProcessCalls, 0);
}

TEST_F(PreviewTest, SavedPdfHoldsEveryPageOfTheRunInOneFile)
{
    load(130);
    // The run starts at page 2, so of the four pages for 130 contacts the file holds three.
    ui(*form).startPageEdit->setText(QStringLiteral("2"));
    const QString path = folder.file(QStringLiteral("out/JA1XYZ-リストA40局.pdf"));
    QDir().mkpath(QFileInfo(path).path());
    // The queued answer is the path the save dialog returns.
    fake.answers << path;
    form->savePdf();
    // The suggested file name joins the callsign and the format name.
    ASSERT_EQ(fake.suggestions.size(), 1);
    EXPECT_TRUE(fake.suggestions[0].endsWith(QStringLiteral("/JA1XYZ-リストA40局.pdf"))) << fake.suggestions[0].toStdString();
    ASSERT_EQ(fake.messages.size(), 1u) << fake.messageTexts().join(QLatin1Char('\n')).toStdString();
    // The message gives the native path and the page count, 3.
    EXPECT_EQ(fake.messages[0].text, MainWindowTexts::PdfSaved.arg(QDir::toNativeSeparators(path)).arg(3));
    EXPECT_EQ(fake.endProcessCalls, 0);
    EXPECT_TRUE(ui(*form).startButton->isEnabled());

    const QString info = tool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+JA1XYZ リストA40局")))) << info.toStdString();
    // Page 1 of the file is page 2 of the run: rows 41 to 80, "Page 2 / 4".
    const QString page1 = tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    EXPECT_TRUE(page1.contains(QStringLiteral("Q0041")));
    EXPECT_TRUE(page1.contains(QStringLiteral("Q0080")));
    EXPECT_FALSE(page1.contains(QStringLiteral("Q0081")));
    const QStringList fonts = tool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // The fonts are embedded once for the whole file, not once per page.
    EXPECT_EQ(fonts.size(), 2) << "each font embedded once";

    // Cancelled: nothing happens.
    fake.messages.clear();
    // No answer is left in the queue for this call, the case the test treats as cancelled, so no
    // message appears.
    form->savePdf();
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(PreviewTest, AFileThatCannotBeWrittenIsToldWithPathAndReasonAndLeavesNothing)
{
    load(50);
    // A plain file blocks the folder that the output path goes through.
    folder.write(QStringLiteral("blocked"), "a file where a folder should be");
    const QString path = folder.file(QStringLiteral("blocked/list.pdf"));
    fake.answers << path;
    form->savePdf();
    ASSERT_FALSE(fake.messages.empty());
    const QString said = fake.messages.back().text;
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(QStringLiteral("blocked/list.pdf")))) << said.toStdString();
#if defined(Q_OS_WIN)
    const QString reason = systemMessage(ERROR_PATH_NOT_FOUND);
#else
    const QString reason = systemMessage(ENOTDIR);
#endif
    EXPECT_TRUE(said.contains(reason)) << said.toStdString() << "\nreason: " << reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(fake.endProcessCalls, 0);
    // A failed save ends nothing and leaves both start and save available.
    EXPECT_TRUE(ui(*form).startButton->isEnabled());
    EXPECT_TRUE(ui(*form).savePdfAction->isEnabled());
}

TEST_F(PreviewTest, BothEntriesAreDisabledWhileARunGoesOn)
{
    load(200);
    EXPECT_TRUE(ui(*form).previewAction->isEnabled());
    EXPECT_TRUE(ui(*form).savePdfAction->isEnabled());
    int looked = 0;
    // onDoEvents runs while the print run yields. While the start button is disabled the run is
    // under way, so the preview and save entries must be disabled too.
    fake.onDoEvents = [&] {
        if (!ui(*form).startButton->isEnabled()) {
            EXPECT_FALSE(ui(*form).previewAction->isEnabled());
            EXPECT_FALSE(ui(*form).savePdfAction->isEnabled());
            ++looked;
        }
    };
    form->startPrint();
    // looked > 0 proves the handler really saw the run in progress.
    EXPECT_GT(looked, 0);
    EXPECT_TRUE(ui(*form).previewAction->isEnabled());
    EXPECT_TRUE(ui(*form).savePdfAction->isEnabled());
    // The menu lists them after its five entries, the summary last.
    const QList<QAction*> entries = ui(*form).optionMenu->actions();
    // The option menu holds five entries, then preview, save as PDF and the summary last.
    ASSERT_EQ(entries.size(), 8);
    EXPECT_EQ(entries[5]->text(), QStringLiteral("印刷プレビュー"));
    EXPECT_EQ(entries[6]->text(), QStringLiteral("PDFファイルに保存..."));
    EXPECT_EQ(entries[7]->text(), QStringLiteral("集計..."));
}

TEST_F(PreviewTest, ARunThePrintWouldRefuseIsRefusedOnceWithoutAWindow)
{
    load(50);
    ui(*form).Qth->setChecked(true);
    // QTH together with the first remarks column is more than the print allows.
    ui(*form).Rmk1->setChecked(true);
    form->showPreview();
    // The preview gives the print's refusal message once and opens no window.
    EXPECT_EQ(fake.messageTexts(), QStringList{MainWindowTexts::RemarksTooMany});
    EXPECT_TRUE(fake.modalShown.isEmpty());
    EXPECT_EQ(fake.endProcessCalls, 0);

    // A correction that is no number: the print's own message.
    fake.messages.clear();
    ui(*form).Rmk1->setChecked(false);
    // A correction that is no number fails the same check as the print, and the message quotes the
    // line.
    folder.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,JA1XYZ"), QStringLiteral("#91,abc"), QStringLiteral("#92,0")});
    form->showPreview();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("#91,abc")));
    EXPECT_TRUE(fake.modalShown.isEmpty());
}
