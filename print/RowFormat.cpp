#include "print/RowFormat.h"

#include "print/LogDate.h"
#include "platform/PrinterObject.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr int kRowsPerBlock = 40;
const QString kFooter = QStringLiteral("Printed by VIZER");

// Left edge of each block of 40 rows, by format.
double blockOrigin(int rowsPerPage, int block)
{
    if (rowsPerPage == 160) {
        static const double origins[] = {18, 62, 106, 150};
        return origins[std::clamp(block, 0, 3)];
    }
    if (rowsPerPage == 80)
        return block == 0 ? 18 : 105;
    return 18;
}

// Each column of a row: where its text starts, from the block's left edge (the
// band: where it ends, flush right), and the sheet's rule that ends it, x on
// the page, one for each block (see DrawSheetPage). The band's rule is the one
// before it: a long band grows to the left.
struct ColumnPlace {
    RowColumn column;
    double offset;
    double rules[4];
};

// List A 40: rules at 38, 73, 98, 118, 138; the table ends at 192.
const ColumnPlace kColumns40[] = {
    {RowColumn::Number, 2, {38}},    {RowColumn::Callsign, 28, {73}}, {RowColumn::Date, 58, {98}},
    {RowColumn::Band, 95, {98}},     {RowColumn::Mode, 107, {138}},   {RowColumn::Remarks, 125, {192}},
};
// List A 80: the left half's rules at 35.5, 60, 82 and the thick one at 104;
// the right half's at 122, 146.5, 168.5 and the table's end at 192.
const ColumnPlace kColumns80[] = {
    {RowColumn::Number, 2, {35.5, 122}},
    {RowColumn::Callsign, 20, {60, 146.5}},
    {RowColumn::Date, 44, {82, 168.5}},
    {RowColumn::Remarks, 65, {104, 192}},
};
// List B: four groups of a number cell and a callsign column, ended by the
// rules 36.5 | 61, 81 | 104, 124 | 148, 168 | 192.
const ColumnPlace kColumnsListB[] = {
    {RowColumn::Number, 2, {36.5, 81, 124, 168}},
    {RowColumn::Callsign, 20, {61, 104, 148, 192}},
};

const ColumnPlace* columnPlace(const RowPlacement& place, RowColumn column)
{
    std::span<const ColumnPlace> table = kColumns80;
    if (place.rowsPerPage == 160)
        table = kColumnsListB;
    else if (place.format40)
        table = kColumns40;
    for (const ColumnPlace& c : table)
        if (c.column == column)
            return &c;
    return nullptr;
}

double columnOffset(const RowPlacement& place, RowColumn column)
{
    const ColumnPlace* c = columnPlace(place, column);
    return c ? c->offset : 0;
}

// The number cell of List B holds both the number and the grid locator when
// both are chosen; a long pair is set smaller to stay inside about offset 18.
constexpr double kListBNumberWidth = 15.5;
constexpr double kSmallestFitSize = 5;

void printAt(PrinterObject& p, const RowPlacement& place, double x, double y, double size, const QString& text)
{
    p.FontSize = size;
    p.CurrentX = x + place.horizontalCorrection;
    p.CurrentY = y + place.verticalCorrection;
    p.Print(text);
}

void printAt(PrinterObject& p, const RowPlacement& place, double x, double y, double size, int number)
{
    p.FontSize = size;
    p.CurrentX = x + place.horizontalCorrection;
    p.CurrentY = y + place.verticalCorrection;
    p.Print(number);
}

// Pen to the row start, then `offset` further right.
void goToColumn(PrinterObject& p, const RowPlacement& place, int rowOnPage, double offset)
{
    GoToRowStart(p, place, rowOnPage);
    p.CurrentX += offset;
}

// The text as the row prints it in its column: in a fitted row narrowed (and
// cut) to end before the column's rule, else as it is.
FittedText inColumn(PrinterObject& p, const RowPlacement& place, int row, RowColumn column, const QString& text)
{
    if (!place.fitToColumns)
        return {text, p.TextStretch};
    return FitToWidth(p, text, RowColumnSpan(place, row, column).width());
}

// Prints at the pen at the text's own stretch; the printer's stays as it was.
void printFitted(PrinterObject& p, const FittedText& t)
{
    const double stretch = p.TextStretch;
    p.TextStretch = t.stretch;
    p.Print(t.text);
    p.TextStretch = stretch;
}

// The pen to the column's start in the row, then the text.
void printInColumn(PrinterObject& p, const RowPlacement& place, int row, RowColumn column, const QString& text)
{
    const FittedText fitted = inColumn(p, place, row, column, text);
    goToColumn(p, place, row, columnOffset(place, column));
    printFitted(p, fitted);
}

// The longest start of text, in whole characters, that is at most width wide
// at the printer's stretch.
QString cutToWidth(PrinterObject& p, const QString& text, double width)
{
    std::vector<qsizetype> ends{0};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    while (graphemes.toNextBoundary() > 0)
        ends.push_back(graphemes.position());
    // ends.front() fits, ends.back() (the whole text) does not.
    size_t fits = 0;
    size_t tooWide = ends.size() - 1;
    while (tooWide - fits > 1) {
        const size_t mid = (fits + tooWide) / 2;
        if (p.TextWidth(text.left(ends[mid])) <= width)
            fits = mid;
        else
            tooWide = mid;
    }
    return text.left(ends[fits]);
}

} // namespace

ColumnSpan RowColumnSpan(const RowPlacement& place, int rowOnPage, RowColumn column)
{
    const ColumnPlace* c = columnPlace(place, column);
    if (!c)
        return {};
    const int blocks = place.rowsPerPage == 160 ? 4 : place.rowsPerPage == 80 ? 2 : 1;
    const int block = std::clamp((rowOnPage - 1) / kRowsPerBlock, 0, blocks - 1);
    const double origin = blockOrigin(place.rowsPerPage, block);
    if (column == RowColumn::Band)
        return {c->rules[block] + kColumnMargin, origin + c->offset};
    return {origin + c->offset, c->rules[block] - kColumnMargin};
}

FittedText FitToWidth(PrinterObject& p, const QString& text, double widthMm)
{
    FittedText fitted{text, 1};
    // Most texts fit by far; shaping each one to find out is most of a
    // row's cost.
    if (p.TextWidthBound(text) * 1.05 <= widthMm)
        return fitted;
    const double stretch = p.TextStretch;
    p.TextStretch = 1;
    const double natural = p.TextWidth(text);
    if (natural > widthMm) {
        if (natural * kNarrowestStretch <= widthMm) {
            fitted.stretch = widthMm / natural;
        } else {
            fitted.stretch = p.TextStretch = kNarrowestStretch;
            fitted.text = cutToWidth(p, text, widthMm);
        }
    }
    p.TextStretch = stretch;
    return fitted;
}

int RemarkItems::checkedCount() const
{
    return Band + Mode + Qra + Qth + Rmk1 + Rmk2 + Jcc + GL + contactNumber;
}

void PrintPageHeader(PrinterObject& p, const RowPlacement& place, const PageTexts& page)
{
    printAt(p, place, 45, 22, 12, page.ownCallsign);
    if (!place.format40 && !page.bandFilter.isEmpty())
        printAt(p, place, 105, 22, 12, page.bandFilter + QStringLiteral(" MHz"));
    if (!place.format40)
        printAt(p, place, 160, 22, 12, page.commonMode);
    printAt(p, place, 163, 11, 10, page.pageNumber);
    printAt(p, place, 180, 11, 10, page.pageCount);
    printAt(p, place, 175, kRowsPerBlock * place.rowPitch + 50, 6, kFooter);
}

void GoToRowStart(PrinterObject& p, const RowPlacement& place, int rowOnPage)
{
    const int block = (rowOnPage - 1) / kRowsPerBlock;
    const int j = rowOnPage - block * kRowsPerBlock;
    const double pitch = place.rowPitch;
    p.CurrentY = (44 - pitch) - 0.5 + j * pitch + place.verticalCorrection;
    p.CurrentX = blockOrigin(place.rowsPerPage, block) + place.horizontalCorrection;
    p.CurrentY = p.CurrentY + 1;
}

QString RemarksText(const Record& r, const RemarkItems& items)
{
    using namespace WorkField;
    const std::pair<bool, int> visit[] = {
        {items.Band, Band}, {items.Mode, Mode}, {items.Qth, Qth},
        {items.Qra, HisName}, {items.Rmk1, Remark1}, {items.Rmk2, Remark2},
        {items.GL, GridLocator}, {items.Jcc, Jcc}, {items.contactNumber, QsoNumber},
    };
    QString text;
    for (const auto& [checked, field] : visit)
        if (checked)
            text += QLatin1Char(' ') + r[field];
    return text;
}

void PrintRow(PrinterObject& p, const RowPlacement& place, int row, Record& r, const RemarkItems& items)
{
    using namespace WorkField;

    printInColumn(p, place, row, RowColumn::Callsign, r[Callsign]);

    if (place.rowsPerPage == 160) {
        if (items.Jcc && items.GL) {
            // Both in the number cell, number first, on the row's line; a long
            // pair is set smaller so that it stays inside the cell.
            QString both = r[Jcc];
            if (!both.isEmpty() && !r[GridLocator].isEmpty())
                both += QLatin1Char(' ');
            both += r[GridLocator];
            const double size = p.FontSize;
            const double lineHeight = p.TextHeight();
            const double width = p.TextWidth(both);
            if (width > kListBNumberWidth)
                p.FontSize = std::max(kSmallestFitSize, size * kListBNumberWidth / width);
            const FittedText fitted = inColumn(p, place, row, RowColumn::Number, both);
            goToColumn(p, place, row, columnOffset(place, RowColumn::Number));
            p.CurrentY += (lineHeight - p.TextHeight()) / 2; // centred on the row's line
            printFitted(p, fitted);
            p.FontSize = size;
        } else if (items.Jcc) {
            printInColumn(p, place, row, RowColumn::Number, r[Jcc]);
        } else if (items.GL) {
            printInColumn(p, place, row, RowColumn::Number, r[GridLocator]);
        }
        return;
    }

    printInColumn(p, place, row, RowColumn::Number, r[Jcc]);

    r[0] = MakeLogDate(r[Date]);
    printInColumn(p, place, row, RowColumn::Date, r[0]);

    printInColumn(p, place, row, RowColumn::Remarks, RemarksText(r, items));

    if (place.format40) {
        const FittedText band = inColumn(p, place, row, RowColumn::Band, r[Band]);
        const double stretch = p.TextStretch;
        p.TextStretch = band.stretch;
        GoToRowStart(p, place, row);
        p.CurrentX = p.CurrentX + columnOffset(place, RowColumn::Band) - p.TextWidth(band.text);
        p.Print(band.text);
        p.TextStretch = stretch;
        printInColumn(p, place, row, RowColumn::Mode, r[Mode]);
    }
}

double PageBoxValue(const QString& text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            compact += c;

    qsizetype i = 0;
    QString number;
    if (i < compact.size() && (compact[i] == QLatin1Char('+') || compact[i] == QLatin1Char('-')))
        number += compact[i++];
    bool digits = false;
    while (i < compact.size() && compact[i] >= QLatin1Char('0') && compact[i] <= QLatin1Char('9')) {
        number += compact[i++];
        digits = true;
    }
    if (i < compact.size() && compact[i] == QLatin1Char('.')) {
        number += compact[i++];
        while (i < compact.size() && compact[i] >= QLatin1Char('0') && compact[i] <= QLatin1Char('9')) {
            number += compact[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0;
}
