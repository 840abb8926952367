#include "app/EnvFile.h"
#include "app/Form1.h"
#include "app/Form1Texts.h"
#include "app/Module11.h"
#include "app/UserSettings.h"
#include "calibration/Form2.h"
#include "calibration/Form2Texts.h"
#include "calibration/PositionTestPage.h"
#include "platform/Platform.h"
#include "platform/PrinterObject.h"

void Form1::p_p_Click()
{
    // On its own the settings file is made when it is first needed.
    QString error;
    // Made without a callsign: the log's own station keeps deciding until the user sets one.
    if (standalone && !UserSettings::ensureFile(envFilePath, QString(), &error)) {
        platform().messageBox(error);
        return;
    }
    if (!form2) {
        form2 = new Form2(this);
        form2->Form_Load();
    }
    form2->show();
    form2->raise();
    form2->activateWindow();
    hide();
}

void Form1::psition_set_Click()
{
    namespace T = PositionTestTexts;
    Platform& p = platform();
    const QString path = settingsPath();

    ResetPrinter();
    // On its own, before anything was saved, no correction applies.
    const bool nothingSaved = settingsNotYetMade();
    if (!nothingSaved && !FileExists(path)) {
        p.messageBox(Form1Texts::EnvFileMissing, Form1Texts::TitleVizer);
        returnToMenu();
        return;
    }

    EnvValues env;
    env.verticalCorrection = nothingSaved ? 0.0f : verticalCorrection;
    env.horizontalCorrection = nothingSaved ? 0.0f : horizontalCorrection;
    const EnvReadResult read = nothingSaved ? EnvReadResult{true, {}} : ReadEnvCorrections(path, env);
    verticalCorrection = env.verticalCorrection;
    horizontalCorrection = env.horizontalCorrection;
    if (!read.opened) {
        p.messageBox(Form1Texts::EnvFileMissing, Form1Texts::TitleVizer);
        returnToMenu();
        return;
    }
    // A mark placed with some other value than the file holds would mislead
    // the measurement the page is printed for.
    if (!read.badEntry.isEmpty()) {
        p.messageBox(T::BadCorrection.arg(read.badEntry, path), Form1Texts::TitleVizer);
        return;
    }

    PrinterObject& printer = p.printer();
    printer.clearError(); // a new job; an old failure has been reported by its own print
    DrawPositionTestPage(printer, verticalCorrection, horizontalCorrection);
    const QString error = FinishTestPage(printer);
    if (!error.isEmpty())
        p.messageBox(T::PrintFailed.arg(error), Form1Texts::TitleVizer);
}
