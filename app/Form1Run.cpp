// The main window as the print run sees it: the family's work file, the
// environment file named on the command line, and the way back to the menu.

#include "app/EnvFile.h"
#include "app/Form1.h"
#include "app/Form1Texts.h"
#include "app/Module11.h"
#include "logread/ContactSource.h"
#include "platform/Platform.h"
#include "print/PrintRun.h"
#include "print/PrintTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class Form1RunHost : public PrintRunHost {
public:
    explicit Form1RunHost(Form1& form)
        : f(form)
    {
    }

    RunChoices runChoices() const override { return f.runChoices(); }
    QString applicantCallsign() const override { return f.ownCallsign; }
    QString sharedMode() const override { return f.commonMode; }
    int pagesInRun() const override { return f.pageCount; }

    bool beginRun(float& vertical, float& horizontal) override
    {
        f.rowPitch = f.kankakuset->isChecked() ? 5.1f : 5.25f;
        f.envFilePath = f.commandLine.mid(1);
        EnvValues env;
        env.verticalCorrection = f.verticalCorrection;
        env.horizontalCorrection = f.horizontalCorrection;
        const EnvReadResult read = FileExists(f.envFilePath) ? ReadEnvCorrections(f.envFilePath, env) : EnvReadResult{};
        if (!read.opened) {
            platform().messageBox(Form1Texts::EnvFileMissing, Form1Texts::TitleRavo);
            f.returnToMenu();
            return false;
        }
        // The sheet is meant to land on the pre-printed form; printing it somewhere
        // else would waste the pages, so the run waits for a good value.
        if (!read.badEntry.isEmpty()) {
            platform().messageBox(PrintTexts::BadCorrection.arg(read.badEntry), Form1Texts::TitleRavo);
            return false;
        }
        f.verticalCorrection = env.verticalCorrection;
        f.horizontalCorrection = env.horizontalCorrection;
        vertical = f.verticalCorrection;
        horizontal = f.horizontalCorrection;
        return true;
    }

    std::unique_ptr<ContactSource> openContacts() override
    {
        std::unique_ptr<ContactSource> source;
        if (FileExists(f.workFilePath))
            source = WorkFileSource::open(f.workFilePath);
        if (!source) {
            platform().messageBox(Form1Texts::ErrorNumber04 + QLatin1Char('\n') + QDir::toNativeSeparators(f.workFilePath));
            f.returnToMenu();
        }
        return source;
    }

    QString contactsName() const override { return QDir::toNativeSeparators(f.workFilePath); }
    void yieldToWindow() override { platform().doEvents(); }
    bool stopAsked() const override { return f.stopRequested; }
    void showPage(int page) override { f.Panel3d3->setText(QString::number(page)); }

    void setBusy(bool busy) override
    {
        f.Command1->setEnabled(!busy);
        // A test print in the middle of a run would end the page being printed.
        f.psition_set->setEnabled(!busy);
        f.test_keisen->setEnabled(!busy);
        if (busy)
            f.setCursor(Qt::WaitCursor);
        else
            f.unsetCursor();
    }

    bool elogWrite(const Record& record) override { return f.ElogWriteRecord(record); }
    void elogFinish() override { f.ElogFinish(); }
    void runFinished() override { f.returnToMenu(); }

private:
    Form1& f;
};

} // namespace

RunChoices Form1::runChoices() const
{
    RunChoices c;
    c.format = selectedFormat();
    c.remarks.Band = Band->isChecked();
    c.remarks.Mode = Mode->isChecked();
    c.remarks.Qra = Qra->isChecked();
    c.remarks.Qth = Qth->isChecked();
    c.remarks.Rmk1 = Rmk1->isChecked();
    c.remarks.Rmk2 = Rmk2->isChecked();
    c.remarks.Jcc = Jcc->isChecked();
    c.remarks.GL = GL->isChecked();
    c.remarks.kousinbangou = kousinbangou->isChecked();
    c.startPage = Text1->text();
    c.endPage = Text2->text();
    c.rules = Check1->isChecked();
    c.certificationOff = Check3d1->isChecked();
    c.narrowPitch = kankakuset->isChecked();
    c.bandFilter = bandFilter;
    return c;
}

void Form1::Command1_Click()
{
    Form1RunHost host(*this);
    PrintRun run(host, platform().printer());
    run.exec();
}
