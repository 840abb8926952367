#pragma once
// The fixed part of a log-sheet page: page header, ruled table with column
// headings and row labels, certification block. Drawn onto the printer's
// current page; no page or document is started or ended here.

#include "sheet/SheetFormat.h"

class PrinterObject;

struct SheetOptions {
    int format = Format40;          // formatButtons index; anything but the three sheet formats draws the reduced page
    bool certificationOff = false;  // noCertificationCheck
    float verticalCorrection = 0;   // millimetres, added to every y
    float horizontalCorrection = 0; // millimetres, added to every x
    float rowPitch = 5.25f;         // millimetres between two rows
};

// Rule weights, printer device pixels.
enum SheetWeight : int { WeightThin = 1, WeightMedium = 2, WeightThick = 3 };

constexpr int kSheetRows = 40;

// Nominal y of the table's header rule; row i spans 44 + (i-1)p to 44 + ip.
constexpr double kSheetHeaderRuleY = 44.0;

void DrawSheetPage(PrinterObject& printer, const SheetOptions& options);
