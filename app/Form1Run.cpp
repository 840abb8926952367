// The main window as the print run sees it: the family's work file, the
// environment file named on the command line, and the way back to the menu.

#include "app/ContactProvider.h"
#include "app/EnvFile.h"
#include "app/Form1.h"
#include "app/Form1Texts.h"
#include "app/Module11.h"
#include "app/UserSettings.h"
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
        if (f.standalone)
            return beginStandaloneRun(vertical, horizontal);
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
        if (f.standalone) {
            std::unique_ptr<ContactSource> source;
            if (f.contactProvider)
                source = f.contactProvider->openContacts(f.bandFilter);
            if (!source)
                platform().messageBox(Form1Texts::NoLogOpen);
            return source;
        }
        std::unique_ptr<ContactSource> source;
        if (FileExists(f.workFilePath))
            source = WorkFileSource::open(f.workFilePath);
        if (!source) {
            platform().messageBox(Form1Texts::ErrorNumber04 + QLatin1Char('\n') + QDir::toNativeSeparators(f.workFilePath));
            f.returnToMenu();
        }
        return source;
    }

    QString contactsName() const override
    {
        if (f.standalone)
            return f.contactProvider ? f.contactProvider->contactsName() : QString();
        return QDir::toNativeSeparators(f.workFilePath);
    }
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
        if (f.runBusy)
            f.runBusy(busy);
    }

    bool elogWrite(const Record& record) override { return f.ElogWriteRecord(record); }
    void elogFinish() override { f.ElogFinish(); }
    void runFinished() override
    {
        // On its own the window stays for the next list.
        if (!f.standalone)
            f.returnToMenu();
    }

private:
    bool beginStandaloneRun(float& vertical, float& horizontal)
    {
        // Until the user saves a correction, there is none.
        QString savedCallsign;
        if (!f.settingsNotYetMade()) {
            EnvValues env;
            env.verticalCorrection = f.verticalCorrection;
            env.horizontalCorrection = f.horizontalCorrection;
            const EnvReadResult read = ReadEnvStartup(f.settingsPath(), env);
            savedCallsign = env.ownCallsign.trimmed();
            if (!read.badEntry.isEmpty()) {
                platform().messageBox(PrintTexts::BadCorrection.arg(read.badEntry), Form1Texts::TitleRavo);
                return false;
            }
            f.verticalCorrection = env.verticalCorrection;
            f.horizontalCorrection = env.horizontalCorrection;
        }
        vertical = f.verticalCorrection;
        horizontal = f.horizontalCorrection;
        // The user's own setting first, then the station the log was made by.
        f.ownCallsign = f.callsignOption.isEmpty() ? savedCallsign : f.callsignOption;
        if (f.ownCallsign.isEmpty() && f.contactProvider)
            f.ownCallsign = f.contactProvider->logCallsign();
        if (f.ownCallsign.isEmpty())
            askCallsign();
        return true;
    }

    // Asked once: the answer is kept in the user's settings file.
    void askCallsign()
    {
        bool ok = false;
        const QString call = platform().askText(Form1Texts::AskCallsignTitle, Form1Texts::AskCallsign, QString(), &ok).trimmed();
        if (!ok || call.isEmpty())
            return;
        f.ownCallsign = call;
        QString error;
        if (!UserSettings::saveCallsign(f.settingsPath(), call, &error))
            platform().messageBox(error);
    }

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
