#include "records/EnvFile.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "platform/PrinterReset.h"
#include "records/UserSettings.h"
#include "ui/PositionCorrectionDialog.h"
#include "ui/PositionCorrectionTexts.h"
#include "calibration/PositionTestPage.h"
#include "platform/Platform.h"
#include "platform/PrinterObject.h"

void MainWindow::openPositionDialog()
{
    // On its own the settings file is made when it is first needed.
    QString error;
    // Made without a callsign: the log's own station keeps deciding until the user sets one.
    if (!m_model->family() && !UserSettings::ensureFile(m_model->settingsPath(), QString(), &error)) {
        platform().messageBox(error);
        return;
    }
    if (!m_positionDialog) {
        m_positionDialog = new PositionCorrectionDialog(this, *m_model);
        connect(m_positionDialog, &PositionCorrectionDialog::backToMain, this, [this] {
            show();
            raise();
            activateWindow();
        });
        connect(m_positionDialog, &PositionCorrectionDialog::unloaded, this, [this] { m_positionDialog = nullptr; });
        m_positionDialog->load();
    }
    m_positionDialog->show();
    m_positionDialog->raise();
    m_positionDialog->activateWindow();
    hide();
}

void MainWindow::printPositionTest()
{
    namespace T = PositionTestTexts;
    Platform& p = platform();
    ResetPrinter();
    const AppModel::Corrections read = readTestPrintCorrections();
    if (read.status == AppModel::Corrections::Status::NoFile)
        return;
    // A mark placed with some other value than the file holds would mislead
    // the measurement the page is printed for.
    if (read.status == AppModel::Corrections::Status::BadEntry) {
        p.messageBox(T::BadCorrection.arg(read.badEntry, m_model->settingsPath()), MainWindowTexts::TitleVizer);
        return;
    }

    PrinterObject& printer = p.printer();
    printer.clearError(); // a new job; an old failure has been reported by its own print
    DrawPositionTestPage(printer, m_model->verticalCorrection(), m_model->horizontalCorrection());
    const QString error = FinishTestPage(printer);
    if (!error.isEmpty())
        p.messageBox(T::PrintFailed.arg(error), MainWindowTexts::TitleVizer);
}

PositionCorrectionDialog* MainWindow::positionDialog() const
{
    return m_positionDialog;
}
