#include "platform/PrinterReset.h"

#include "platform/Platform.h"
#include "platform/PrinterObject.h"

void ResetPrinter()
{
    ResetPrinter(platform().printer());
}

void ResetPrinter(PrinterObject& printer)
{
    printer.EndDoc();
    printer.PaperSize = 9;
    printer.Orientation = 1;
}

QString FinishTestPage(PrinterObject& printer)
{
    printer.EndDoc();
    ResetPrinter(printer);
    // The page may still be on its way to its file; its failure belongs to this print.
    printer.flush();
    const QString error = printer.failed() ? printer.errorString() : QString();
    printer.clearError();
    return error;
}
