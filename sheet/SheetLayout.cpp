/*
 * Draws one sheet page by moving a SheetPen over fixed millimetre coordinates. It draws the
 * header, the table frame, the format's column rules and headings, and 40 row rules with labels
 * every tenth row, then the certification block. SheetPen adds both corrections to every position.
 * The printer keeps its font size and line width between calls, so each mark depends on the size
 * and weight set before it. Everything below the table follows from 40 rows times the row pitch.
 */
#include "sheet/SheetLayout.h"

#include "platform/PrinterObject.h"
#include "sheet/SheetTexts.h"

#include <span>

namespace T = SheetTexts;

namespace {

// A heading's nominal position in millimetres and its text, drawn at 8 points.
struct Heading {
    double x;
    double y;
    const QString& text;
};

// Headings of one List A half of the 80-station sheet; the right half stands 87 mm further right.
const Heading kHeadings80[] = {
    {20, 35, T::Prefecture},  {20, 39, T::CityNumber},      {20, 41.5, T::NumberEnglish},
    {39, 37, T::Callsign},    {40, 41.5, T::CallsignEnglish}, {63.5, 35, T::Contact},
    {64, 38, T::YearMonthDay}, {64, 41.5, T::DateEnglish},   {84, 37, T::Remarks80},
    {84, 41.5, T::RemarksEnglish},
};
constexpr double kHalfStep80 = 87;

const Heading kHeadings40[] = {
    {20, 35, T::Prefecture},    {20, 39, T::CityNumber},       {20, 41.5, T::NumberEnglish},
    {42, 37, T::Callsign},      {42, 41.5, T::CallsignEnglish}, {77, 35, T::Contact},
    {77, 38, T::YearMonthDay},  {77, 41.5, T::DateEnglish},     {101, 37, T::Band},
    {101, 41.5, T::BandEnglish}, {121, 37, T::Mode},            {121, 41.5, T::ModeEnglish},
    {143, 37, T::Remarks40},    {143, 41.5, T::RemarksEnglish},
};

// Headings of one List B group; groups step by 44 mm although they are 43 or 44 mm wide.
const Heading kHeadingsListB[] = {
    {20, 35, T::AjaWasa}, {20, 39, T::Number}, {20, 41.5, T::NumberEnglish},
    {39, 37, T::Callsign}, {40, 41.5, T::CallsignEnglish},
};
constexpr double kGroupStepListB = 44;

const double kThinColumns80[] = {35.5, 60, 82, 122, 146.5, 168.5};
const double kThinColumns40[] = {38, 73, 98, 118, 138};
const double kThickColumnsListB[] = {61, 148};
const double kThinColumnsListB[] = {36.5, 81, 124, 168};

constexpr double kTableLeft = 18;
constexpr double kTableWidth = 174;
constexpr double kTableTop = 34.5;
constexpr double kRowRuleLeft = 17;
constexpr double kRowRuleWidth = 175;

// Moves the pen to nominal positions shifted by the corrections, so that no
// mark can land at an uncorrected position.
class SheetPen {
public:
    SheetPen(PrinterObject& printer, const SheetOptions& o)
        : m_printer(printer)
        , m_dx(o.horizontalCorrection)
        , m_dy(o.verticalCorrection)
    {
    }

    // Font size and line width persist on the printer, so a text call without a size uses the last
    // one set.
    void size(double points) { m_printer.FontSize = points; }
    void weight(SheetWeight w) { m_printer.DrawWidth = w; }

    void text(double x, double y, const QString& s)
    {
        moveTo(x, y);
        m_printer.Print(s);
    }
    void text(double x, double y, double points, const QString& s)
    {
        size(points);
        text(x, y, s);
    }
    void horizontal(double x, double y, double length)
    {
        moveTo(x, y);
        m_printer.Line(length, 0);
    }
    void vertical(double x, double y, double length)
    {
        moveTo(x, y);
        m_printer.Line(0, length);
    }
    void headings(std::span<const Heading> list, double shift)
    {
        size(8);
        for (const Heading& h : list)
            text(h.x + shift, h.y, h.text);
    }

private:
    // This is the only place where SheetPen sets a position, so every mark gets both corrections.
    void moveTo(double x, double y)
    {
        m_printer.CurrentX = m_dx + x;
        m_printer.CurrentY = m_dy + y;
    }

    PrinterObject& m_printer;
    double m_dx;
    double m_dy;
};

void drawPageHeader(SheetPen& pen, int format)
{
    // Any other format, the electronic log included, gets title B.
    const bool listA = format == Format40 || format == Format80;
    pen.text(18, 15, listA ? T::TitleA : T::TitleB); // still the size set at the start
    pen.text(18, 20, 8, T::Subtitle);
    pen.text(18, 24, 10, T::CallsignLabel);
    pen.text(18, 28, 6, T::CallsignLabelEnglish);
    pen.weight(WeightThick);
    pen.horizontal(42, 28, 36);

    pen.text(153, 12, 10, T::PageField);
    pen.weight(WeightThin);
    pen.horizontal(153, 15, 38);

    // Every format but List A 40 gets band and mode fields with their underlines in the header.
    // List A 40 has band and mode columns in its table instead.
    if (format != Format40) {
        pen.text(82, 25, 10, T::BandLabel);
        pen.text(82, 28, 6, T::BandLabelEnglish);
        pen.weight(WeightThick);
        pen.horizontal(98, 28, 35);
        pen.text(137, 25, 10, T::ModeLabel);
        pen.text(137, 28, 6, T::ModeLabelEnglish);
        pen.weight(WeightThick);
        pen.horizontal(153, 28, 38);
    }
}

// b is the table height. With a 5.25 mm pitch it is 210, so the statement starts at 255.5 mm and
// the signature lines lie at 275 and 283 mm.
void drawCertificationBlock(SheetPen& pen, double b)
{
    pen.text(15, b + 45.5, 8, T::Statement1);
    // Statement2 keeps the 8 points set for Statement1.
    pen.text(15, b + 49, T::Statement2);
    pen.text(84, b + 49, 6, T::StatementEnglish);
    pen.text(25, b + 53, 7, T::DateHeading);
    pen.text(75, b + 53, 7, T::CallsignHeading);
    pen.text(123, b + 53, 7, T::SignatureHeading);
    pen.text(19, b + 60, 7, T::FirstRow);
    pen.text(178, b + 60, 6, T::Seal);
    pen.text(19, b + 70, 7, T::SecondRow);
    pen.text(178, b + 70, 6, T::Seal);

    pen.weight(WeightThin);
    for (double y : {b + 65, b + 73}) {
        pen.horizontal(23, y, 48);
        pen.horizontal(75, y, 45);
        pen.horizontal(123, y, 60);
    }
}

} // namespace

void DrawSheetPage(PrinterObject& printer, const SheetOptions& o)
{
    printer.ScaleMode = 6;
    printer.FontName = T::FontFace;
    printer.FontSize = 12;
    SheetPen pen(printer, o);
    const int format = o.format;
    const double p = o.rowPitch;
    // Table height: for example, 40 rows × 5.1 mm gives 204 mm at the narrow pitch.
    const double b = kSheetRows * p;

    drawPageHeader(pen, format);

    pen.weight(WeightThick);
    // The frame's top is at 34.5 mm, the header rule at 44 mm and the bottom rule at 44 + b.
    pen.horizontal(kTableLeft, kTableTop, kTableWidth);
    pen.horizontal(kTableLeft, kSheetHeaderRuleY, kTableWidth);
    pen.horizontal(kTableLeft, kSheetHeaderRuleY + b, kTableWidth);

    // Column rules reach 0.5 mm below the bottom rule.
    const double columnLength = b + 10;
    // This thick rule is drawn for every format but List A 40, the electronic log included.
    if (format != Format40)
        pen.vertical(104, kTableTop, columnLength);
    if (format == Format80) {
        pen.weight(WeightThin);
        for (double x : kThinColumns80)
            pen.vertical(x, kTableTop, columnLength);
        for (int k = 0; k < 2; ++k)
            pen.headings(kHeadings80, k * kHalfStep80);
    }
    if (format == Format40) {
        pen.weight(WeightThin);
        for (double x : kThinColumns40)
            pen.vertical(x, kTableTop, columnLength);
        pen.headings(kHeadings40, 0);
    }
    if (format == FormatListB) {
        // Still thick from the table frame.
        for (double x : kThickColumnsListB)
            pen.vertical(x, kTableTop, columnLength);
        pen.weight(WeightThin);
        for (double x : kThinColumnsListB)
            pen.vertical(x, kTableTop, columnLength);
        // Four heading groups, at 0, 44, 88 and 132 mm.
        for (int k = 0; k < 4; ++k)
            pen.headings(kHeadingsListB, k * kGroupStepListB);
    }

    // Every tenth row rule is medium; the one under row 40 lies over the bottom rule.
    pen.weight(WeightThin);
    // The right-hand labels continue the count with 50 to 80 on every format but List A 40, which
    // repeats 10 to 40.
    const int rightLabelOffset = format == Format40 ? 0 : kSheetRows;
    for (int i = 1; i <= kSheetRows; ++i) {
        pen.horizontal(kRowRuleLeft, kSheetHeaderRuleY + i * p, kRowRuleWidth);
        // The weight set here applies to the next rule. At i = 9 it turns medium, so rule 10 is
        // drawn medium, and at i = 10 it returns to thin. Rule 1 uses the thin weight set before
        // the loop.
        pen.weight(i % 10 == 9 ? WeightMedium : WeightThin);
        if (i % 10 == 0) {
            // Labels sit 2 mm above the rule they number: 42 + ip against 44 + ip.
            const double y = 42 + i * p;
            pen.text(14, y, 6, QString::number(i));
            pen.text(192, y, 6, QString::number(i + rightLabelOffset));
        }
    }

    // Without the block, nothing is drawn below the table's bottom rule.
    if (!o.certificationOff)
        drawCertificationBlock(pen, b);
}
