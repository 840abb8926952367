#pragma once
// Which contacts of a log an award application lists, and what each counts for.

#include "records/WorkFile.h"
#include "award/Award.h"
#include "award/ContactDate.h"
#include "award/Endorsements.h"
#include "records/Contact.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class ReferenceList;

// What earlier applications of the same award and endorsements listed: left
// out before the award's choice, so that AJA does not use a station twice.
struct AppliedBefore {
    QSet<QString> references;
    QSet<QString> stations; // StationOf() the listed contacts' calls
    bool isEmpty() const { return references.isEmpty() && stations.isEmpty(); }
};

// Which applications a top-up continues: the same award, band choice ("" or
// "ALL": every band), endorsements and (for the yearly AJA) season.
struct ApplicationKind {
    Award award = Award::Jcc;
    QString band;
    Endorsements endorsements;
    int season = 0;
};

// The yearly AJA's seasons run from 1 April to 31 March (Japan date); the first began in 2025.
constexpr int kFirstAjaSeason = 2025;
// The season a Japan date (YYYYMMDD) lies in; 0 for 0.
int SeasonOf(int japanDate);
// The seasons of the log's contacts from the first yearly AJA season on, newest first.
std::vector<int> SeasonsInLog(const ContactList& contacts);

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
    Endorsements endorsements; // narrow the contacts as the band does
    int season = 0; // the yearly AJA: the season from 1 April of this year; 0 lists nothing
    const AppliedBefore* applied = nullptr; // null: nothing left out
    // The notes as ListNotes (Selection::notes), kept small (Selection::compactNotes),
    // or none, for a caller that shows none.
    enum class Notes { Full, Compact, None };
    Notes notes = Notes::Full;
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
    bool counted = false; // the contact counts all the same
    QString callsign;
    QString date;    // YYYY-MM-DD, the Japan date (as logged when it has no time)
    QString logged;  // the number as logged (CNTY, or STATE for WAJA)
    QString reason;  // "連盟のリストにありません", "YYYY-MM-DD に消滅", ...; shared by the notes that have it
};

// What a ListNote is made of, in 20 bytes, for a list that holds tens of
// thousands of notes: their texts are made only when they are shown
// (ListNotesLines(), ListNotesOf()), from the contacts they were selected from.
struct CompactNote {
    enum class Kind : quint8 {
        BeforeFirstDay,
        MaritimeOrAircraft,
        NotOnList,
        NoWard,
        Deleted,        // argument: the last day the reference was valid
        GoneBeforeLast, // argument: as Deleted; last: the date counted on
        StateDisagrees, // argument: the prefecture the CNTY lies in
        NoTimeOn,
    };
    int index = 0;     // into the ContactList
    int japanDate = 0; // 0: the date as logged
    int argument = 0;
    int last = 0;
    Kind kind = Kind::NotOnList;
    bool counted = false;
    bool stateLogged = false; // the number as logged is the STATE (WAJA), not the CNTY
};

struct Selection {
    std::vector<Pick> picks;
    int zerosRestored = 0; // 3-digit JCC numbers given back their leading zero, among the candidates
    std::vector<ListNote> notes; // in log order, then the listed contacts whose date stays as logged
    std::vector<CompactNote> compactNotes; // the same kept small, when asked for so
    QStringList messages; // on the list as a whole: one band only, contacts without TX_PWR for QRP
    int countedOn = 0;    // WACA, WAGA: the Japan date of the last listed contact, YYYYMMDD
};

// The notes as one message, one line a contact (at most maxLines, then a count
// of the rest); empty when there are none.
QString ListNotesMessage(const std::vector<ListNote>& notes, int maxLines = 30);
// The lines of that message one at a time, without line breaks, made from
// compact notes: tens of thousands of notes need not become one text to be
// written out, nor be made whole to show thirty.
void ListNotesLines(const ContactList& contacts, const std::vector<CompactNote>& notes, int maxLines,
                    const std::function<void(const QString&)>& line);
// The notes that compact ones stand for.
std::vector<ListNote> ListNotesOf(const ContactList& contacts, const std::vector<CompactNote>& notes);

// Award::All: every contact on the band (and endorsements), in the log's order.
// Every League award: contacts before 1952-07-29 and with /MM, /AM calls
// never count (told in the notes); the endorsements narrow the contacts first.
// JCC, JCG, WAJA: of the confirmed (or, if asked, all) contacts with Japanese
// stations on the band whose number the League's list accepts on the
// contact's Japan date (ReferenceCheck.h), the earliest for each reference
// (Japan date and time, "HHMM" read as "HHMM00", then the log's order; a
// missing time after any given, odd dates compared as text), listed by
// reference compared as text, as the League's lists are ordered.
// AJD the same, in call-area order 1..9, 0.
// AJA: the places (AwardPlace::Finest) and stations matched so that the most
// places are listed, each station once; within that, early contacts.
// WACA, WAGA: JCC's (JCG's) choice less the references that no longer
// existed on the date of the last listed contact (Selection::countedOn).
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
// The same under every choice of `options` but its band and dates.
WorkFileScan ScanSelection(const ContactList& contacts, const SelectionOptions& options);
