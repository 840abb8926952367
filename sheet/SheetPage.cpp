#include "app/EnvFile.h"
#include "app/Form1.h"
#include "app/Form1Texts.h"
#include "app/Module11.h"
#include "platform/Platform.h"
#include "platform/PrinterObject.h"
#include "print/PrintTexts.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

void Form1::DrawSheetPage()
{
    SheetOptions o;
    o.format = selectedFormat();
    o.certificationOff = Check3d1->isChecked();
    o.verticalCorrection = verticalCorrection;
    o.horizontalCorrection = horizontalCorrection;
    o.rowPitch = rowPitch;
    ::DrawSheetPage(platform().printer(), o);
}

void Form1::test_keisen_Click()
{
    Platform& p = platform();
    const QString path = settingsPath();
    // On its own, before anything was saved, no correction applies.
    const bool nothingSaved = settingsNotYetMade();
    EnvValues env;
    env.verticalCorrection = nothingSaved ? 0.0f : verticalCorrection;
    env.horizontalCorrection = nothingSaved ? 0.0f : horizontalCorrection;
    const EnvReadResult read = nothingSaved ? EnvReadResult{true, {}}
                             : FileExists(path) ? ReadEnvCorrections(path, env) : EnvReadResult{};
    if (!read.opened) {
        p.messageBox(Form1Texts::EnvFileMissing, Form1Texts::TitleVizer);
        returnToMenu();
        return;
    }
    // Printing at a guessed position would waste a sheet of the form.
    if (!read.badEntry.isEmpty()) {
        p.messageBox(PrintTexts::BadCorrection.arg(read.badEntry), Form1Texts::TitleVizer);
        return;
    }
    verticalCorrection = env.verticalCorrection;
    horizontalCorrection = env.horizontalCorrection;

    Command1->setEnabled(false);
    Command2->setEnabled(false);
    rowPitch = kankakuset->isChecked() ? 5.1f : 5.25f;
    ResetPrinter();
    DrawSheetPage();
    const QString error = FinishTestPage(p.printer());
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    if (!error.isEmpty())
        p.messageBox(SheetTexts::PrintFailed + QLatin1Char('\n') + error, Form1Texts::TitleVizer);
}
