// Texts from other loggers' logs are longer than the sheet's columns: in the
// standalone ways they are narrowed, then cut, to end before the column's
// rule; the family's work file prints them as they are.

#include "cli/CommandLine.h"
#include "cli/CommandLineRun.h"
#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/StandaloneSession.h"
#include "platform/PdfDocumentPrinter.h"
#include "platform/RecordingPrinter.h"
#include "print/RowFormat.h"
#include "sheet/SheetLayout.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"
#include "support/Tool.h"

#include <QProcess>
#include <QRadioButton>
#include <QTextBoundaryFinder>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using Mark = RecordingPrinter::Mark;
// Every measurement and printed row in these tests uses this font, at size 10 unless a case says
// otherwise.
const QString kMincho = QStringLiteral("ＭＳ 明朝");
// Tolerance in millimetres for comparing positions and widths that are computed in floating point.
constexpr double kEps = 1e-6;

// One sheet format as these tests see it: which rows to try and which columns the format prints.
struct Layout {
    int format;
    int rowsPerPage;
    // Each block on a page starts 40 rows after the last, so the 80-row format tries rows 1 and 41
    // and the 160-row format tries rows 1, 41, 81 and 121.
    std::vector<int> rows;            // one row in each block
    std::vector<RowColumn> columns;
};

// Later tests pick by index: the first entry is the 40-row format and the third is List B.
const Layout kLayouts[] = {
    {Format40, 40, {1}, {RowColumn::Number, RowColumn::Callsign, RowColumn::Date, RowColumn::Band, RowColumn::Mode, RowColumn::Remarks}},
    {Format80, 80, {1, 41}, {RowColumn::Number, RowColumn::Callsign, RowColumn::Date, RowColumn::Remarks}},
    {FormatListB, 160, {1, 41, 81, 121}, {RowColumn::Number, RowColumn::Callsign}},
};

// Used only to label failure messages.
const char* name(RowColumn c)
{
    switch (c) {
    case RowColumn::Number: return "number";
    case RowColumn::Callsign: return "callsign";
    case RowColumn::Date: return "date";
    case RowColumn::Band: return "band";
    case RowColumn::Mode: return "mode";
    case RowColumn::Remarks: return "remarks";
    }
    return "?";
}

// The fit flag is the only setting that differs between fitted and as-it-is runs. format40 is true
// only for the 40-row layout.
RowPlacement placement(const Layout& l, bool fit)
{
    RowPlacement p;
    p.rowsPerPage = l.rowsPerPage;
    p.format40 = l.format == Format40;
    p.fitToColumns = fit;
    return p;
}

// The printed width of a mark, at its own size and stretch.
double widthOf(const Mark& m)
{
    // A fresh printer does the measuring, so the printer under test keeps its own font, size and
    // stretch.
    RecordingPrinter measure;
    measure.FontName = m.font;
    measure.FontSize = m.size;
    measure.TextStretch = m.stretch;
    return measure.TextWidth(m.text);
}

// The width at stretch 1 in the tests' font. The size defaults to 10, like the printers in the
// tests.
double naturalWidth(const QString& text, double size = 10)
{
    RecordingPrinter measure;
    measure.FontName = kMincho;
    measure.FontSize = size;
    return measure.TextWidth(text);
}

// The shortest start of `source` (repeated) that is wider than width.
QString textWiderThan(const QString& source, double width)
{
    QString text;
    // Appends characters from source, cycling back to its start, until the text is wider than
    // width. For example, the source "2400" becomes "24002400…" when the span is wider than four
    // digits. source must not be empty.
    for (int i = 0; naturalWidth(text) <= width; ++i)
        text += source[i % source.size()];
    return text;
}

// A word from the PDF with its horizontal extent. The vertical position is not kept.
struct Word {
    QString text;
    double xMin, xMax; // millimetres
};

std::vector<Word> pdfWords(const QString& path)
{
    // pdftotext's bbox output gives coordinates in points. The pattern reads xMin, xMax and the
    // word's text, and skips yMin.
    const QString bbox = tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    std::vector<Word> words;
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = re.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        // Points to millimetres: 72 pt is one inch, which is 25.4 mm.
        words.push_back({m.captured(3), m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72});
    }
    return words;
}

// Returns the first word whose text is exactly the one asked for.
std::optional<Word> findWord(const std::vector<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return w;
    return std::nullopt;
}

} // namespace

// Each column's room ends a margin before a rule the sheet draws (or the
// table's right end) and no rule crosses it; the band's room starts after one.
TEST(FitColumns, EveryColumnEndsBeforeTheSheetsRule)
{
    for (const Layout& l : kLayouts) {
        RecordingPrinter sheet;
        SheetOptions o;
        o.format = l.format;
        DrawSheetPage(sheet, o);
        std::vector<double> edges;
        double tableEnd = 0;
        // Vertical lines longer than 100 mm count as column edges. The table's right end is the
        // farthest point any horizontal line reaches.
        for (const Mark& r : sheet.rules()) {
            if (r.dx == 0 && r.dy > 100)
                edges.push_back(r.x);
            if (r.dy == 0)
                tableEnd = std::max(tableEnd, r.x + r.dx);
        }
        edges.push_back(tableEnd);
        // Every format's table ends at 192 mm, which the later checks against 138 and the remarks
        // column rely on.
        ASSERT_EQ(tableEnd, 192);

        for (int row : l.rows) {
            for (RowColumn c : l.columns) {
                const ColumnSpan s = RowColumnSpan(placement(l, true), row, c);
                const std::string where = std::to_string(l.rowsPerPage) + " row " + std::to_string(row) + " " + name(c);
                EXPECT_GT(s.width(), 10) << where;
                // The band is set flush right, so its rule lies a margin to the left of its span.
                // Every other column's rule lies a margin past its right end.
                const double rule = c == RowColumn::Band ? s.left - kColumnMargin : s.right + kColumnMargin;
                EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [&](double e) { return std::abs(e - rule) < kEps; }))
                    << where << ": no rule at " << rule;
                // Widening the span by the margin on both sides, minus kEps, lets the two bounding
                // rules touch it while any rule strictly inside fails.
                for (double e : edges)
                    EXPECT_FALSE(e > s.left - kColumnMargin + kEps && e < s.right + kColumnMargin - kEps)
                        << where << ": the rule at " << e << " crosses " << s.left << "-" << s.right;
            }
        }
    }
}

TEST(FitColumns, FitToWidthNarrowsDownToTheLimitThenCuts)
{
    RecordingPrinter p;
    p.FontName = kMincho;
    p.FontSize = 10;
    const QString mode = QStringLiteral("DIGITALVOICE");
    const double w = p.TextWidth(mode);
    ASSERT_GT(w, 10);

    // An expected stretch of 1 or less means the text is kept whole at that stretch. An expected
    // stretch of 0 means the text must be cut at the narrowest stretch.
    struct Case {
        QString text;
        double width;
        double stretch;  // 0: cut at the limit
    } cases[] = {
        {mode, w + 1, 1},
        {mode, w, 1},
        {mode, w * 0.8, 0.8},
        {mode, w * kNarrowestStretch, kNarrowestStretch},
        {mode, w * 0.41, 0},
        {QStringLiteral("東京都千代田区霞が関一丁目"), 12, 0},
        // A character with its combining mark is kept whole.
        {QStringLiteral("か\u3099か\u3099か\u3099か\u3099か\u3099か\u3099か\u3099か\u3099"), 8, 0},
        {mode, 0.5, 0},
        {QString(), 5, 1},
    };
    // The cases with width w+1 and w fit at stretch 1, and w*0.8 fits at 0.8. w*0.41 is expected
    // to need a cut, which puts the narrowest stretch above 0.41. The empty text fits any width at
    // stretch 1.
    for (const Case& c : cases) {
        const FittedText f = FitToWidth(p, c.text, c.width);
        const std::string what = c.text.toStdString() + " in " + std::to_string(c.width);
        // FitToWidth may change the printer's stretch while it measures, but it must put it back.
        EXPECT_EQ(p.TextStretch, 1) << "the printer's own stretch is left as it was";
        if (c.stretch > 0) {
            EXPECT_EQ(f.text, c.text) << what;
            EXPECT_NEAR(f.stretch, c.stretch, 1e-12) << what;
            continue;
        }
        // The cut path: the result is a shorter prefix that fits at the narrowest stretch and ends
        // on a grapheme boundary.
        EXPECT_EQ(f.stretch, kNarrowestStretch) << what;
        EXPECT_LT(f.text.size(), c.text.size()) << what;
        EXPECT_TRUE(c.text.startsWith(f.text)) << what;
        EXPECT_LE(p.TextWidth(f.text) * kNarrowestStretch, c.width + kEps) << what;
        // In the kana case, each か followed by U+3099 is one grapheme, so a cut after the base
        // letter alone fails here.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, c.text);
        graphemes.setPosition(f.text.size());
        EXPECT_TRUE(graphemes.isAtBoundary()) << what << ": cut between whole characters";
        const qsizetype next = graphemes.toNextBoundary();
        // Adding the next whole grapheme must overflow the width, which proves the cut keeps as
        // much as fits.
        EXPECT_GT(p.TextWidth(c.text.left(next)) * kNarrowestStretch, c.width) << what << ": one more would still fit";
    }
}

// The bound lets a text through unmeasured: it must never be below what the
// text measures, or a long text would run over its rule.
TEST(FitColumns, WidthBoundIsNeverBelowTheMeasuredWidth)
{
    // TextWidthBound is checked against the measured width over two fonts and three sizes.
    RecordingPrinter p;
    const QString fits[] = {
        QStringLiteral("DIGITALVOICE"), QStringLiteral("WAVAWAVA To Ty"), QStringLiteral("JA1ABC/QRP"),
        QStringLiteral("01 Jul.'23"), QStringLiteral("iiiiiiiiiiii"), QStringLiteral("@@@@ MMMM WWWW"),
        QStringLiteral("東京都千代田区"), QStringLiteral("ｶﾀｶﾅ ＡＢＣ　１２３"), QStringLiteral("JCC 100105 千代田"),
    };
    for (const QString& font : {kMincho, QStringLiteral("ＭＳ ゴシック")}) {
        for (double size : {6.0, 9.0, 10.5}) {
            p.FontName = font;
            p.FontSize = size;
            for (const QString& text : fits)
                EXPECT_GE(p.TextWidthBound(text) * (1 + 1e-9), p.TextWidth(text))
                    << text.toStdString() << " in " << font.toStdString() << " " << size;
        }
    }
    // What it cannot bound, it leaves to be measured.
    for (const QString& text : {QStringLiteral("Müller"), QStringLiteral("QSL \U0001F44D"), QStringLiteral("A\u0301")})
        EXPECT_EQ(p.TextWidthBound(text), std::numeric_limits<double>::infinity()) << text.toStdString();
}

// A text that fits prints as it is; one slightly long is narrowed to end just
// before the rule; a very long one is narrowed to the limit and cut. The
// family's work file prints every one of them as it is.
TEST(FitColumns, PrintRowFitsEveryColumnOfEveryFormatOnlyWhenAsked)
{
    // source feeds the long texts through textWiderThan. shortText is expected to fit its column
    // as it is.
    struct Field {
        RowColumn column;
        QString source;
        QString shortText;
    };
    const Field fields[] = {
        {RowColumn::Number, QStringLiteral("100110-1234567"), QStringLiteral("100110")},
        {RowColumn::Callsign, QStringLiteral("JA1ABC/MM/QRP/"), QStringLiteral("JA1ABC")},
        {RowColumn::Band, QStringLiteral("2400"), QStringLiteral("430")},
        {RowColumn::Mode, QStringLiteral("DIGITALVOICE"), QStringLiteral("CW")},
        {RowColumn::Remarks, QStringLiteral(" Taro Yamada of Chiyoda-ku"), QStringLiteral(" Taro")},
    };
    enum Length { Short, SlightlyLong, VeryLong };

    for (const Layout& l : kLayouts) {
        for (int row : l.rows) {
            for (const Field& field : fields) {
                if (std::find(l.columns.begin(), l.columns.end(), field.column) == l.columns.end())
                    continue;
                const ColumnSpan span = RowColumnSpan(placement(l, true), row, field.column);
                for (Length length : {Short, SlightlyLong, VeryLong}) {
                    // A slightly long text just exceeds the span, so narrowing alone can make it
                    // fit. A very long one is 2.5 times what fits at the narrowest stretch, so it
                    // must be cut.
                    QString text = field.shortText;
                    if (length == SlightlyLong)
                        text = textWiderThan(field.source, span.width());
                    if (length == VeryLong)
                        text = textWiderThan(field.source, 2.5 * span.width() / kNarrowestStretch);
                    for (bool fit : {true, false}) {
                        Record r;
                        r[WorkField::Date] = QStringLiteral("20221211");
                        RemarkItems items;
                        // The JCC remark is turned on only for List B, the 160-row layout.
                        items.Jcc = l.rowsPerPage == 160;
                        switch (field.column) {
                        case RowColumn::Number: r[WorkField::Jcc] = text; break;
                        case RowColumn::Callsign: r[WorkField::Callsign] = text; break;
                        case RowColumn::Band: r[WorkField::Band] = text; break;
                        case RowColumn::Mode: r[WorkField::Mode] = text; break;
                        // Every remarks text starts with a space. The name field gets the text
                        // without that first character, and the Qra remark item is turned on.
                        case RowColumn::Remarks: r[WorkField::HisName] = text.mid(1); items.Qra = true; break;
                        case RowColumn::Date: break;
                        }
                        RecordingPrinter printer;
                        printer.FontName = kMincho;
                        printer.FontSize = 10;
                        PrintRow(printer, placement(l, fit), row, r, items);
                        EXPECT_EQ(printer.TextStretch, 1);

                        const std::string where = std::to_string(l.rowsPerPage) + " row " + std::to_string(row) + " "
                            + name(field.column) + " " + text.toStdString() + (fit ? " fitted" : " as it is");
                        std::optional<Mark> found;
                        // The last text mark that is a non-empty prefix of the text counts. For
                        // columns other than the band, it must also start at the span's left edge.
                        for (const Mark& t : printer.texts())
                            if (!t.text.isEmpty() && text.startsWith(t.text)
                                && (field.column == RowColumn::Band || std::abs(t.x - span.left) < kEps))
                                found = t;
                        ASSERT_TRUE(found) << where;
                        const Mark mark = *found;
                        // The mark is measured at its own stretch, so a narrowed mark's end is
                        // where it really ends on the page.
                        const double end = mark.x + widthOf(mark);

                        if (field.column == RowColumn::Band)
                            EXPECT_NEAR(end, span.right, kEps) << where << ": flush right";
                        else
                            EXPECT_NEAR(mark.x, span.left, kEps) << where;

                        // Unfitted or short texts print unchanged at stretch 1. A long unfitted
                        // text must pass its span; for the flush-right band this is measured from
                        // its start to the span's right end.
                        if (!fit || length == Short) {
                            EXPECT_EQ(mark.text, text) << where;
                            EXPECT_EQ(mark.stretch, 1) << where;
                            if (!fit && length != Short)
                                EXPECT_GT(field.column == RowColumn::Band ? span.right - mark.x : end - span.left, span.width()) << where << ": runs over";
                            continue;
                        }
                        if (field.column == RowColumn::Band)
                            EXPECT_GE(mark.x, span.left - kEps) << where;
                        else
                            EXPECT_LE(end, span.right + kEps) << where;
                        // A slightly long text keeps every character, with a stretch strictly
                        // between the narrowest and 1, and fills the span exactly.
                        if (length == SlightlyLong) {
                            EXPECT_EQ(mark.text, text) << where;
                            EXPECT_GT(mark.stretch, kNarrowestStretch) << where;
                            EXPECT_LT(mark.stretch, 1) << where;
                            EXPECT_NEAR(end - (field.column == RowColumn::Band ? mark.x : span.left), span.width(), kEps)
                                << where << ": just enough";
                        } else {
                            // A very long text is at the narrowest stretch and is shortened, but
                            // never to nothing.
                            EXPECT_EQ(mark.stretch, kNarrowestStretch) << where;
                            EXPECT_LT(mark.text.size(), text.size()) << where;
                            EXPECT_GT(mark.text.size(), 0) << where;
                        }
                    }
                }
            }
        }
    }
}

// List B's number cell with both the number and the grid locator: set
// smaller first, as ever; what is still too long is narrowed and cut.
TEST(FitColumns, ListBPairStaysInItsCell)
{
    const Layout& listB = kLayouts[2];
    RemarkItems both;
    // With both items on, the number cell carries the JCC number, a space and the grid locator.
    both.Jcc = both.GL = true;
    Record r;
    r[WorkField::Callsign] = QStringLiteral("JA1ABC");
    r[WorkField::Jcc] = QStringLiteral("10011012345678901234");
    r[WorkField::GridLocator] = QStringLiteral("PM95TQ12AB34CD56EF");
    for (bool fit : {true, false}) {
        RecordingPrinter printer;
        printer.FontName = kMincho;
        printer.FontSize = 10;
        // Row 50 falls in the second block of List B.
        PrintRow(printer, placement(listB, fit), 50, r, both);
        const auto texts = printer.texts();
        // The row yields exactly two text marks, and the second is the JCC and grid locator pair.
        ASSERT_EQ(texts.size(), 2u);
        const Mark& pair = texts[1];
        const ColumnSpan span = RowColumnSpan(placement(listB, fit), 50, RowColumn::Number);
        // The pair is at size 5 whether fitted or not. Only the fitted run keeps it inside the
        // span, and only the unfitted run prints the whole pair. The printer's size goes back to
        // 10.
        EXPECT_EQ(pair.size, 5) << "the smallest size";
        EXPECT_EQ(pair.x, span.left);
        EXPECT_EQ(pair.x + widthOf(pair) <= span.right + kEps, fit);
        EXPECT_EQ(pair.text == r[WorkField::Jcc] + QLatin1Char(' ') + r[WorkField::GridLocator], !fit);
        EXPECT_EQ(printer.FontSize, 10);
    }
}

// The PDF file (and the preview, painted from the same marks) shows the
// narrowed text: the mode ends before the remarks column's rule.
TEST(FitColumns, PdfShowsTheNarrowedTextBeforeTheRule)
{
    TempFolder dir;
    const Layout& l40 = kLayouts[0];
    for (bool fit : {true, false}) {
        const QString path = dir.file(fit ? QStringLiteral("fit.pdf") : QStringLiteral("plain.pdf"));
        PdfDocumentPrinter pdf(path, QStringLiteral("fit"));
        SheetOptions o;
        DrawSheetPage(pdf, o);
        pdf.FontName = kMincho;
        pdf.FontSize = 10;
        Record r;
        r[WorkField::Callsign] = QStringLiteral("JA1ABC");
        r[WorkField::Date] = QStringLiteral("20221211");
        r[WorkField::Band] = QStringLiteral("430");
        r[WorkField::Mode] = QStringLiteral("DIGITALVOICE");
        r[WorkField::HisName] = QStringLiteral("Taro");
        RemarkItems qra;
        qra.Qra = true;
        // Row 3 of the 40-row sheet, drawn over the sheet's own rules in the same PDF.
        PrintRow(pdf, placement(l40, fit), 3, r, qra);
        pdf.EndDoc();
        ASSERT_TRUE(pdf.finish()) << pdf.errorString().toStdString();

        const auto words = pdfWords(path);
        const auto mode = findWord(words, QStringLiteral("DIGITALVOICE"));
        ASSERT_TRUE(mode) << (fit ? "fitted" : "as it is");
        // The mode column starts at 125 mm; the 0.6 mm allowance covers the positions pdftotext
        // reports. The rule is at 138 mm, and remarks start past 143 mm.
        EXPECT_NEAR(mode->xMin, 18 + 107, 0.6);
        EXPECT_EQ(mode->xMax < 138, fit) << mode->xMax << (fit ? ": ends before the rule" : ": runs over the rule");
        const auto remarks = findWord(words, QStringLiteral("Taro"));
        ASSERT_TRUE(remarks);
        EXPECT_GT(remarks->xMin, 143);
    }
}

// How the run knows: the command line (and the window on its own) fits, the
// family's call prints the work file as it is.
TEST(FitColumns, TheCommandLineFitsTheFamilysWorkFilePrintsAsItIs)
{
    TempFolder dir;
    // The standalone runs read and write their settings and data inside the temporary folder. Both
    // variables are unset once the window is gone.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.file(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data"))));
    // One ADIF record whose 12-character mode is too wide for the 40-row mode column.
    const QString adi = dir.write(QStringLiteral("log.adi"),
                                  "<CALL:6>JA1ABC<QSO_DATE:8>20230415<BAND:3>40m<MODE:12>DIGITALVOICE<EOR>\n");
    const CommandLineParse parse = ParseCommandLine({QStringLiteral("--callsign"), QStringLiteral("JA1XYZ"),
                                                     QStringLiteral("--pdf"), dir.file(QStringLiteral("x.pdf")), adi});
    ASSERT_TRUE(parse.ok);
    RecordingPrinter cli;
    QString e;
    QTextStream es(&e);
    // The command-line run prints into a recording printer, and its errors are collected in e.
    ASSERT_TRUE(PrintCommandLinePages(parse.options, cli, es)) << e.toStdString();

    // The window on its own, with the same log open.
    FakePlatform window;
    {
        // The window is scoped so it is destroyed before the environment variables are removed.
        MainWindow form(dir.path(), QStringList());
        StandaloneSession session(form);
        form.setStandalone(dir.file(QStringLiteral("data")));
        form.model().setCallsignOption(QStringLiteral("JA1XYZ"));
        ASSERT_TRUE(form.load());
        session.attach();
        ASSERT_TRUE(session.openLog(adi));
        RunChoices c;
        c.format = Format40;
        form.applyChoices(c);
        form.startPrint();
    }
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");

    FakePlatform fake;
    TempFolder family;
    // The family's settings file, read through the "@" argument passed to the window below.
    const QString env = family.writeLines(QStringLiteral("ZAROZUV.ENV"),
                                          {QStringLiteral("[ZAROZUV]"), QStringLiteral("#90,JA1XYZ"), QStringLiteral("#91,0"), QStringLiteral("#92,0")});
    WorkContact c;
    c.callsign = QStringLiteral("JA1ABC");
    c.mode = QStringLiteral("DIGITALVOICE");
    family.writeLines(QStringLiteral("data/Work.Txt"), {workLine(c)});
    family.addMenuProgram();
    MainWindow form(family.path(), QStringList{QStringLiteral("@") + env});
    ASSERT_TRUE(form.load());
    // Both the radio button and the handler are set, so the form and the model agree on the 40-row
    // format.
    ui(form).formatButtons[Format40]->setChecked(true);
    form.formatChosen(Format40);
    form.startPrint();

    // The mode is found as the first size-10 text starting "DIGITAL". A cut text still starts that
    // way.
    auto modeMark = [](const RecordingPrinter& p) -> std::optional<Mark> {
        for (const Mark& m : p.texts())
            if (m.text.startsWith(QStringLiteral("DIGITAL")) && m.size == 10)
                return m;
        return std::nullopt;
    };
    const auto fitted = modeMark(cli);
    ASSERT_TRUE(fitted);
    EXPECT_LT(fitted->stretch, 1);
    // The command-line mark must end a margin before the rule at 138 mm.
    EXPECT_LE(fitted->x + widthOf(*fitted), 138 - kColumnMargin + kEps);

    const auto inWindow = modeMark(window.recorder);
    ASSERT_TRUE(inWindow);
    // The window on its own must fit the mode exactly as the command line does.
    EXPECT_EQ(inWindow->stretch, fitted->stretch);
    EXPECT_EQ(inWindow->text, fitted->text);

    const auto asItIs = modeMark(fake.recorder);
    ASSERT_TRUE(asItIs);
    EXPECT_EQ(asItIs->text, QStringLiteral("DIGITALVOICE"));
    EXPECT_EQ(asItIs->stretch, 1);
    // The family's run prints the mode whole at stretch 1, past the rule.
    EXPECT_GT(asItIs->x + widthOf(*asItIs), 138) << "as designed: the family's logger never writes such a mode";
}
