/*
 * Lets the user choose the system printer in Qt's print dialog and hands the choice to the
 * platform's Qt printer.
 */
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "platform/Platform.h"
#include "desktop/QtPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

void MainWindow::choosePrinter()
{
    // Only the Qt printer has a system printer to choose.
    auto* qtPrinter = dynamic_cast<QtPrinter*>(&platform().printer());
    if (!qtPrinter)
        return;
    QPrinter dialogPrinter(QPrinter::PrinterResolution);
    // The dialog opens on the Qt printer's current settings.
    qtPrinter->prepareDialogPrinter(dialogPrinter);
    QPrintDialog dialog(&dialogPrinter, this);
    dialog.setWindowTitle(MainWindowTexts::MenuPrinterSet);
    // Selection, page range and current page stay off; the run takes its pages from the window's
    // page boxes.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // A cancelled dialog leaves the printer as it was.
    if (dialog.exec() == QDialog::Accepted)
        qtPrinter->choosePrinter(dialogPrinter);
}
