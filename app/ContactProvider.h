#pragma once
// What the main window needs of a log it did not read itself (the program
// started on its own): the contacts a run lists, and the callsign the log names.

#include <QString>
#include <memory>

class ContactSource;

class ContactProvider {
public:
    virtual ~ContactProvider() = default;
    virtual bool logOpen() const = 0;
    // The contacts to list for a band (empty: every band); null when no log is open.
    virtual std::unique_ptr<ContactSource> openContacts(const QString& band) = 0;
    // The log's name, for messages.
    virtual QString contactsName() const = 0;
    // The station the log was made by (STATION_CALLSIGN, else OPERATOR), or empty.
    virtual QString logCallsign() const = 0;
};
