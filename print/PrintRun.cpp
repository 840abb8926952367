#include "app/EnvFile.h"
#include "app/Form1.h"
#include "app/Form1Texts.h"
#include "app/Module11.h"
#include "platform/Platform.h"
#include "platform/PrinterObject.h"
#include "print/PrintTexts.h"
#include "print/RowFormat.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kMincho = QStringLiteral("ＭＳ 明朝");

// The window gets its events this often during a run. Yielding before every
// field would cost more than the printing itself.
constexpr qint64 kYieldIntervalMs = 20;

class PrintRun {
public:
    explicit PrintRun(Form1& form)
        : f(form)
        , printer(platform().printer())
    {
    }

    void exec();

private:
    enum class Step { Go, End };

    Step PrintRecord(Record& record);
    Step endPage();
    bool stopSeen();
    RemarkItems remarkItems() const;
    void beginBusy();
    void endBusy();
    Step printerFailed();

    Form1& f;
    PrinterObject& printer;
    bool elog = false;
    int rowsPerPage = 0;
    int rowOnPage = 0;
    int pageNumber = 1;
    bool pageInRange = false;
    int firstPagePrinted = 0;       // the run's first page in the range
    qint64 documentsBefore = 0;     // the printer's count when the run began
    bool yieldNow = true;
    QElapsedTimer sinceYield;
    QFile workFile;
};

RemarkItems PrintRun::remarkItems() const
{
    RemarkItems r;
    r.Band = f.Band->isChecked();
    r.Mode = f.Mode->isChecked();
    r.Qra = f.Qra->isChecked();
    r.Qth = f.Qth->isChecked();
    r.Rmk1 = f.Rmk1->isChecked();
    r.Rmk2 = f.Rmk2->isChecked();
    r.Jcc = f.Jcc->isChecked();
    r.GL = f.GL->isChecked();
    r.kousinbangou = f.kousinbangou->isChecked();
    return r;
}

void PrintRun::beginBusy()
{
    f.Command1->setEnabled(false);
    // A test print in the middle of a run would end the page being printed.
    f.psition_set->setEnabled(false);
    f.test_keisen->setEnabled(false);
    f.setCursor(Qt::WaitCursor);
}

void PrintRun::endBusy()
{
    f.unsetCursor();
    f.psition_set->setEnabled(true);
    f.test_keisen->setEnabled(true);
    f.Command1->setEnabled(true);
}

// Lets the window work now and then; true when the user stopped the run.
bool PrintRun::stopSeen()
{
    if (!yieldNow && sinceYield.elapsed() < kYieldIntervalMs)
        return false;
    platform().doEvents();
    yieldNow = false;
    sinceYield.restart();
    return f.stopRequested;
}

PrintRun::Step PrintRun::printerFailed()
{
    printer.EndDoc(); // drops the unfinished page
    // Pages still on their way may fail too; the user must learn the first
    // page missing, not the one the failure was noticed on.
    printer.flush();
    const QString error = printer.errorString();
    int page = pageNumber;
    if (const qint64 lost = printer.firstLostDocument(); lost > documentsBefore && firstPagePrinted > 0)
        page = firstPagePrinted + int(lost - documentsBefore - 1);
    printer.clearError();
    ResetPrinter();
    printer.clearError();
    workFile.close();
    endBusy();
    platform().messageBox(PrintTexts::PrintFailed.arg(error).arg(page), Form1Texts::TitleRavo);
    return Step::End;
}

void PrintRun::exec()
{
    f.rowPitch = f.kankakuset->isChecked() ? 5.1f : 5.25f;

    if (f.Option1[Format80]->isChecked())
        rowsPerPage = 80;
    if (f.Option1[FormatListB]->isChecked())
        rowsPerPage = 160;
    if (f.Option1[Format40]->isChecked())
        rowsPerPage = 40;
    // Fixed for the run like the rows a page has: switching between paper and
    // file half-way would leave a page open or a log without its end.
    elog = f.Option1[FormatElog]->isChecked();

    if (remarkItems().checkedCount() >= 2) {
        platform().messageBox(Form1Texts::RemarksTooMany);
        return;
    }

    f.envFilePath = f.commandLine.mid(1);
    if (!FileExists(f.envFilePath)) {
        platform().messageBox(Form1Texts::EnvFileMissing, Form1Texts::TitleRavo);
        f.returnToMenu();
        return;
    }

    EnvValues env;
    env.verticalCorrection = f.verticalCorrection;
    env.horizontalCorrection = f.horizontalCorrection;
    const EnvReadResult read = ReadEnvCorrections(f.envFilePath, env);
    if (!read.opened) {
        platform().messageBox(Form1Texts::EnvFileMissing, Form1Texts::TitleRavo);
        f.returnToMenu();
        return;
    }
    // The sheet is meant to land on the pre-printed form; printing it somewhere
    // else would waste the pages, so the run waits for a good value.
    if (!read.badEntry.isEmpty()) {
        platform().messageBox(PrintTexts::BadCorrection.arg(read.badEntry), Form1Texts::TitleRavo);
        return;
    }
    f.verticalCorrection = env.verticalCorrection;
    f.horizontalCorrection = env.horizontalCorrection;

    beginBusy();
    // An earlier print's failure was told when it happened.
    printer.clearError();
    if (!elog)
        ResetPrinter();

    workFile.setFileName(f.workFilePath);
    if (!FileExists(f.workFilePath) || !workFile.open(QIODevice::ReadOnly)) {
        platform().messageBox(Form1Texts::ErrorNumber04 + QLatin1Char('\n') + QDir::toNativeSeparators(f.workFilePath));
        endBusy();
        f.returnToMenu();
        return;
    }

    f.stopRequested = false;
    rowOnPage = 0;
    pageNumber = 1;
    firstPagePrinted = 0;
    documentsBefore = printer.documentsEnded();
    yieldNow = true;
    sinceYield.start();

    RecordReader reader(&workFile);
    Record record;
    for (;;) {
        if (stopSeen())
            return;
        if (!reader.next(record))
            break;
        const QString& filter = f.bandFilter;
        if (filter.isEmpty() || record[WorkField::Band] == filter) {
            if (PrintRecord(record) == Step::End)
                return;
        }
    }

    const bool readFailed = reader.deviceError();
    workFile.close();
    if (!elog) {
        printer.EndDoc();
        if (printer.failed()) {
            printerFailed();
            return;
        }
        ResetPrinter();
        // The last pages may still be on their way; a failure is told here, not lost.
        if (!printer.flush()) {
            printerFailed();
            return;
        }
    } else {
        f.ElogFinish();
    }
    if (readFailed)
        platform().messageBox(PrintTexts::WorkFileUnreadable.arg(QDir::toNativeSeparators(f.workFilePath)));
    endBusy();
    f.returnToMenu();
}

PrintRun::Step PrintRun::PrintRecord(Record& record)
{
    if (elog) {
        if (f.ElogWriteRecord(record))
            return Step::Go;
        // The writer has told the user; the window stays for another try.
        workFile.close();
        endBusy();
        return Step::End;
    }

    ++rowOnPage;
    if (rowOnPage == 1)
        f.Panel3d3->setText(QString::number(pageNumber));

    const double start = PageBoxValue(f.Text1->text());
    const double end = PageBoxValue(f.Text2->text());
    if (start > pageNumber || end < pageNumber) {
        if (end < pageNumber) {
            workFile.close();
            // Only an end page lowered half-way through a page leaves one open.
            if (printer.documentOpen())
                ResetPrinter();
            if (!printer.flush())
                return printerFailed();
            f.returnToMenu();
            return Step::End;
        }
        pageInRange = false;
        return endPage();
    }
    pageInRange = true;
    if (firstPagePrinted == 0)
        firstPagePrinted = pageNumber;

    RowPlacement place;
    place.rowsPerPage = rowsPerPage;
    place.format40 = f.Option1[Format40]->isChecked();
    place.rowPitch = f.rowPitch;
    place.verticalCorrection = f.verticalCorrection;
    place.horizontalCorrection = f.horizontalCorrection;

    printer.ScaleMode = 6;
    printer.FontName = kMincho;
    if (rowOnPage == 1) {
        if (f.Check1->isChecked())
            f.DrawSheetPage();
        printer.ScaleMode = 6;
        printer.FontName = kMincho;
        PageTexts page;
        page.ownCallsign = f.ownCallsign;
        page.bandFilter = f.bandFilter;
        page.commonMode = f.commonMode;
        page.pageNumber = pageNumber;
        page.pageCount = f.pageCount;
        PrintPageHeader(printer, place, page);
    }
    printer.FontSize = 10;
    PrintRow(printer, place, rowOnPage, record, remarkItems());
    if (printer.failed())
        return printerFailed();
    return endPage();
}

PrintRun::Step PrintRun::endPage()
{
    if (rowOnPage != rowsPerPage)
        return Step::Go;
    rowOnPage = 0;
    if (pageInRange) {
        printer.EndDoc();
        if (printer.failed())
            return printerFailed();
        ResetPrinter();
        yieldNow = true; // a finished page is a good moment to look at the window
    }
    ++pageNumber;
    return Step::Go;
}

} // namespace

void Form1::Command1_Click()
{
    PrintRun run(*this);
    run.exec();
}
