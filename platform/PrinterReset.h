#pragma once
// Printer state between prints: no document left open, A4 portrait again.

#include <QString>

class PrinterObject;

// Ends any open print document and sets A4 portrait again.
void ResetPrinter();
void ResetPrinter(PrinterObject& printer);

// Ends a test print's page and waits until it has reached its file or printer.
// Returns the failure met on the way, or empty; the printer keeps no failure
// for the next print.
QString FinishTestPage(PrinterObject& printer);
