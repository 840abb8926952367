// Every page of a run in one PDF file, read back with poppler's tools.

#include "platform/PdfDocumentPrinter.h"
#include "support/TempFolder.h"
#include "support/Tool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Fills one page and ends it: two lines of text in two fonts, then a rule 3 wide. Each EndDoc is
// expected to add one page to the same file, so 30 calls make 30 pages. Because every page repeats
// the same two font names, the file should embed exactly two fonts.
void drawPage(PrinterObject& printer, int n)
{
    printer.FontName = QStringLiteral("ＭＳ 明朝");
    printer.FontSize = 10;
    printer.CurrentX = 20;
    printer.CurrentY = 30;
    // The page number in the text lets pdftotext prove the page order: page 7 of the file must
    // read ページ 7.
    printer.Print(QStringLiteral("ページ %1 JA1ABC").arg(n));
    printer.FontName = QStringLiteral("ＭＳ ゴシック");
    printer.CurrentX = 20;
    printer.CurrentY = 40;
    printer.Print(QStringLiteral("東京都"));
    printer.CurrentX = 10;
    printer.CurrentY = 50;
    printer.DrawWidth = 3;
    printer.Line(100, 0);
    // The page is ended here, so each call to drawPage counts as one page in pagesWritten.
    printer.EndDoc();
}

} // namespace

TEST(PdfDocument, EveryDocumentBecomesAPageOfOneFileWithFontsEmbeddedOnce)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("JA1XYZ-リストA40局.pdf"));
    // The second argument becomes the document title, which pdfinfo reads back below.
    PdfDocumentPrinter printer(path, QStringLiteral("JA1XYZ リストA40局"));
    for (int n = 1; n <= 30; ++n)
        drawPage(printer, n);
    // ASSERT stops the test here, so the poppler tools never run on an unfinished file;
    // errorString carries the reason.
    ASSERT_TRUE(printer.finish()) << printer.errorString().toStdString();
    EXPECT_EQ(printer.pagesWritten(), 30);

    const QString info = tool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+30\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+JA1XYZ リストA40局")))) << info.toStdString();
    // The Creator entry only has to be present and not blank.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+\\S")))) << info.toStdString();
    // A4 is 210 x 297 mm, which is 595.28 x 841.89 pt. The pattern takes 594 or 595 by 841 or 842
    // with any fraction, so rounding either way passes.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[45][.0-9]* x 84[12][.0-9]* pts \\(A4\\)")))) << info.toStdString();

    // One embedded subset per font for the whole file, not one per page.
    const QStringList fonts = tool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // pdffonts prints two heading lines, the column names and a rule, before one row per font,
    // which is why mid(2) drops them. A subset per page would give 60 rows here, not 2.
    EXPECT_EQ(fonts.size(), 2) << fonts.join(QLatin1Char('\n')).toStdString();
    // The blanks around yes stop a font name containing those letters from passing as the emb
    // column.
    for (const QString& f : fonts)
        EXPECT_TRUE(f.contains(QStringLiteral(" yes "))) << "embedded: " << f.toStdString();

    // Pages in order, where the marks were put (x 20 mm = 56.7 pt).
    const QString page7 = tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("7"), QStringLiteral("-l"), QStringLiteral("7"),
                                                             QStringLiteral("-layout"), path, QStringLiteral("-")});
    // The text of page 7 must be that page's own text, which shows that pages are kept in the
    // order they were drawn.
    EXPECT_TRUE(page7.contains(QStringLiteral("ページ 7 JA1ABC"))) << page7.toStdString();
    const QString bbox = tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("30"), QStringLiteral("-l"), QStringLiteral("30"),
                                                            QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // -bbox gives one element per word with its box in points from the top left. The pattern takes
    // the first word starting with ページ, the one put at x 20.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>ページ")).match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    // 20 mm / 25.4 x 72 = 56.69 pt, allowed half a point either way.
    EXPECT_NEAR(m.captured(1).toDouble(), 20 / 25.4 * 72, 0.5);
}

TEST(PdfDocument, AFileThatCannotBeWrittenIsToldAndNothingIsLeftUnderItsName)
{
    TempFolder dir;
    // A folder where the file should go is a file.
    dir.write(QStringLiteral("notafolder"), "x");
    // The path leads through a plain file, so the folder cannot be entered and the output cannot
    // be opened.
    const QString path = dir.file(QStringLiteral("notafolder/out.pdf"));
    PdfDocumentPrinter printer(path, QStringLiteral("t"));
    drawPage(printer, 1);
    // The failure is already known once the first page has ended, before finish is called.
    EXPECT_TRUE(printer.failed());
    EXPECT_FALSE(printer.finish());
    // The error text names the path it failed on.
    EXPECT_TRUE(printer.errorString().contains(QStringLiteral("notafolder"))) << printer.errorString().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));

    // Given up half-way: no file, and no copy beside it.
    const QString half = dir.file(QStringLiteral("half.pdf"));
    {
        // p2 goes out of scope without finish, so its destructor must drop the half-written
        // output.
        PdfDocumentPrinter p2(half, QStringLiteral("t"));
        drawPage(p2, 1);
        drawPage(p2, 2);
    }
    EXPECT_FALSE(QFileInfo::exists(half));
    // The folder listing then shows that no temporary copy was left beside it either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join(QLatin1Char(',')), QStringLiteral("notafolder"));

    // A run that printed no page makes no file.
    const QString none = dir.file(QStringLiteral("none.pdf"));
    PdfDocumentPrinter p3(none, QStringLiteral("t"));
    // Finishing with no page at all counts as a failure and leaves no empty file.
    EXPECT_FALSE(p3.finish());
    EXPECT_FALSE(QFileInfo::exists(none));
}
