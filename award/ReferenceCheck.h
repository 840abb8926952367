#pragma once
// What a contact counts for under the League's lists: the number must be on
// the list, of the right kind, and valid on the contact's Japan date.

#include "award/Award.h"
#include "award/ReferenceList.h"
#include "records/Contact.h"

enum class ListVerdict {
    NoReference, // the field holds no number of this award (as the pattern rules say)
    Counts,
    NotOnList,
    Deleted,     // on the list, deleted before the contact
    NoWard,      // AJA: a designated city's own number, without its ward
};

struct ListCheck {
    ListVerdict verdict = ListVerdict::NoReference;
    ReferenceKey key = 0;       // what the contact counts for, when it counts
    int deletedDate = 0;        // Deleted: the last valid day
    bool zeroRestored = false;  // a 3-digit JCC number got its leading zero back
    int countyPrefecture = 0;   // WAJA: the prefecture of CNTY's reference, 0 when none
    bool stateDisagrees = false; // WAJA: STATE and CNTY name other prefectures; STATE counts
};

// JCC and WACA count cities, JCG and WAGA guns, WAJA prefectures; AJD the
// call area (key "1".."9", "0"): the prefecture's (STATE, else CNTY), else
// the digit of a portable suffix, else the digit of a Japanese call; AJA the
// finest place: a ward as itself, a city or gun as itself, a designated
// city's own number only before its designated_city_date.
// japanDate: the contact's date in Japan time (YYYYMMDD), 0 when unknown
// (then deleted references do not count and Tokyo's wards count on their own).
ListCheck CheckReference(Award award, const Contact& contact, const ReferenceList& list, int japanDate);

// The last day Tokyo's 23 wards counted as one city, 1001.
constexpr int kTokyoWardsLastDayAsOneCity = 20100331;

// The first day a contact counts for any of the League's awards.
constexpr int kFirstCountingDay = 19520729;

// The rules every League award keeps before its own.
enum class GeneralRule {
    Kept,
    BeforeFirstDay,     // before 1952-07-29 (Japan date)
    MaritimeOrAircraft, // a call ending in /MM or /AM
};
// japanDate 0 (unknown) is not held against the contact.
GeneralRule CheckGeneralRules(const Contact& contact, int japanDate);

// The call area (1..9, 0 as 10) of a prefecture by the League's number
// (01 北海道 .. 47 沖縄県, as the lists number them); 0 for anything else.
int CallAreaOfPrefecture(int prefecture);
// The call area the callsign names: a portable suffix's digit ("JA1ABC/3" is
// 3), else the digit of a Japanese call; 0 when it names none. 10 is area 0.
int CallAreaOfCallsign(QStringView callsign);
// The station a callsign belongs to: the home call without portable marks,
// upper case ("ja1abc/3" -> "JA1ABC").
QString StationOf(QStringView callsign);
