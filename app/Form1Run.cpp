// The main window as the print run sees it: the family's work file, the
// environment file named on the command line, and the way back to the menu;
// or, on its own, the log the user opened and the user's settings. The same
// run makes the preview's pages and the PDF file.

#include "app/ContactProvider.h"
#include "app/EnvFile.h"
#include "app/Form1.h"
#include "app/Form1Texts.h"
#include "app/Module11.h"
#include "app/UserSettings.h"
#include "elog/Module2.h"
#include "logread/ContactSource.h"
#include "platform/Ansi.h"
#include "platform/PageMarks.h"
#include "platform/PdfDocumentPrinter.h"
#include "platform/Platform.h"
#include "platform/RecordingPrinter.h"
#include "preview/PreviewWindow.h"
#include "print/PrintRun.h"
#include "print/PrintTexts.h"
#include "print/RowFormat.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

namespace {

class Form1RunHost : public PrintRunHost {
public:
    enum class Purpose {
        Print,     // 印刷開始: the family's run ends in the menu program
        Save,      // every page into one PDF file; the program stays
        Preview,   // one page for the preview window, nothing else touched
    };

    Form1RunHost(Form1& form, Purpose purpose = Purpose::Print, int page = 0)
        : f(form)
        , m_purpose(purpose)
        , m_page(page)
    {
    }

    // The preview's electronic log goes here instead of Log/JARL.txt.
    std::unique_ptr<Module2> previewLog;

    RunChoices runChoices() const override
    {
        RunChoices c = f.runChoices();
        if (m_purpose == Purpose::Preview && m_page > 0)
            c.startPage = c.endPage = QString::number(m_page);
        return c;
    }
    QString bandFilter() const override { return f.bandFilter; }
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
            if (m_purpose == Purpose::Print)
                f.returnToMenu();
            return false;
        }
        if (!takeCorrections(read, env))
            return false;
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
            if (m_purpose == Purpose::Print)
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
    // A page of the preview is drawn while the preview waits for it.
    void yieldToWindow() override
    {
        if (m_purpose != Purpose::Preview)
            platform().doEvents();
    }
    bool stopAsked() const override { return m_purpose != Purpose::Preview && f.stopRequested; }
    void showPage(int page) override
    {
        if (m_purpose != Purpose::Preview)
            f.Panel3d3->setText(QString::number(page));
    }

    void setBusy(bool busy) override
    {
        if (m_purpose == Purpose::Preview)
            return;
        f.updatePreviewActions(busy);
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

    bool elogWrite(const Record& record) override
    {
        if (previewLog)
            return previewLog->ElogWriteRecord(record);
        return f.ElogWriteRecord(record);
    }
    void elogFinish() override
    {
        if (previewLog)
            previewLog->ElogFinish();
        else
            f.ElogFinish();
    }
    void runFinished() override
    {
        // On its own the window stays for the next list; a preview or a
        // PDF file is no print run.
        if (!f.standalone && m_purpose == Purpose::Print)
            f.returnToMenu();
    }

private:
    // A good reading becomes the corrections of the run; a bad entry stops it.
    bool takeCorrections(const EnvReadResult& read, const EnvValues& env)
    {
        // The sheet is meant to land on the pre-printed form; printing it somewhere
        // else would waste the pages, so the run waits for a good value.
        if (!read.badEntry.isEmpty()) {
            platform().messageBox(PrintTexts::BadCorrection.arg(read.badEntry), Form1Texts::TitleRavo);
            return false;
        }
        f.verticalCorrection = env.verticalCorrection;
        f.horizontalCorrection = env.horizontalCorrection;
        return true;
    }

    bool beginStandaloneRun(float& vertical, float& horizontal)
    {
        // Nothing to list: say so before asking for anything.
        if (!f.contactProvider || !f.contactProvider->logOpen()) {
            platform().messageBox(Form1Texts::NoLogOpen);
            return false;
        }
        // Until the user saves a correction, there is none.
        QString savedCallsign;
        if (!f.settingsNotYetMade()) {
            EnvValues env;
            env.verticalCorrection = f.verticalCorrection;
            env.horizontalCorrection = f.horizontalCorrection;
            const EnvReadResult read = ReadEnvStartup(f.settingsPath(), env);
            savedCallsign = env.ownCallsign.trimmed();
            if (!takeCorrections(read, env))
                return false;
        }
        vertical = f.verticalCorrection;
        horizontal = f.horizontalCorrection;
        // The user's own setting first, then the station the log was made by.
        f.ownCallsign = f.callsignOption.isEmpty() ? savedCallsign : f.callsignOption;
        if (f.ownCallsign.isEmpty() && f.contactProvider)
            f.ownCallsign = f.contactProvider->logCallsign();
        if (f.ownCallsign.isEmpty() && !f.callsignAsked)
            askCallsign();
        return true;
    }

    // Asked once: the answer is kept in the user's settings file.
    void askCallsign()
    {
        f.callsignAsked = true;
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
    Purpose m_purpose;
    int m_page;
};

// Keeps the marks of the page the run ended last.
class CapturePrinter : public MarkPrinter {
public:
    PageMarks marks;
    int pages = 0;

protected:
    bool pageEnded(PageMarks&& page) override
    {
        marks = std::move(page);
        ++pages;
        return true;
    }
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
    c.fitToColumns = standalone;
    return c;
}

void Form1::Command1_Click()
{
    Form1RunHost host(*this);
    PrintRun run(host, platform().printer());
    run.exec();
}

void Form1::updatePreviewActions(bool busy)
{
    print_preview->setEnabled(!busy);
    pdf_save->setEnabled(!busy && selectedFormat() != FormatElog);
}

void Form1::print_preview_Click()
{
    const RunChoices choices = runChoices();
    if (choices.format == FormatElog) {
        // The log as it would be written, from a copy in a folder of its own.
        QTemporaryDir scratch;
        Form1RunHost host(*this, Form1RunHost::Purpose::Preview);
        const QString path = scratch.filePath(QStringLiteral("JARL.txt"));
        host.previewLog = std::make_unique<Module2>(Module2::LogFile{path}, ownCallsign,
                                                    [this] { return runChoices().remarks; });
        RecordingPrinter unused;
        PrintRun run(host, unused);
        if (run.exec() != PrintRun::Result::Done)
            return;
        QFile file(path);
        const QString text = file.open(QIODevice::ReadOnly) ? fromAnsi(file.readAll()) : QString();
        PreviewWindow window(text, Command1->text(), this);
        platform().showModal(window);
        if (window.printRequested())
            Command1_Click();
        return;
    }

    const int first = std::max(1, int(std::ceil(PageBoxValue(choices.startPage))));
    const int last = std::min(pageCount, int(std::floor(PageBoxValue(choices.endPage))));
    if (last < first) {
        platform().messageBox(Form1Texts::NoPagesToShow.arg(choices.startPage, choices.endPage).arg(pageCount));
        return;
    }
    bool refused = false;
    auto render = [this, &refused](int page) {
        CapturePrinter capture;
        Form1RunHost host(*this, Form1RunHost::Purpose::Preview, page);
        PrintRun run(host, capture);
        if (run.exec() != PrintRun::Result::Done)
            refused = true;
        return capture.marks;
    };
    // The first page tells whether the run would print at all (its messages were shown).
    PageMarks firstPage = render(first);
    if (refused)
        return;
    PreviewWindow window(render, first, last, pageCount, this);
    window.setPage(first, std::move(firstPage));
    platform().showModal(window);
    if (window.printRequested())
        Command1_Click();
}

void Form1::pdf_save_Click()
{
    const RunChoices choices = runChoices();
    if (choices.format == FormatElog)
        return;
    QString callsign = callsignOption;
    if (callsign.isEmpty())
        callsign = ownCallsign;
    if (callsign.isEmpty() && contactProvider)
        callsign = contactProvider->logCallsign();
    const QString name = (callsign.isEmpty() ? QString() : callsign + QLatin1Char('-')) + FormatName(choices.format) + QStringLiteral(".pdf");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = platform().askSaveFile(Form1Texts::SavePdfTitle, QDir(folder).filePath(name), Form1Texts::SavePdfFilter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    PdfDocumentPrinter pdf(path, QStringLiteral("%1 %2").arg(callsign, FormatName(choices.format)).trimmed());
    Form1RunHost host(*this, Form1RunHost::Purpose::Save);
    PrintRun run(host, pdf);
    if (run.exec() != PrintRun::Result::Done) {
        pdf.discard();
        return;
    }
    if (!pdf.finish()) {
        platform().messageBox(Form1Texts::PdfNotSaved.arg(QDir::toNativeSeparators(path), pdf.errorString()));
        return;
    }
    platform().messageBox(Form1Texts::PdfSaved.arg(QDir::toNativeSeparators(path)).arg(pdf.pagesWritten()));
}
