// The ruled-line test print of the main window.

#include "windows/Form1.h"
#include "windows/Form1Texts.h"
#include "platform/Module11.h"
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
    o.verticalCorrection = m_model->verticalCorrection();
    o.horizontalCorrection = m_model->horizontalCorrection();
    o.rowPitch = m_rowPitch;
    ::DrawSheetPage(platform().printer(), o);
}

AppModel::Corrections Form1::readTestPrintCorrections()
{
    const AppModel::Corrections read = m_model->readCorrections();
    if (read.status == AppModel::Corrections::Status::NoFile) {
        platform().messageBox(Form1Texts::EnvFileMissing, Form1Texts::TitleVizer);
        returnToMenu();
    }
    return read;
}

void Form1::test_keisen_Click()
{
    Platform& p = platform();
    const AppModel::Corrections read = readTestPrintCorrections();
    if (read.status == AppModel::Corrections::Status::NoFile)
        return;
    // Printing at a guessed position would waste a sheet of the form.
    if (read.status == AppModel::Corrections::Status::BadEntry) {
        p.messageBox(PrintTexts::BadCorrection.arg(read.badEntry), Form1Texts::TitleVizer);
        return;
    }

    Command1->setEnabled(false);
    Command2->setEnabled(false);
    m_rowPitch = RowPitch(kankakuset->isChecked());
    ResetPrinter();
    DrawSheetPage();
    const QString error = FinishTestPage(p.printer());
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    if (!error.isEmpty())
        p.messageBox(SheetTexts::PrintFailed + QLatin1Char('\n') + error, Form1Texts::TitleVizer);
}
