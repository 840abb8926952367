#pragma once
// A contact's date in Japan time or in UTC, and the date printed for it.
// Logs keep the zone they were written in (Contact::utcOffsetMinutes); the
// League compares its lists with QSL cards, which carry Japan time.

#include "records/Contact.h"

#include <QString>
#include <optional>

constexpr int kJapanOffsetMinutes = 9 * 60;

// The date printed on the sheet and written to the electronic log.
enum class DateChoice {
    JapanForJapanese, // Japan time for Japanese stations, UTC for the others
    Utc,
    Japan,
};

// "auto", "utc", "jst" (any case) as the command line gives them, or the
// window's captions; nothing for anything else.
std::optional<DateChoice> ParseDateChoice(const QString& text);
QString DateChoiceName(DateChoice choice);
QString DateChoiceCaption(DateChoice choice);

struct ContactTime {
    int date = 0;  // YYYYMMDD; 0 when slot 12 is no valid date
    int time = -1; // HHMMSS ("HHMM" read as "HHMM00"); -1 when TIME_ON is missing or odd
};

// The contact's date and time in the zone offsetMinutes east of UTC. Without
// a time the date stays as logged: a day cannot be moved without the hour.
ContactTime ContactTimeIn(const Contact& contact, int offsetMinutes);
// A time moved by `minutes` (a date without a time stays as it is).
ContactTime ShiftedTime(ContactTime at, int minutes);
inline int JapanDate(const Contact& c) { return ContactTimeIn(c, kJapanOffsetMinutes).date; }
inline int UtcDate(const Contact& c) { return ContactTimeIn(c, 0).date; }

// YYYYMMDD as "YYYY-MM-DD".
QString IsoDate(int date);

// The zone the choice prints the contact in, minutes east of UTC.
int PrintedOffsetMinutes(const Contact& contact, DateChoice choice);
// Slot 12 as the choice prints it (YYYYMMDD). The logged text when the zone
// is the logged one, the date is odd, or TIME_ON is missing; in the last case
// *keptAsLogged is set, so that the contact can be reported.
QString PrintedDate(const Contact& contact, DateChoice choice, bool* keptAsLogged = nullptr);
