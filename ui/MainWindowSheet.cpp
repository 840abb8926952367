// The ruled-line test print of the main window.

#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "platform/PrinterReset.h"
#include "platform/Platform.h"
#include "platform/PrinterObject.h"
#include "print/PrintTexts.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetMessageTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

// Gathers the current format, certification setting, the model's two corrections and m_rowPitch
// into SheetOptions. It then hands them with the platform printer to the global ::DrawSheetPage,
// which the leading :: picks over this member of the same name. m_rowPitch must be set first, as
// printRuledLineTest does.
void MainWindow::DrawSheetPage()
{
    SheetOptions o;
    o.format = selectedFormat();
    o.certificationOff = noCertificationCheck->isChecked();
    o.verticalCorrection = m_model->verticalCorrection();
    o.horizontalCorrection = m_model->horizontalCorrection();
    o.rowPitch = m_rowPitch;
    ::DrawSheetPage(platform().printer(), o);
}

// Returns the corrections whatever their status. On NoFile it has already shown the message and
// gone back to the menu, so the caller must stop on that status as well.
AppModel::Corrections MainWindow::readTestPrintCorrections()
{
    const AppModel::Corrections read = m_model->readCorrections();
    if (read.status == AppModel::Corrections::Status::NoFile) {
        platform().messageBox(MainWindowTexts::EnvFileMissing, MainWindowTexts::TitleVizer);
        returnToMenu();
    }
    return read;
}

void MainWindow::printRuledLineTest()
{
    Platform& p = platform();
    const AppModel::Corrections read = readTestPrintCorrections();
    if (read.status == AppModel::Corrections::Status::NoFile)
        return;
    // Printing at a guessed position would waste a sheet of the form.
    if (read.status == AppModel::Corrections::Status::BadEntry) {
        // badEntry holds the entry that could not be read, and it is filled into the message.
        p.messageBox(PrintTexts::BadCorrection.arg(read.badEntry), MainWindowTexts::TitleVizer);
        return;
    }

    // Both buttons stay off while the page is drawn, so no second start or stop can come in. They
    // are turned on again whether or not finishing the page failed.
    startButton->setEnabled(false);
    stopButton->setEnabled(false);
    m_rowPitch = RowPitch(narrowRowsAction->isChecked());
    ResetPrinter();
    DrawSheetPage();
    const QString error = FinishTestPage(p.printer());
    startButton->setEnabled(true);
    stopButton->setEnabled(true);
    // FinishTestPage returns an empty string when the page was finished without error.
    if (!error.isEmpty())
        p.messageBox(SheetMessageTexts::RuledTestFailed + QLatin1Char('\n') + error, MainWindowTexts::TitleVizer);
}
