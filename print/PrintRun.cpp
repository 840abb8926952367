#include "print/PrintRun.h"

#include "platform/PrinterReset.h"
#include "records/ContactSource.h"
#include "platform/Platform.h"
#include "platform/PrinterObject.h"
#include "print/PrintTexts.h"
#include "print/RowFormat.h"
#include "sheet/SheetLayout.h"

#include <QDir>

namespace {

const QString kMincho = QStringLiteral("ＭＳ 明朝");

// The window gets its events this often during a run. Yielding before every
// field would cost more than the printing itself.
constexpr qint64 kYieldIntervalMs = 20;

} // namespace

PrintRun::PrintRun(PrintRunHost& h, PrinterObject& p)
    : host(h)
    , printer(p)
{
}

PrintRun::~PrintRun() = default;

void PrintRun::finishBusy()
{
    contacts.reset();
    host.setBusy(false);
}

// Lets the window work now and then; true when the user stopped the run.
bool PrintRun::stopSeen()
{
    if (!yieldNow && sinceYield.elapsed() < kYieldIntervalMs)
        return false;
    host.yieldToWindow();
    yieldNow = false;
    sinceYield.restart();
    return host.stopAsked();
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
    ResetPrinter(printer);
    printer.clearError();
    finishBusy();
    platform().messageBox(PrintTexts::PrintFailed.arg(error).arg(page), PrintTexts::TitleRavo);
    result = Result::Failed;
    return Step::End;
}

PrintRun::Result PrintRun::exec()
{
    const RunChoices choices = host.runChoices();
    rowPitch = choices.rowPitch();
    // Fixed for the run like the rows a page has: switching between paper and
    // file half-way would leave a page open or a log without its end.
    elog = choices.format == FormatElog;
    rowsPerPage = elog ? 0 : choices.rowsPerPage();

    if (choices.remarks.checkedCount() >= 2) {
        platform().messageBox(PrintTexts::RemarksTooMany);
        return Result::Refused;
    }
    if (!host.beginRun(verticalCorrection, horizontalCorrection))
        return Result::Refused;

    host.setBusy(true);
    // An earlier print's failure was told when it happened.
    printer.clearError();
    if (!elog)
        ResetPrinter(printer);

    contacts = host.openContacts();
    if (!contacts) {
        host.setBusy(false);
        return Result::Failed;
    }

    rowOnPage = 0;
    pageNumber = 1;
    firstPagePrinted = 0;
    documentsBefore = printer.documentsEnded();
    yieldNow = true;
    sinceYield.start();

    Record record;
    for (;;) {
        if (stopSeen())
            return Result::Stopped;
        if (!contacts->next(record))
            break;
        // Read for every contact: the window's boxes stay live during a run.
        const QString filter = host.bandFilter();
        if (filter.isEmpty() || record[WorkField::Band] == filter) {
            if (PrintRecord(record) == Step::End)
                return result;
        }
    }

    const bool readFailed = contacts->readFailed();
    contacts.reset();
    if (!elog) {
        printer.EndDoc();
        if (printer.failed()) {
            printerFailed();
            return result;
        }
        ResetPrinter(printer);
        // The last pages may still be on their way; a failure is told here, not lost.
        if (!printer.flush()) {
            printerFailed();
            return result;
        }
    } else {
        host.elogFinish();
    }
    if (readFailed) {
        platform().messageBox(PrintTexts::WorkFileUnreadable.arg(host.contactsName()));
        result = Result::Failed;
    }
    host.setBusy(false);
    host.runFinished();
    return result;
}

PrintRun::Step PrintRun::PrintRecord(Record& record)
{
    if (elog) {
        if (host.elogWrite(record))
            return Step::Go;
        // The writer has told the user; the window stays for another try.
        finishBusy();
        result = Result::Failed;
        return Step::End;
    }

    ++rowOnPage;
    if (rowOnPage == 1)
        host.showPage(pageNumber);

    const RunChoices choices = host.runChoices();
    const double start = PageBoxValue(choices.startPage);
    const double end = PageBoxValue(choices.endPage);
    if (start > pageNumber || end < pageNumber) {
        if (end < pageNumber) {
            contacts.reset();
            // Only an end page lowered half-way through a page leaves one open.
            if (printer.documentOpen())
                ResetPrinter(printer);
            if (!printer.flush())
                return printerFailed();
            host.setBusy(false);
            host.runFinished();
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
    place.format40 = choices.format == Format40;
    place.rowPitch = rowPitch;
    place.verticalCorrection = verticalCorrection;
    place.horizontalCorrection = horizontalCorrection;
    place.fitToColumns = choices.fitToColumns;

    printer.ScaleMode = 6;
    printer.FontName = kMincho;
    if (rowOnPage == 1) {
        if (choices.rules) {
            SheetOptions o;
            o.format = choices.format;
            o.certificationOff = choices.certificationOff;
            o.verticalCorrection = verticalCorrection;
            o.horizontalCorrection = horizontalCorrection;
            o.rowPitch = rowPitch;
            DrawSheetPage(printer, o);
        }
        printer.ScaleMode = 6;
        printer.FontName = kMincho;
        PageTexts page;
        page.ownCallsign = host.applicantCallsign();
        page.bandFilter = choices.bandFilter;
        page.commonMode = host.sharedMode();
        page.pageNumber = pageNumber;
        page.pageCount = host.pagesInRun();
        PrintPageHeader(printer, place, page);
    }
    printer.FontSize = 10;
    PrintRow(printer, place, rowOnPage, record, choices.remarks);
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
        ResetPrinter(printer);
        yieldNow = true; // a finished page is a good moment to look at the window
    }
    ++pageNumber;
    return Step::Go;
}
