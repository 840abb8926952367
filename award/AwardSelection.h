#pragma once
// Which contacts of a log an award application lists, and what each counts for.

#include "app/WorkFile.h"
#include "award/Award.h"
#include "logread/Contact.h"

#include <QString>
#include <vector>

struct SelectionOptions {
    Award award = Award::All;
    bool includeUnconfirmed = false;
    QString band; // empty = every band; else exact, case-sensitive match on slot 6
    // JCC, JCG, WAJA: a contact whose QSL route mark (Contact::qslRoute) is this
    // never counts; null = none is kept out.
    QChar excludeMark;
};

struct Pick {
    int index = 0;     // into the ContactList
    QString reference; // what the contact counts for; null for Award::All
};

struct Selection {
    std::vector<Pick> picks;
    int zerosRestored = 0; // 3-digit JCC numbers given back their leading zero, among the candidates
};

// Award::All: every contact on the band, in the log's order.
// JCC, JCG, WAJA: of the confirmed (or, if asked, all) contacts with Japanese
// stations on the band, the earliest for each reference (QSO date, then
// TIME_ON with "HHMM" read as "HHMM00", then the log's order; both compared as
// text, a missing one after any given), listed by reference compared as text,
// as the League's lists are ordered.
Selection SelectContacts(const ContactList& contacts, const SelectionOptions& options);

// The record the list prints for a pick: the contact's record with slot 4 set
// to the reference (for WAJA the prefecture number) when the award has one.
Record ListedRecord(const ContactList& contacts, const Pick& pick);

// The band table for the band box, as the work file's start-up scan lays it
// out (bands in order of first appearance over the whole log, 20 slots, slot 0
// "ALL", bandsNotListed), but each count is the number of contacts the
// selection lists on that band, slot 0 the selection over every band. Common
// band and mode are over the contacts listed for ALL ("NON" when none are,
// empty when they differ).
WorkFileScan ScanSelection(const ContactList& contacts, Award award, bool includeUnconfirmed,
                           QChar excludeMark = QChar());
