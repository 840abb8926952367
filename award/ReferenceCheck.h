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
};

struct ListCheck {
    ListVerdict verdict = ListVerdict::NoReference;
    ReferenceKey key = 0;       // what the contact counts for, when it counts
    int deletedDate = 0;        // Deleted: the last valid day
    bool zeroRestored = false;  // a 3-digit JCC number got its leading zero back
    int countyPrefecture = 0;   // WAJA: the prefecture of CNTY's reference, 0 when none
    bool stateDisagrees = false; // WAJA: STATE and CNTY name other prefectures; STATE counts
};

// japanDate: the contact's date in Japan time (YYYYMMDD), 0 when unknown
// (then deleted references do not count and Tokyo's wards count on their own).
ListCheck CheckReference(Award award, const Contact& contact, const ReferenceList& list, int japanDate);

// The last day Tokyo's 23 wards counted as one city, 1001.
constexpr int kTokyoWardsLastDayAsOneCity = 20100331;
