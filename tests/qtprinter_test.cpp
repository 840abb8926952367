/*
 * Exercises QtPrinter, which receives drawing through the PrinterObject members (CurrentX,
 * CurrentY, DrawWidth, FontName, Print, Line), finishes a document with EndDoc and writes the
 * pending output on flush. Each document becomes one single-page PDF, numbered in printing order
 * in a PDF folder under the given path, or beside a file name chosen with choosePrinter. An error
 * raised while drawing stays set until clearError: until then failed is true, errorString explains
 * it and EndDoc refuses. The last test runs printing from MainWindow through PdfPlatform and
 * counts the files it leaves.
 */
#include "ui/MainWindow.h"
#include "desktop/QtPrinter.h"
#include "support/FakePlatform.h"
#include "support/PdfPlatform.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Counts page objects in the raw bytes. The lookahead keeps the /Pages tree node from matching,
// and Latin-1 maps each byte to one character, so binary streams cannot break the search. It
// returns -1 when the file cannot be opened.
int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

// Sorting by name gives printing order, because the file names carry a zero-padded number.
QStringList pdfFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Draws one string and one stroke of width 3, just enough to put marks on a page.
void printPage(PrinterObject& p, const QString& text)
{
    p.CurrentX = 20;
    p.CurrentY = 30;
    p.Print(text);
    p.DrawWidth = 3;
    p.CurrentX = 18;
    p.CurrentY = 34.5;
    p.Line(174, 0);
}

} // namespace

TEST(QtPrinter, EveryDocumentIsOneSinglePagePdfInPrintingOrder)
{
    TempFolder folder;
    QtPrinter printer(folder.path());
    printer.setDestination(QtPrinter::Destination::PdfFolder);
    for (int i = 0; i < 3; ++i) {
        printPage(printer, QStringLiteral("ページ %1").arg(i));
        // Each EndDoc closes one document, so three passes give three files.
        EXPECT_TRUE(printer.EndDoc()) << printer.errorString().toStdString();
    }
    ASSERT_TRUE(printer.flush());
    const QStringList files = pdfFiles(printer.pdfFolder());
    ASSERT_EQ(files.size(), 3);
    for (const QString& f : files)
        EXPECT_EQ(pdfPageCount(QDir(printer.pdfFolder()).filePath(f)), 1) << f.toStdString();
    // The last file by name is the one written last.
    EXPECT_EQ(QDir(printer.pdfFolder()).filePath(files.last()), printer.lastOutputFile());
    EXPECT_EQ(printer.drawDpi(), 600);

    // A second run of the program (a new printer object) adds files after these.
    QtPrinter again(folder.path());
    again.setDestination(QtPrinter::Destination::PdfFolder);
    printPage(again, QStringLiteral("next"));
    ASSERT_TRUE(again.EndDoc());
    ASSERT_TRUE(again.flush());
    const QStringList after = pdfFiles(printer.pdfFolder());
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after.mid(0, 3), files);
}

TEST(QtPrinter, WithoutAnyPrinterDocumentsGoToThePdfFolder)
{
    // The test needs a machine with no printer, since it relies on the fallback and would
    // otherwise print on paper.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer; the test would print on it";
    TempFolder folder;
    QtPrinter printer(folder.path()); // as the program has it: no destination forced
    printPage(printer, QStringLiteral("p"));
    ASSERT_TRUE(printer.EndDoc()) << printer.errorString().toStdString();
    ASSERT_TRUE(printer.flush());
    // With no printer and no destination set, output goes to the PDF subfolder of the path given.
    EXPECT_EQ(pdfFiles(folder.file(QStringLiteral("PDF"))).size(), 1);
}

TEST(QtPrinter, PrintToFileNeverOverwritesAnEarlierFile)
{
    TempFolder folder;
    // list-00001.pdf already exists here, so the two new documents must take the next free
    // numbers.
    const QString earlier = folder.write(QStringLiteral("out/list-00001.pdf"), QByteArrayLiteral("keep"));
    QtPrinter printer(folder.path());
    QPrinter chosen;
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setOutputFileName(folder.file(QStringLiteral("out/list.pdf")));
    printer.choosePrinter(chosen);
    for (int i = 0; i < 2; ++i) {
        printPage(printer, QStringLiteral("p"));
        ASSERT_TRUE(printer.EndDoc()) << printer.errorString().toStdString();
    }
    ASSERT_TRUE(printer.flush());
    // The earlier file keeps its content and the new documents become 00002 and 00003. The PDF
    // folder is never created, because the chosen file name sets the output place.
    EXPECT_EQ(folder.read(QStringLiteral("out/list-00001.pdf")), QByteArrayLiteral("keep"));
    EXPECT_EQ(pdfFiles(folder.file(QStringLiteral("out"))),
              (QStringList{QStringLiteral("list-00001.pdf"), QStringLiteral("list-00002.pdf"),
                           QStringLiteral("list-00003.pdf")}));
    EXPECT_FALSE(QDir(printer.pdfFolder()).exists());
}

TEST(QtPrinter, FailuresAreReportedNotFatal)
{
    {
        // The PDF folder's name is taken by a file.
        TempFolder folder;
        // A file named PDF takes the folder's name, so the error appears during drawing, before
        // EndDoc is reached.
        folder.write(QStringLiteral("PDF"), QByteArrayLiteral("x"));
        QtPrinter printer(folder.path());
        printer.setDestination(QtPrinter::Destination::PdfFolder);
        printPage(printer, QStringLiteral("p"));
        EXPECT_TRUE(printer.failed());
        EXPECT_TRUE(printer.errorString().contains(QStringLiteral("PDF"))) << printer.errorString().toStdString();
        EXPECT_FALSE(printer.EndDoc());
        printer.clearError();
    }
    {
        TempFolder folder;
        QtPrinter printer(folder.path());
        printer.setDestination(QtPrinter::Destination::PdfFolder);
        // An unknown font also fails while drawing, and the error names the font.
        printer.FontName = QStringLiteral("NoSuchFontAnywhere");
        printPage(printer, QStringLiteral("p"));
        EXPECT_TRUE(printer.failed());
        EXPECT_TRUE(printer.errorString().contains(QStringLiteral("NoSuchFontAnywhere")));
        EXPECT_FALSE(printer.EndDoc());
        // The refused document leaves no partial file behind.
        EXPECT_TRUE(pdfFiles(printer.pdfFolder()).isEmpty()) << "the unfinished page is not left behind";
        printer.clearError();
        // After clearError and with a font that exists, the same object prints normally again.
        printer.FontName = QStringLiteral("ＭＳ 明朝");
        printPage(printer, QStringLiteral("p"));
        EXPECT_TRUE(printer.EndDoc()) << "printing goes on after the error is cleared";
        EXPECT_TRUE(printer.flush());
        EXPECT_EQ(pdfFiles(printer.pdfFolder()).size(), 1);
    }
}

TEST(QtPrinter, MeasuresTheSubstitutedFont)
{
    TempFolder folder;
    QtPrinter printer(folder.path());
    printer.FontName = QStringLiteral("ＭＳ 明朝");
    printer.FontSize = 10;
    // Half-width digits of a 10-point Mincho are half an em: 5 pt = 1.764 mm.
    EXPECT_NEAR(printer.TextWidth(QStringLiteral("1234")), 4 * 5 * 25.4 / 72, 0.1);
    EXPECT_NEAR(printer.TextWidth(QStringLiteral("東京")), 2 * 10 * 25.4 / 72, 0.1);
    // A 10 pt line is about 3.53 mm, so its height, line spacing included, is expected to fall
    // between 3 and 5 mm.
    EXPECT_GT(printer.TextHeight(), 3.0);
    EXPECT_LT(printer.TextHeight(), 5.0);
}

TEST(QtPrinterEndToEnd, RunFromTheMainWindowWritesOnePdfPerPage)
{
    TempFolder folder;
    PdfPlatform fake(folder.path());
    // The environment file is passed as an argument after an "@" prefix.
    const QString env = folder.writeLines(QStringLiteral("ZAROZUV.ENV"),
                                          {QStringLiteral("#90,ＪＡ１ＸＹＺ"), QStringLiteral("#91,0"), QStringLiteral("#92,0")});
    QStringList work;
    // There are 85 contacts on one reference, and the form lays them out on three pages.
    for (int i = 1; i <= 85; ++i) {
        WorkContact c;
        c.callsign = QStringLiteral("JA1A%1").arg(i);
        c.jcc = QStringLiteral("100110");
        work << workLine(c);
    }
    folder.writeLines(QStringLiteral("data/Work.Txt"), work);
    folder.addMenuProgram();

    MainWindow form(folder.path(), {QStringLiteral("@") + env});
    ASSERT_TRUE(form.load());
    ASSERT_EQ(form.pageCount(), 3);
    form.startPrint();

    // Any message shown during the run fails the test, and all of them are joined into the failure
    // text.
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
    const QString pdf = folder.file(QStringLiteral("PDF"));
    const QStringList files = pdfFiles(pdf);
    ASSERT_EQ(files.size(), 3);
    for (const QString& f : files)
        EXPECT_EQ(pdfPageCount(QDir(pdf).filePath(f)), 1) << f.toStdString();
    // The run ends the process exactly once.
    EXPECT_EQ(fake.endProcessCalls, 1);
}
