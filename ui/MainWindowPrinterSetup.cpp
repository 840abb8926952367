#include "windows/Form1.h"
#include "windows/Form1Texts.h"
#include "platform/Platform.h"
#include "desktop/QtPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

void Form1::Printer_set_Click()
{
    // Only the Qt printer has a system printer to choose.
    auto* qtPrinter = dynamic_cast<QtPrinter*>(&platform().printer());
    if (!qtPrinter)
        return;
    QPrinter dialogPrinter(QPrinter::PrinterResolution);
    qtPrinter->prepareDialogPrinter(dialogPrinter);
    QPrintDialog dialog(&dialogPrinter, this);
    dialog.setWindowTitle(Form1Texts::MenuPrinterSet);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() == QDialog::Accepted)
        qtPrinter->choosePrinter(dialogPrinter);
}
