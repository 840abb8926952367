// The main window as the print run sees it: the family's work file, the
// environment file named on the command line, and the way back to the menu;
// or, on its own, the log the user opened and the user's settings. The same
// run makes the preview's pages and the PDF file.

#include "records/EnvFile.h"
#include "ui/MainWindow.h"
#include "ui/ApplicantCallsign.h"
#include "ui/MainWindowTexts.h"
#include "records/UserSettings.h"
#include "elog/ElogWriter.h"
#include "records/ContactSource.h"
#include "platform/Ansi.h"
#include "platform/PageMarks.h"
#include "platform/PdfDocumentPrinter.h"
#include "platform/Platform.h"
#include "platform/RecordingPrinter.h"
#include "ui/PreviewWindow.h"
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

class MainWindow::RunHost : public PrintRunHost {
public:
    enum class Purpose {
        Print,     // 印刷開始: the family's run ends in the menu program
        Save,      // every page into one PDF file; the program stays
        Preview,   // one page for the preview window, nothing else touched
    };

    RunHost(MainWindow& form, Purpose purpose = Purpose::Print, int page = 0)
        : f(form)
        , m(form.model())
        , m_purpose(purpose)
        , m_page(page)
    {
    }

    // The preview's electronic log goes here instead of Log/JARL.txt.
    std::unique_ptr<ElogWriter> previewLog;

    RunChoices runChoices() const override
    {
        RunChoices c = f.runChoices();
        if (m_purpose == Purpose::Preview && m_page > 0)
            c.startPage = c.endPage = QString::number(m_page);
        return c;
    }
    QString bandFilter() const override { return f.m_bandFilter; }
    QString applicantCallsign() const override { return m.applicantCallsign(); }
    QString sharedMode() const override { return m.scan().commonMode; }
    int pagesInRun() const override { return f.m_pageCount; }

    bool beginRun(float& vertical, float& horizontal) override
    {
        f.m_rowPitch = RowPitch(f.narrowRowsAction->isChecked());
        // Nothing to list: say so before asking for anything.
        if (!m.family() && !m.logOpen()) {
            platform().messageBox(MainWindowTexts::NoLogOpen);
            return false;
        }
        const AppModel::Corrections read = m.readCorrections();
        if (read.status == AppModel::Corrections::Status::NoFile) {
            platform().messageBox(MainWindowTexts::EnvFileMissing, MainWindowTexts::TitleRavo);
            if (m_purpose == Purpose::Print)
                f.returnToMenu();
            return false;
        }
        // The sheet is meant to land on the pre-printed form; printing it somewhere
        // else would waste the pages, so the run waits for a good value.
        if (read.status == AppModel::Corrections::Status::BadEntry) {
            platform().messageBox(PrintTexts::BadCorrection.arg(read.badEntry), MainWindowTexts::TitleRavo);
            return false;
        }
        vertical = m.verticalCorrection();
        horizontal = m.horizontalCorrection();
        AskApplicantCallsign(m);
        return true;
    }

    std::unique_ptr<ContactSource> openContacts() override
    {
        std::unique_ptr<ContactSource> source = m.openContacts(f.m_bandFilter);
        if (source)
            return source;
        if (!m.family()) {
            platform().messageBox(MainWindowTexts::NoLogOpen);
            return source;
        }
        platform().messageBox(MainWindowTexts::ErrorNumber04 + QLatin1Char('\n') + QDir::toNativeSeparators(m.workFilePath()));
        if (m_purpose == Purpose::Print)
            f.returnToMenu();
        return source;
    }

    QString contactsName() const override { return m.contactsName(); }
    // A page of the preview is drawn while the preview waits for it.
    void yieldToWindow() override
    {
        if (m_purpose != Purpose::Preview)
            platform().doEvents();
    }
    bool stopAsked() const override { return m_purpose != Purpose::Preview && f.m_stopRequested; }
    void showPage(int page) override
    {
        if (m_purpose != Purpose::Preview)
            f.pageCounter->setText(QString::number(page));
    }

    void setBusy(bool busy) override
    {
        if (m_purpose != Purpose::Preview)
            f.setRunBusy(busy);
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
        if (m.family() && m_purpose == Purpose::Print)
            f.returnToMenu();
    }

private:
    MainWindow& f;
    AppModel& m;
    Purpose m_purpose;
    int m_page;
};

namespace {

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

RunChoices MainWindow::runChoices() const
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
    c.remarks.contactNumber = contactNumber->isChecked();
    c.startPage = startPageEdit->text();
    c.endPage = endPageEdit->text();
    c.rules = rulesCheck->isChecked();
    c.certificationOff = noCertificationCheck->isChecked();
    c.narrowPitch = narrowRowsAction->isChecked();
    c.bandFilter = m_bandFilter;
    // Texts of other loggers may be longer than their column; the family's are not.
    c.fitToColumns = !m_model->family();
    return c;
}

void MainWindow::startPrint()
{
    RunHost host(*this);
    PrintRun run(host, platform().printer());
    if (run.exec() == PrintRun::Result::Done && !m_model->family() && selectedFormat() != FormatElog)
        emit listPrinted();
}

void MainWindow::setRunBusy(bool busy)
{
    updatePreviewActions(busy);
    startButton->setEnabled(!busy);
    // A test print in the middle of a run would end the page being printed.
    positionTestAction->setEnabled(!busy);
    ruledTestAction->setEnabled(!busy);
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    emit runBusy(busy);
}

void MainWindow::updatePreviewActions(bool busy)
{
    previewAction->setEnabled(!busy);
    savePdfAction->setEnabled(!busy && selectedFormat() != FormatElog);
    updateSummaryAction(busy);
}

void MainWindow::showPreview()
{
    const RunChoices choices = runChoices();
    if (choices.format == FormatElog) {
        // The log as it would be written, from a copy in a folder of its own.
        QTemporaryDir scratch;
        RunHost host(*this, RunHost::Purpose::Preview);
        const QString path = scratch.filePath(QStringLiteral("JARL.txt"));
        host.previewLog = std::make_unique<ElogWriter>(ElogWriter::LogFile{path}, m_model->applicantCallsign(),
                                                    [this] { return runChoices().remarks; });
        RecordingPrinter unused;
        PrintRun run(host, unused);
        if (run.exec() != PrintRun::Result::Done)
            return;
        QFile file(path);
        const QString text = file.open(QIODevice::ReadOnly) ? fromAnsi(file.readAll()) : QString();
        PreviewWindow window(text, startButton->text(), this);
        platform().showModal(window);
        if (window.printRequested())
            startPrint();
        return;
    }

    const int first = std::max(1, int(std::ceil(PageBoxValue(choices.startPage))));
    const int last = std::min(m_pageCount, int(std::floor(PageBoxValue(choices.endPage))));
    if (last < first) {
        platform().messageBox(MainWindowTexts::NoPagesToShow.arg(choices.startPage, choices.endPage).arg(m_pageCount));
        return;
    }
    bool refused = false;
    auto render = [this, &refused](int page) {
        CapturePrinter capture;
        RunHost host(*this, RunHost::Purpose::Preview, page);
        PrintRun run(host, capture);
        if (run.exec() != PrintRun::Result::Done)
            refused = true;
        return capture.marks;
    };
    // The first page tells whether the run would print at all (its messages were shown).
    PageMarks firstPage = render(first);
    if (refused)
        return;
    PreviewWindow window(render, first, last, m_pageCount, this);
    window.setPage(first, std::move(firstPage));
    platform().showModal(window);
    if (window.printRequested())
        startPrint();
}

void MainWindow::savePdf()
{
    const RunChoices choices = runChoices();
    if (choices.format == FormatElog)
        return;
    // The name and title follow the log open now and the settings as saved.
    m_model->readStartupSettings();
    const QString name = m_model->pdfFileName(choices.format);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = platform().askSaveFile(MainWindowTexts::SavePdfTitle, QDir(folder).filePath(name), MainWindowTexts::SavePdfFilter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    PdfDocumentPrinter pdf(path, m_model->pdfTitle(choices.format));
    RunHost host(*this, RunHost::Purpose::Save);
    PrintRun run(host, pdf);
    if (run.exec() != PrintRun::Result::Done) {
        pdf.discard();
        return;
    }
    if (!pdf.finish()) {
        platform().messageBox(MainWindowTexts::PdfNotSaved.arg(QDir::toNativeSeparators(path), pdf.errorString()));
        return;
    }
    platform().messageBox(MainWindowTexts::PdfSaved.arg(QDir::toNativeSeparators(path)).arg(pdf.pagesWritten()));
    emit listPrinted();
}
