#include "print/RowFormat.h"

#include "print/LogDate.h"
#include "platform/PrinterObject.h"

#include <algorithm>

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

// In List B the number cell runs from offset 2 to about offset 18 of the block;
// the callsign starts at offset 20.
constexpr double kListBNumberOffset = 2;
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

} // namespace

int RemarkItems::checkedCount() const
{
    return Band + Mode + Qra + Qth + Rmk1 + Rmk2 + Jcc + GL + kousinbangou;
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
        {items.GL, GridLocator}, {items.Jcc, Jcc}, {items.kousinbangou, QsoNumber},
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
    const bool f40 = place.format40;

    goToColumn(p, place, row, f40 ? 28 : 20);
    p.Print(r[Callsign]);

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
            goToColumn(p, place, row, kListBNumberOffset);
            p.CurrentY += (lineHeight - p.TextHeight()) / 2; // centred on the row's line
            p.Print(both);
            p.FontSize = size;
        } else if (items.Jcc) {
            goToColumn(p, place, row, kListBNumberOffset);
            p.Print(r[Jcc]);
        } else if (items.GL) {
            goToColumn(p, place, row, kListBNumberOffset);
            p.Print(r[GridLocator]);
        }
        return;
    }

    goToColumn(p, place, row, 2);
    p.Print(r[Jcc]);

    r[0] = MakeLogDate(r[Date]);
    goToColumn(p, place, row, f40 ? 58 : 44);
    p.Print(r[0]);

    goToColumn(p, place, row, f40 ? 125 : 65);
    p.Print(RemarksText(r, items));

    if (f40) {
        GoToRowStart(p, place, row);
        p.CurrentX = p.CurrentX + 95 - p.TextWidth(r[Band]);
        p.Print(r[Band]);
        goToColumn(p, place, row, 107);
        p.Print(r[Mode]);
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
