#pragma once
// Which contacts of a log an award application lists, and what each counts for.

#include "records/WorkFile.h"
#include "award/Award.h"
#include "award/ContactDate.h"
#include "records/Contact.h"

#include <QString>
#include <optional>
#include <vector>

class ReferenceList;

struct SelectionOptions {
    Award award = Award::All;
    bool includeUnconfirmed = false;
    QString band; // empty = every band; else exact, case-sensitive match on slot 6
    const ReferenceList* references = nullptr; // the League's lists; null: ReferenceList::Shared()
    // The date the listed records carry; nothing: as logged (the family's work file).
    std::optional<DateChoice> dates = DateChoice::JapanForJapanese;
    // JCC, JCG, WAJA: a contact whose QSL route mark (Contact::qslRoute) is this
    // never counts; null = none is kept out.
    QChar excludeMark;
};

struct Pick {
    int index = 0;     // into the ContactList
    QString reference; // what the contact counts for; null for Award::All
};

// A contact the user should hear about: one that does not count although its
// number looks like a reference, one counted by STATE against its CNTY, one
// whose date could not be moved to the chosen zone.
struct ListNote {
    int index = 0;   // into the ContactList
    QString callsign;
    QString date;    // YYYY-MM-DD, the Japan date (as logged when it has no time)
    QString logged;  // the number as logged (CNTY, or STATE for WAJA)
    QString reason;  // "連盟のリストにありません", "YYYY-MM-DD に消滅", ...
    bool counted = false;
};

struct Selection {
    std::vector<Pick> picks;
    int zerosRestored = 0; // 3-digit JCC numbers given back their leading zero, among the candidates
    std::vector<ListNote> notes; // in log order, then the listed contacts whose date stays as logged
};

// The notes as one message, one line a contact (at most maxLines, then a count
// of the rest); empty when there are none.
QString ListNotesMessage(const std::vector<ListNote>& notes, int maxLines = 30);

// Award::All: every contact on the band, in the log's order.
// JCC, JCG, WAJA: of the confirmed (or, if asked, all) contacts with Japanese
// stations on the band whose number the League's list accepts on the
// contact's Japan date (ReferenceCheck.h), the earliest for each reference
// (Japan date and time, "HHMM" read as "HHMM00", then the log's order; a
// missing time after any given, odd dates compared as text), listed by
// reference compared as text, as the League's lists are ordered.
Selection SelectContacts(const ContactList& contacts, const SelectionOptions& options);
// The same, and in *worked the earliest contact of each reference among all
// contacts on the band, confirmed or not, from the one pass over the log.
Selection SelectContacts(const ContactList& contacts, const SelectionOptions& options, std::vector<Pick>* worked);

// The record the list prints for a pick: the contact's record with slot 4 set
// to the reference (for WAJA the prefecture number) when the award has one,
// and slot 12 the date as `dates` chooses (nothing: as logged).
Record ListedRecord(const ContactList& contacts, const Pick& pick,
                    std::optional<DateChoice> dates = DateChoice::JapanForJapanese);

// The band table for the band box, as the work file's start-up scan lays it
// out (bands in order of first appearance over the whole log, 20 slots, slot 0
// "ALL", bandsNotListed), but each count is the number of contacts the
// selection lists on that band, slot 0 the selection over every band. Common
// band and mode are over the contacts listed for ALL ("NON" when none are,
// empty when they differ).
WorkFileScan ScanSelection(const ContactList& contacts, Award award, bool includeUnconfirmed,
                           const ReferenceList* references = nullptr, QChar excludeMark = QChar());
