// The fixed part of a log-sheet page, mark by mark. The expected pages are
// written out here from the sheet's design with literal texts, independently of
// the drawing code, so that any change to a text, a position, a size, a rule or
// the order of drawing shows up as a failing mark.

#include "platform/RecordingPrinter.h"
#include "sheet/SheetLayout.h"
#include "support/QtGtest.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using Mark = RecordingPrinter::Mark;

// Font every expected text carries; draw() also checks that the printer is left with it selected.
const QString kGothic = QStringLiteral("ＭＳ ゴシック");

// Page placement under test: v and h are the vertical and horizontal corrections added to every
// nominal position, and pitch is the height of one table row.
struct Geometry {
    double v;
    double h;
    // Single precision, so 5.1f is not exactly 5.1 once widened to double; positions are therefore
    // compared with a tolerance.
    float pitch;
};

// Builds the expected marks at nominal positions, shifted by the corrections.
class ExpectedPage {
public:
    ExpectedPage(const Geometry& g)
        : m_g(g)
    {
    }

    // Each text is stamped with kGothic and shifted by both corrections; only its start point
    // moves, never its size.
    void text(double x, double y, double size, const char* utf8)
    {
        Mark m;
        m.kind = Mark::Text;
        m.x = m_g.h + x;
        m.y = m_g.v + y;
        m.font = kGothic;
        m.size = size;
        m.text = QString::fromUtf8(utf8);
        marks.push_back(m);
    }
    // Only the start point shifts; dx and dy are extents, so a correction never changes a rule's
    // length.
    void rule(double x, double y, double dx, double dy, int weight)
    {
        Mark m;
        m.kind = Mark::Rule;
        m.x = m_g.h + x;
        m.y = m_g.v + y;
        m.dx = dx;
        m.dy = dy;
        m.weight = weight;
        marks.push_back(m);
    }

    std::vector<Mark> marks;

private:
    Geometry m_g;
};

// Reduced is the page with no format-specific columns: it keeps the (B) title, the band and mode
// fields and the thick middle column, but has no thin columns or column headings.
enum class Sheet { Forty, Eighty, ListB, Reduced };

// Appends marks in the exact order the page is expected to draw them, because expectMarks compares
// position by position.
std::vector<Mark> expectedPage(Sheet sheet, const Geometry& g, bool certificationOff)
{
    ExpectedPage e(g);
    const double p = g.pitch;
    // Height of the table body: 40 rows at the pitch, e.g. 40 × 5.25 = 210, so the body ends at 44
    // + 210 = 254 and everything below moves with the pitch.
    const double b = 40 * p;

    // Page header.
    const bool listA = sheet == Sheet::Forty || sheet == Sheet::Eighty;
    // The (A) title belongs to the two station lists; List B and Reduced share the (B) title.
    e.text(18, 15, 12, listA ? "ＱＳＬカードのリスト(Ａ)" : "ＱＳＬカードのリスト(Ｂ)");
    e.text(18, 20, 8, "(List of QSL cards)");
    e.text(18, 24, 10, "コールサイン");
    e.text(18, 28, 6, "(callsign)");
    e.rule(42, 28, 36, 0, 3);
    e.text(153, 12, 10, "Page        / ");
    e.rule(153, 15, 38, 0, 1);
    // Every sheet except Forty has band and mode header fields, since Forty gives them their own
    // columns instead.
    if (sheet != Sheet::Forty) {
        e.text(82, 25, 10, "周波数帯");
        e.text(82, 28, 6, "(Band)");
        e.rule(98, 28, 35, 0, 3);
        e.text(137, 25, 10, "電波形式");
        e.text(137, 28, 6, "(Mode)");
        e.rule(153, 28, 38, 0, 3);
    }

    // Table frame and column rules.
    e.rule(18, 34.5, 174, 0, 3);
    e.rule(18, 44, 174, 0, 3);
    e.rule(18, 44 + b, 174, 0, 3);
    // Vertical rules run from the top frame rule at 34.5 to half a millimetre past the bottom
    // rule, e.g. 210 + 10 = 220 long, ending at 254.5 for pitch 5.25.
    const double down = b + 10;
    if (sheet != Sheet::Forty)
        e.rule(104, 34.5, 0, down, 3);
    switch (sheet) {
    case Sheet::Eighty:
        for (double x : {35.5, 60.0, 82.0, 122.0, 146.5, 168.5})
            e.rule(x, 34.5, 0, down, 1);
        // The 80-station sheet is two identical halves; the right half repeats the headings 87 mm
        // further along.
        for (double s : {0.0, 87.0}) {
            e.text(20 + s, 35, 8, "都道府県");
            e.text(20 + s, 39, 8, "市･郡番号");
            e.text(20 + s, 41.5, 8, "(No.)");
            e.text(39 + s, 37, 8, "コールサイン");
            e.text(40 + s, 41.5, 8, "(CallSign)");
            e.text(63.5 + s, 35, 8, "交 (受) 信");
            e.text(64 + s, 38, 8, "年 月 日");
            e.text(64 + s, 41.5, 8, "(Date)");
            e.text(84 + s, 37, 8, "備  考");
            e.text(84 + s, 41.5, 8, "(Remarks)");
        }
        break;
    case Sheet::Forty:
        for (double x : {38.0, 73.0, 98.0, 118.0, 138.0})
            e.rule(x, 34.5, 0, down, 1);
        e.text(20, 35, 8, "都道府県");
        e.text(20, 39, 8, "市･郡番号");
        e.text(20, 41.5, 8, "(No.)");
        e.text(42, 37, 8, "コールサイン");
        e.text(42, 41.5, 8, "(CallSign)");
        e.text(77, 35, 8, "交 (受) 信");
        e.text(77, 38, 8, "年 月 日");
        e.text(77, 41.5, 8, "(Date)");
        e.text(101, 37, 8, "周波数帯");
        e.text(101, 41.5, 8, "(Band)");
        e.text(121, 37, 8, "電波形式");
        e.text(121, 41.5, 8, "(Mode)");
        e.text(143, 37, 8, "備考(大州名,カントリー名ＧＬ等)");
        e.text(143, 41.5, 8, "(Remarks)");
        break;
    case Sheet::ListB:
        e.rule(61, 34.5, 0, down, 3);
        e.rule(148, 34.5, 0, down, 3);
        for (double x : {36.5, 81.0, 124.0, 168.0})
            e.rule(x, 34.5, 0, down, 1);
        // Four identical station blocks, 44 mm apart.
        for (double s : {0.0, 44.0, 88.0, 132.0}) {
            e.text(20 + s, 35, 8, "AJA/WASA");
            e.text(20 + s, 39, 8, "番  号");
            e.text(20 + s, 41.5, 8, "(No.)");
            e.text(39 + s, 37, 8, "コールサイン");
            e.text(40 + s, 41.5, 8, "(CallSign)");
        }
        break;
    case Sheet::Reduced:
        break;
    }

    // Row rules and labels.
    for (int i = 1; i <= 40; ++i) {
        // Row rules start one millimetre left of the frame; every tenth row gets weight 2, the
        // others weight 1.
        e.rule(17, 44 + i * p, 175, 0, i % 10 == 0 ? 2 : 1);
        if (i % 10 == 0) {
            e.text(14, 42 + i * p, 6, std::to_string(i).c_str());
            // The right-hand labels count the second column of entries: on every sheet but Forty,
            // row 10 is labelled 50 there, while on Forty both sides read 10.
            e.text(192, 42 + i * p, 6, std::to_string(sheet == Sheet::Forty ? i : i + 40).c_str());
        }
    }

    // The block sits at fixed offsets below the table, so it moves with the pitch; with pitch 5.1,
    // b is 204 and the statement starts at 249.5.
    if (!certificationOff) {
        e.text(15, b + 45.5, 8,
               "《ＱＳＬカードの証明欄》\u3000ＱＳＬカードのリストに記載されているＱＳＬカードを申請者が所持しており、かつその");
        e.text(15, b + 49, 8, "内容が記載事項と相違ないことを証明します。");
        e.text(84, b + 49, 6, "(The cards have been inspected and are certified to the above list)");
        e.text(25, b + 53, 7, "証明年月日(Date)");
        e.text(75, b + 53, 7, "コールサイン(CallSign)");
        e.text(123, b + 53, 7, "証明者氏名(Signature)");
        e.text(19, b + 60, 7, "1.");
        e.text(178, b + 60, 6, "印");
        e.text(19, b + 70, 7, "2.");
        e.text(178, b + 70, 6, "印");
        for (double y : {b + 65, b + 73}) {
            e.rule(23, y, 48, 0, 1);
            e.rule(75, y, 45, 0, 1);
            e.rule(123, y, 60, 0, 1);
        }
    }
    return e.marks;
}

// Renders a mark for failure messages; text marks show font, size and content, rules their extent
// and weight.
std::string describe(const Mark& m)
{
    std::ostringstream s;
    if (m.kind == Mark::Text)
        s << "text (" << m.x << ", " << m.y << ") " << m.font.toStdString() << ' ' << m.size << " \""
          << m.text.toStdString() << '"';
    else
        s << "rule (" << m.x << ", " << m.y << ") by (" << m.dx << ", " << m.dy << ") weight " << m.weight;
    return s.str();
}

// Positions and extents are compared within a tolerance; text, font, size and weight must match
// exactly.
bool same(const Mark& a, const Mark& b)
{
    constexpr double tol = 1e-4; // millimetres; single-precision inputs
    auto near = [](double x, double y) { return std::abs(x - y) < tol; };
    if (a.kind != b.kind || !near(a.x, b.x) || !near(a.y, b.y))
        return false;
    if (a.kind == Mark::Text)
        return a.text == b.text && a.font == b.font && a.size == b.size;
    return near(a.dx, b.dx) && near(a.dy, b.dy) && a.weight == b.weight;
}

// Compares in drawing order and reports at most five mismatches, so that one shifted mark does not
// flood the log; then checks the count and shows up to three surplus marks on whichever side is
// longer.
void expectMarks(const std::vector<Mark>& actual, const std::vector<Mark>& expected)
{
    const size_t n = std::min(actual.size(), expected.size());
    int reported = 0;
    for (size_t i = 0; i < n && reported < 5; ++i) {
        if (!same(actual[i], expected[i])) {
            ADD_FAILURE() << "mark " << i << ": drawn " << describe(actual[i]) << "\n  expected " << describe(expected[i]);
            ++reported;
        }
    }
    EXPECT_EQ(actual.size(), expected.size());
    for (size_t i = n; i < actual.size() && i < n + 3; ++i)
        ADD_FAILURE() << "extra mark " << i << ": " << describe(actual[i]);
    for (size_t i = n; i < expected.size() && i < n + 3; ++i)
        ADD_FAILURE() << "missing mark " << i << ": " << describe(expected[i]);
}

// Draws one page with the geometry's corrections and pitch, then checks the printer state the page
// leaves behind, which any drawing after it inherits.
std::vector<Mark> draw(int format, const Geometry& g, bool certificationOff)
{
    RecordingPrinter printer;
    SheetOptions o;
    o.format = format;
    o.certificationOff = certificationOff;
    o.verticalCorrection = float(g.v);
    o.horizontalCorrection = float(g.h);
    o.rowPitch = g.pitch;
    DrawSheetPage(printer, o);
    EXPECT_EQ(printer.ScaleMode, 6);
    EXPECT_EQ(printer.FontName, kGothic);
    EXPECT_EQ(printer.DrawWidth, 1) << "the page leaves the weight thin";
    EXPECT_EQ(printer.documentsEnded, 0) << "the page never ends a document";
    return printer.marks;
}

} // namespace

// Every format against every geometry, with and without the certification block: 5 × 4 × 2 = 40
// pages, each compared mark by mark.
TEST(DrawSheetPage, DrawsEveryFormatMarkByMarkAtEveryCorrectionAndPitch)
{
    // Both the electronic-log format and code -1 expect the Reduced page.
    struct Format {
        int code;
        Sheet sheet;
        const char* name;
    } formats[] = {
        {Format40, Sheet::Forty, "40 stations"},
        {Format80, Sheet::Eighty, "80 stations"},
        {FormatListB, Sheet::ListB, "List B"},
        {FormatElog, Sheet::Reduced, "electronic log selected"},
        {-1, Sheet::Reduced, "nothing selected"},
    };
    // Corrections are single-precision values as read from the environment file.
    const Geometry geometries[] = {
        {0, 0, 5.25f},
        {0, 0, 5.1f},
        {1.5, -0.3f, 5.25f},
        {-2.75, 3.25, 5.1f},
    };
    for (const Format& f : formats)
        for (const Geometry& g : geometries)
            for (bool certificationOff : {false, true}) {
                SCOPED_TRACE(testing::Message() << f.name << ", V " << g.v << ", H " << g.h << ", pitch " << g.pitch
                                                << (certificationOff ? ", no certification block" : ""));
                expectMarks(draw(f.code, g, certificationOff), expectedPage(f.sheet, g, certificationOff));
            }
}

TEST(DrawSheetPage, LandmarksOfTheDesignAtBothPitches)
{
    // A few positions stated outright, as a check on the expected pages above.
    struct Case {
        float pitch;
        double bottomRule;
        double statementTop;
        double lastSignatureRule;
    } cases[] = {{5.25f, 254, 255.5, 283}, {5.1f, 248, 249.5, 277}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        const std::vector<Mark> marks = draw(Format80, {0, 0, c.pitch}, false);
        std::vector<Mark> frame;
        std::vector<Mark> thickColumns;
        for (const Mark& m : marks) {
            // The three full-width frame rules are the only rules 174 long; the third one is the
            // table's bottom.
            if (m.kind == Mark::Rule && m.dx == 174)
                frame.push_back(m);
            // On the 80-station page the middle column at 104 is the only rule that is both
            // vertical and of weight 3.
            if (m.kind == Mark::Rule && m.dy > 0 && m.weight == 3)
                thickColumns.push_back(m);
        }
        ASSERT_EQ(frame.size(), 3u);
        EXPECT_NEAR(frame[2].y, c.bottomRule, 1e-4);
        ASSERT_EQ(thickColumns.size(), 1u);
        // 34.5 + (b + 10) = b + 44.5, half a millimetre below the bottom rule at 44 + b.
        EXPECT_NEAR(thickColumns[0].y + thickColumns[0].dy, c.bottomRule + 0.5, 1e-4);
        const auto statement = std::find_if(marks.begin(), marks.end(), [](const Mark& m) {
            return m.text.startsWith(QStringLiteral("《"));
        });
        ASSERT_NE(statement, marks.end());
        EXPECT_NEAR(statement->y, c.statementTop, 1e-4);
        // The last mark drawn is the right signature rule of the second line: y = b + 73, e.g. 283
        // for pitch 5.25, ending at 123 + 60 = 183.
        EXPECT_NEAR(marks.back().y, c.lastSignatureRule, 1e-4);
        EXPECT_NEAR(marks.back().x + marks.back().dx, 183, 1e-4);
    }
}
