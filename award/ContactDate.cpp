/*
 * Turns a contact's logged date and TIME_ON into integers, moves them from the zone the log was
 * written in to Japan time or UTC, and chooses the date printed for each DateChoice. ContactTimeIn
 * checks and parses the fields, then passes the gap between the wanted offset and
 * Contact::utcOffsetMinutes to ShiftedTime, which carries whole days over month and year ends.
 * PrintedDate picks the zone with PrintedOffsetMinutes and falls back to the logged text whenever
 * the date cannot be moved. kNames ties each DateChoice to its command-line name and window
 * caption, in both directions.
 */
#include "award/ContactDate.h"

#include "award/AwardReference.h"
#include "award/AwardTexts.h"

#include <QDate>
#include <array>

namespace {

struct Names {
    DateChoice choice;
    const char* name;
    Text caption;
};
// The lookups below walk this table in order; a DateChoice left out of it gets an empty name and
// caption.
constexpr std::array<Names, 3> kNames{{
    {DateChoice::JapanForJapanese, "auto", AwardTexts::DatesJapanForJapanese},
    {DateChoice::Utc, "utc", AwardTexts::DatesUtc},
    {DateChoice::Japan, "jst", AwardTexts::DatesJapan},
}};

// A field of plain digits as a number; -1 when it is not one.
int digits(QStringView s)
{
    // An empty view yields 0, not -1, so callers first check the length (8 for a date, 4 or 6 for
    // a time).
    int n = 0;
    for (QChar c : s) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

std::optional<DateChoice> ParseDateChoice(const QString& text)
{
    const QString t = text.trimmed();
    for (const Names& n : kNames)
        if (t.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0 || t == n.caption.toString() || t == QString::fromUtf8(n.caption.source()))
            return n.choice;
    return std::nullopt;
}

QString DateChoiceName(DateChoice choice)
{
    for (const Names& n : kNames)
        if (n.choice == choice)
            return QString::fromLatin1(n.name);
    return QString();
}

QString DateChoiceCaption(DateChoice choice)
{
    for (const Names& n : kNames)
        if (n.choice == choice)
            return n.caption;
    return QString();
}

ContactTime ContactTimeIn(const Contact& contact, int offsetMinutes)
{
    ContactTime out;
    const QStringView date = contact.record.view(WorkField::Date).trimmed();
    const int d = date.size() == 8 ? digits(date) : -1;
    // Day is only checked against 1..31; a day past the month's end that must be moved reaches
    // ShiftedTime's QDate branch, which gives 0.
    const int m = d / 100 % 100, day = d % 100;
    if (d < 0 || m < 1 || m > 12 || day < 1 || day > 31)
        return out;
    const QStringView time = contact.record.view(ContactRecord::TimeOnSlot).trimmed();
    int t = time.size() == 4 || time.size() == 6 ? digits(time) : -1;
    // "HHMM" becomes HHMMSS, so 1234 is read as 123400.
    if (t >= 0 && time.size() == 4)
        t *= 100;
    if (t >= 0 && (t / 10000 > 23 || t / 100 % 100 > 59 || t % 100 > 59))
        t = -1;
    out.date = d;
    out.time = t;
    // The shift is wanted offset minus logged offset: a contact logged in UTC asked for in Japan
    // time moves +540 minutes.
    return ShiftedTime(out, offsetMinutes - contact.utcOffsetMinutes);
}

ContactTime ShiftedTime(ContactTime at, int shift)
{
    if (at.time < 0 || !at.date || !shift)
        return at;
    // Seconds are left out of the minute count and added back unchanged at the end.
    int minutes = at.time / 10000 * 60 + at.time / 100 % 100 + shift;
    int days = 0;
    // Example: 030000 shifted by -540 gives 180 - 540 = -360, then 1080 with days = -1, so 180000
    // on the day before.
    while (minutes < 0) {
        minutes += 24 * 60;
        --days;
    }
    days += minutes / (24 * 60);
    minutes %= 24 * 60;
    at.time = minutes / 60 * 10000 + minutes % 60 * 100 + at.time % 100;
    if (days != 0) {
        const int y = at.date / 10000, m = at.date / 100 % 100, d = at.date % 100;
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        const int inMonth = m == 2 && leap ? 29 : kDays[m - 1];
        // The two common cases step the integer date directly and avoid building a QDate; month
        // and year ends go to the QDate branch.
        if (days == 1 && d < inMonth) { // the usual case: one day on, same month
            ++at.date;
        } else if (days == -1 && d > 1) {
            --at.date;
        } else {
            const QDate moved = QDate(y, m, d).addDays(days);
            // An invalid day (such as 31 in a 30-day month) or a move that QDate cannot make sets
            // the date to 0.
            at.date = moved.isValid() ? moved.year() * 10000 + moved.month() * 100 + moved.day() : 0;
        }
    }
    return at;
}

QString IsoDate(int date)
{
    // Called for every note and summary row: digits written straight.
    if (date >= 0 && date <= 99991231) {
        QString out(10, Qt::Uninitialized);
        char16_t* d = reinterpret_cast<char16_t*>(out.data());
        const int parts[] = {date / 10000, date / 100 % 100, date % 100};
        const int widths[] = {4, 2, 2};
        int at = 0;
        for (int k = 0; k < 3; ++k) {
            if (k)
                d[at++] = u'-';
            for (int w = widths[k] - 1, v = parts[k]; w >= 0; --w, v /= 10)
                d[at + w] = char16_t(u'0' + v % 10);
            at += widths[k];
        }
        return out;
    }
    return QStringLiteral("%1-%2-%3")
        .arg(date / 10000, 4, 10, QLatin1Char('0'))
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}

int PrintedOffsetMinutes(const Contact& contact, DateChoice choice)
{
    switch (choice) {
    case DateChoice::Utc:
        return 0;
    case DateChoice::Japan:
        return kJapanOffsetMinutes;
    case DateChoice::JapanForJapanese:
        break;
    }
    // Only the JapanForJapanese choice depends on the contact: IsJapaneseStation decides between
    // Japan time and UTC.
    return IsJapaneseStation(contact) ? kJapanOffsetMinutes : 0;
}

QString PrintedDate(const Contact& contact, DateChoice choice, bool* keptAsLogged)
{
    if (keptAsLogged)
        *keptAsLogged = false;
    const QString& logged = contact.record[WorkField::Date];
    const int offset = PrintedOffsetMinutes(contact, choice);
    // When the zone is the logged one the text is returned without being parsed, even if it is not
    // a valid date.
    if (offset == contact.utcOffsetMinutes)
        return logged;
    const ContactTime at = ContactTimeIn(contact, offset);
    // An invalid date is returned as logged without setting *keptAsLogged; only a missing or odd
    // TIME_ON is flagged.
    if (at.date == 0)
        return logged;
    if (at.time < 0) {
        if (keptAsLogged)
            *keptAsLogged = true;
        return logged;
    }
    return QString::number(at.date);
}
