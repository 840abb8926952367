#pragma once
// What the run writes on a printed page: the page texts on its first row and
// one row of columns per contact, for the three printed formats. All positions
// are millimetres on the printer; the corrections are added here.

#include "records/WorkFile.h"

#include <QString>

class PrinterObject;

// The nine remarks check boxes, in the main window's sense (true = checked),
// in the window's order; the sheet and the log each visit them in an order of
// their own.
struct RemarkItems {
    bool Band = false;
    bool Mode = false;
    bool Qra = false;
    bool Qth = false;
    bool Rmk1 = false;
    bool Rmk2 = false;
    bool Jcc = false;
    bool GL = false;
    bool contactNumber = false;

    int checkedCount() const;
};

struct RowPlacement {
    int rowsPerPage = 40;        // 40, 80 or 160: the blocks a page has
    bool format40 = true;        // "40局" selected: column offsets, band and mode columns
    double rowPitch = 5.25;
    double verticalCorrection = 0;
    double horizontalCorrection = 0;
    // A log from another logger: a text longer than its column is narrowed,
    // then cut, so that it ends before the column's rule. The family's work
    // file keeps to the lengths its logger allows and prints as it is.
    bool fitToColumns = false;
};

// The narrowest a text is set when fitting it into its column, and the room
// kept before the rule that ends the column, millimetres. At 58 % the longest
// mode a log names, DIGITALVOICE, still fits whole in List A 40's mode column.
constexpr double kNarrowestStretch = 0.58;
constexpr double kColumnMargin = 0.5;

// The columns of a contact's row.
enum class RowColumn { Number, Callsign, Date, Band, Mode, Remarks };

// Where a column's text may lie on the sheet, millimetres on the page without
// the corrections: from `left` to `right` (the rule that ends the column, less
// the margin). A right-aligned column (the band) ends at `right`. Empty (left
// == right == 0) when the format has no such column.
struct ColumnSpan {
    double left = 0;
    double right = 0;
    double width() const { return right - left; }
};
ColumnSpan RowColumnSpan(const RowPlacement& place, int rowOnPage, RowColumn column);

// A text set to fit a width in the printer's font: at its own width when it
// fits, else narrowed just enough, down to kNarrowestStretch; below that it
// is cut at its end (whole characters) until it fits at kNarrowestStretch.
struct FittedText {
    QString text;
    double stretch = 1;
};
FittedText FitToWidth(PrinterObject& printer, const QString& text, double widthMm);

struct PageTexts {
    QString ownCallsign;
    QString bandFilter;          // empty = every band
    QString commonMode;
    int pageNumber = 1;
    int pageCount = 0;
};

// The page texts: callsign, band and mode (List A 80 and List B), page number,
// page count, footer. Expects ScaleMode 6 and the Mincho font set.
void PrintPageHeader(PrinterObject& printer, const RowPlacement& place, const PageTexts& page);

// Pen to the start of row rowOnPage (1-based), corrections included.
void GoToRowStart(PrinterObject& printer, const RowPlacement& place, int rowOnPage);

// " " + the field of each checked item, in the order the remarks column lists them.
QString RemarksText(const Record& record, const RemarkItems& items);

// The columns of one contact in row rowOnPage; sets slot 0 to the log date.
// Expects FontSize 10. With place.fitToColumns a text too long for its
// column is narrowed and cut (FitToWidth); the printer's TextStretch is left as it was.
void PrintRow(PrinterObject& printer, const RowPlacement& place, int rowOnPage, Record& record,
              const RemarkItems& items);

// The number a page box holds: blanks anywhere are ignored, then an optional
// sign, digits and an optional fraction; reading stops at the first other
// character; 0 when there is no number.
double PageBoxValue(const QString& text);
