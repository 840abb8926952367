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
    bool kousinbangou = false;

    int checkedCount() const;
};

struct RowPlacement {
    int rowsPerPage = 40;        // 40, 80 or 160: the blocks a page has
    bool format40 = true;        // "40局" selected: column offsets, band and mode columns
    double rowPitch = 5.25;
    double verticalCorrection = 0;
    double horizontalCorrection = 0;
};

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
// Expects FontSize 10.
void PrintRow(PrinterObject& printer, const RowPlacement& place, int rowOnPage, Record& record,
              const RemarkItems& items);

// The number a page box holds: blanks anywhere are ignored, then an optional
// sign, digits and an optional fraction; reading stops at the first other
// character; 0 when there is no number.
double PageBoxValue(const QString& text);
