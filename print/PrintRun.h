#pragma once
// The print run: takes the contacts in listing order, counts them into rows
// and pages, and prints the pages inside the chosen range (sheet, page texts,
// rows), one print document a page; or hands every contact to the electronic
// log. It never looks at a window: what it needs comes through PrintRunHost,
// which the main window implements and the command line implements without one.

#include "print/RunChoices.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

class ContactSource;
class PrinterObject;

class PrintRunHost {
public:
    virtual ~PrintRunHost() = default;

    // The choices as they stand now. Read again for every contact: the
    // window's boxes stay live during a run.
    virtual RunChoices runChoices() const = 0;
    // The band of runChoices() alone: it is asked for every contact.
    virtual QString bandFilter() const { return runChoices().bandFilter; }
    // Page texts: the applicant, the mode all contacts share, the page count.
    virtual QString applicantCallsign() const = 0;
    virtual QString sharedMode() const = 0;
    virtual int pagesInRun() const = 0;

    // The run is about to start: the position corrections, read again from
    // the settings. False when the run must not start; the user has been told.
    virtual bool beginRun(float& vertical, float& horizontal) = 0;
    // The contacts to list; null when they cannot be read (the user has been told).
    virtual std::unique_ptr<ContactSource> openContacts() = 0;
    // Names the contacts' file in a message.
    virtual QString contactsName() const = 0;

    // Lets a window handle its events now and then during a long run.
    virtual void yieldToWindow() {}
    // The user asked to stop; looked at after the window had its events.
    virtual bool stopAsked() const = 0;
    virtual void showPage(int page) = 0;
    // A run is going on: the start button and the test prints are disabled.
    virtual void setBusy(bool busy) = 0;

    // Electronic log: one contact; false when writing failed (the user has been told).
    virtual bool elogWrite(const Record& record) = 0;
    virtual void elogFinish() = 0;

    // The run has done its work (every page, or the end page reached). The
    // family's window goes back to the menu program here; the others stay.
    virtual void runFinished() = 0;
};

class PrintRun {
public:
    enum class Result {
        Done,      // every page in the range printed, or the log written
        Refused,   // nothing started: a bad choice or setting, told to the user
        Stopped,   // the user stopped it
        Failed,    // printer, file or log failure, told to the user
    };

    PrintRun(PrintRunHost& host, PrinterObject& printer);
    ~PrintRun();
    Result exec();

private:
    enum class Step { Go, End };

    Step PrintRecord(Record& record);
    Step endPage();
    bool stopSeen();
    Step printerFailed();
    void finishBusy();

    PrintRunHost& host;
    PrinterObject& printer;
    std::unique_ptr<ContactSource> contacts;
    Result result = Result::Done;
    bool elog = false;
    int rowsPerPage = 0;
    int rowOnPage = 0;
    int pageNumber = 1;
    bool pageInRange = false;
    int firstPagePrinted = 0;       // the run's first page in the range
    qint64 documentsBefore = 0;     // the printer's count when the run began
    float verticalCorrection = 0;
    float horizontalCorrection = 0;
    float rowPitch = 5.25f;
    bool yieldNow = true;
    QElapsedTimer sinceYield;
};
