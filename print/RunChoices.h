#pragma once
// What a print run is told to do: the format, the remarks item, the page
// range and the sheet's switches, as the window (or the command line) holds them.

#include "print/RowFormat.h"
#include "sheet/SheetFormat.h"

#include <QString>

// The remarks items a format offers (the others are disabled in the window);
// a chosen band takes Band away, and a mode shared by every contact Mode.
RemarkItems OfferedRemarks(int format, bool bandChosen, bool modeShared);

struct RunChoices {
    int format = Format40;
    RemarkItems remarks;
    QString startPage = QStringLiteral("1");  // page box texts, read as PageBoxValue reads them
    QString endPage;
    bool rules = true;              // 罫線印刷: the sheet is drawn under the rows
    bool certificationOff = false;  // 証明欄印刷なし
    bool narrowPitch = false;       // 罫線印刷の間隔を狭く: 5.1 mm rows instead of 5.25
    QString bandFilter;             // empty = every band; exact, case-sensitive
    bool fitToColumns = false;      // not the family's work file: see RowPlacement

    float rowPitch() const { return RowPitch(narrowPitch); }
    int rowsPerPage() const;        // 40, 80 or 160; 40 for the electronic log
};
