#include "records/EnvFile.h"
#include "windows/Form1.h"
#include "windows/Form1Texts.h"
#include "platform/Module11.h"
#include "records/UserSettings.h"
#include "windows/Form2.h"
#include "windows/Form2Texts.h"
#include "calibration/PositionTestPage.h"
#include "platform/Platform.h"
#include "platform/PrinterObject.h"

void Form1::p_p_Click()
{
    // On its own the settings file is made when it is first needed.
    QString error;
    // Made without a callsign: the log's own station keeps deciding until the user sets one.
    if (!m_model->family() && !UserSettings::ensureFile(m_model->settingsPath(), QString(), &error)) {
        platform().messageBox(error);
        return;
    }
    if (!m_form2) {
        m_form2 = new Form2(this, *m_model);
        connect(m_form2, &Form2::backToMain, this, [this] {
            show();
            raise();
            activateWindow();
        });
        connect(m_form2, &Form2::unloaded, this, [this] { m_form2 = nullptr; });
        m_form2->Form_Load();
    }
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
    hide();
}

void Form1::psition_set_Click()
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
        p.messageBox(T::BadCorrection.arg(read.badEntry, m_model->settingsPath()), Form1Texts::TitleVizer);
        return;
    }

    PrinterObject& printer = p.printer();
    printer.clearError(); // a new job; an old failure has been reported by its own print
    DrawPositionTestPage(printer, m_model->verticalCorrection(), m_model->horizontalCorrection());
    const QString error = FinishTestPage(printer);
    if (!error.isEmpty())
        p.messageBox(T::PrintFailed.arg(error), Form1Texts::TitleVizer);
}

Form2* Form1::form2() const
{
    return m_form2;
}
