#include "award/AwardSelection.h"

#include "award/AwardReference.h"
#include "award/AwardTexts.h"
#include "award/ReferenceCheck.h"

#include <QHash>
#include <QStringList>
#include <QSet>
#include <algorithm>
#include <utility>

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

struct Candidate {
    ReferenceKey ref;
    int index;
    qint64 when; // date and time as a number, -1 when they are not plain digits
    bool counts;  // confirmed, or unconfirmed ones were asked for
};

// The date and time in UTC as one number ordered as madeBefore() orders
// contacts, so that the usual contact costs no text comparison; -1 when the
// date is odd or the time is neither missing nor HHMM / HHMMSS. UTC orders
// timed contacts as Japan time does; a contact without a time, whose day
// cannot be moved, comes after every timed one of the day it was logged on.
qint64 whenOf(const ContactTime& utc, const Contact& c)
{
    if (!utc.date)
        return -1;
    if (utc.time < 0 && !QStringView(c.timeOn).trimmed().isEmpty())
        return -1;
    return utc.date * qint64(10'000'000) + (utc.time < 0 ? 9'999'999 : utc.time); // a missing time comes last
}

ListNote noteFor(const ContactList& contacts, int index, int japanDate, const QString& logged, QString reason,
                 bool counted)
{
    const Contact& c = contacts[size_t(index)];
    return {index, c.record[WorkField::Callsign],
            japanDate ? IsoDate(japanDate) : c.record[WorkField::Date], logged.trimmed(), std::move(reason), counted};
}

// Compares texts, a missing one last: a contact without a date or time cannot
// show it was the first.
int compareGiven(QStringView a, QStringView b)
{
    if (a.isEmpty() || b.isEmpty())
        return int(a.isEmpty()) - int(b.isEmpty());
    return a.compare(b);
}

// Compares QSO times as six-digit texts: "HHMM" reads as "HHMM00".
int compareTime(QStringView a, QStringView b)
{
    a = a.trimmed();
    b = b.trimmed();
    if (a.isEmpty() || b.isEmpty())
        return compareGiven(a, b);
    const auto at = [](QStringView s, qsizetype i) -> int {
        if (i < s.size())
            return s[i].unicode();
        return s.size() == 4 && i < 6 ? int(u'0') : -1;
    };
    const qsizetype n = std::max({a.size(), b.size(), qsizetype(6)});
    for (qsizetype i = 0; i < n; ++i) {
        const int x = at(a, i), y = at(b, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// True when contact i was made before contact j; equal date and time: log order.
bool madeBefore(const ContactList& contacts, int i, int j)
{
    // Dates compare as text, so contacts with odd dates still have a place.
    const Contact& a = contacts[size_t(i)];
    const Contact& b = contacts[size_t(j)];
    const int date = compareGiven(a.record.view(WorkField::Date).trimmed(),
                                  b.record.view(WorkField::Date).trimmed());
    if (date != 0)
        return date < 0;
    const int time = compareTime(a.timeOn, b.timeOn);
    if (time != 0)
        return time < 0;
    return i < j;
}

// The contacts that count for the award (on the band, when one is given),
// with their references; each reference worked out once. Contacts whose
// number the list refuses, or whose STATE and CNTY disagree, go to `notes`.
std::vector<Candidate> candidates(const ContactList& contacts, Award award, bool includeUnconfirmed,
                                  const QString& band, const ReferenceList& list, int* zerosRestored,
                                  std::vector<ListNote>* notes, bool alsoWorked = false, QChar excludeMark = QChar())
{
    std::vector<Candidate> out;
    out.reserve(contacts.size());
    int restored = 0;
    for (size_t i = 0; i < contacts.size(); ++i) {
        const Contact& c = contacts[i];
        if (!band.isEmpty() && c.record.view(WorkField::Band) != band)
            continue;
        const bool counts = c.confirmed || includeUnconfirmed;
        if (!counts && !alsoWorked)
            continue;
        if (!excludeMark.isNull() && c.qslRoute == excludeMark)
            continue;
        if (!IsJapaneseStation(c))
            continue;
        const ContactTime utc = ContactTimeIn(c, 0);
        const int japanDate = ShiftedTime(utc, kJapanOffsetMinutes).date;
        const ListCheck check = CheckReference(award, c, list, japanDate);
        if (check.verdict == ListVerdict::NoReference)
            continue;
        if (check.verdict != ListVerdict::Counts) {
            if (notes && counts)
                notes->push_back(noteFor(contacts, int(i), japanDate, award == Award::Waja ? c.state : c.county,
                                         check.verdict == ListVerdict::Deleted
                                             ? AwardTexts::DeletedAfter(check.deletedDate)
                                             : AwardTexts::NotOnList(),
                                         false));
            continue;
        }
        if (check.stateDisagrees && notes && counts)
            notes->push_back(noteFor(contacts, int(i), japanDate, c.state,
                                     AwardTexts::StateDisagrees(ReferenceText(check.key),
                                                                QStringLiteral("%1").arg(check.countyPrefecture, 2, 10,
                                                                                         QLatin1Char('0'))),
                                     true));
        restored += check.zeroRestored && counts;
        out.push_back({check.key, int(i), whenOf(utc, c), counts});
    }
    if (zerosRestored)
        *zerosRestored = restored;
    return out;
}

const ReferenceList& listOf(const ReferenceList* references)
{
    return references ? *references : ReferenceList::Shared();
}

// The earliest candidate of each reference, in reference order. Sorts `cands`.
// Sorted already when `sorted`; only the candidates that count unless `all`.
std::vector<Candidate> earliestPerReference(const ContactList& contacts, std::vector<Candidate>& cands,
                                            bool sorted = false, bool all = false)
{
    if (!sorted)
        std::sort(cands.begin(), cands.end(), [](const Candidate& x, const Candidate& y) {
            return std::pair(x.ref, x.index) < std::pair(y.ref, y.index);
        });
    std::vector<Candidate> out;
    for (const Candidate& c : cands) {
        if (!c.counts && !all)
            continue;
        if (out.empty() || out.back().ref != c.ref)
            out.push_back(c);
        else if (c.when >= 0 && out.back().when >= 0 ? c.when < out.back().when
                                                     : madeBefore(contacts, c.index, out.back().index))
            out.back() = c;
    }
    return out;
}


// The listed contacts whose date stays as logged although the choice asks
// for another zone (no TIME_ON).
void noteDatesKept(const ContactList& contacts, const std::optional<DateChoice>& dates, Selection& selection)
{
    if (!dates)
        return;
    for (const Pick& p : selection.picks) {
        const Contact& c = contacts[size_t(p.index)];
        const QStringView time = QStringView(c.timeOn).trimmed();
        if ((time.size() == 4 || time.size() == 6)
            && std::all_of(time.begin(), time.end(), [](QChar ch) { return isAsciiDigit(ch); }))
            continue; // the usual contact: nothing to report, no need to work the date out
        bool kept = false;
        PrintedDate(c, *dates, &kept);
        if (kept)
            selection.notes.push_back(noteFor(contacts, p.index, 0, c.record[WorkField::Date], AwardTexts::NoTimeOn(),
                                              true));
    }
}

} // namespace

Selection SelectContacts(const ContactList& contacts, const SelectionOptions& options)
{
    return SelectContacts(contacts, options, nullptr);
}

Selection SelectContacts(const ContactList& contacts, const SelectionOptions& options, std::vector<Pick>* worked)
{
    Selection selection;
    if (worked)
        worked->clear();
    if (options.award == Award::All) {
        for (size_t i = 0; i < contacts.size(); ++i)
            if (options.band.isEmpty() || contacts[i].record.view(WorkField::Band) == options.band)
                selection.picks.push_back({int(i), QString()});
        noteDatesKept(contacts, options.dates, selection);
        return selection;
    }
    std::vector<Candidate> cands = candidates(contacts, options.award, options.includeUnconfirmed, options.band,
                                              listOf(options.references), &selection.zerosRestored,
                                              &selection.notes, worked != nullptr,
                                              options.excludeMark);
    const std::vector<Candidate> earliest = earliestPerReference(contacts, cands);
    selection.picks.reserve(earliest.size());
    for (const Candidate& c : earliest)
        selection.picks.push_back({c.index, ReferenceText(c.ref)});
    if (worked) {
        for (const Candidate& c : earliestPerReference(contacts, cands, true, true))
            worked->push_back({c.index, ReferenceText(c.ref)});
    }
    noteDatesKept(contacts, options.dates, selection);
    return selection;
}

QString ListNotesMessage(const std::vector<ListNote>& notes, int maxLines)
{
    if (notes.empty())
        return QString();
    QStringList lines{AwardTexts::NotesHeading(int(notes.size()))};
    for (size_t i = 0; i < notes.size() && int(i) < maxLines; ++i) {
        const ListNote& n = notes[i];
        lines << QStringLiteral("%1  %2  %3  %4").arg(n.callsign, n.date, n.logged, n.reason);
    }
    if (int(notes.size()) > maxLines)
        lines << AwardTexts::MoreNotes(int(notes.size()) - maxLines);
    return lines.join(QLatin1Char('\n'));
}

Record ListedRecord(const ContactList& contacts, const Pick& pick, std::optional<DateChoice> dates)
{
    const Contact& contact = contacts[size_t(pick.index)];
    Record record = contact.record;
    if (!pick.reference.isNull())
        record[WorkField::Jcc] = pick.reference;
    if (dates)
        record[WorkField::Date] = PrintedDate(contact, *dates);
    return record;
}

WorkFileScan ScanSelection(const ContactList& contacts, Award award, bool includeUnconfirmed,
                           const ReferenceList* references, QChar excludeMark)
{
    WorkFileScan scan;
    scan.opened = true;

    // Band slots over the whole log, as the start-up scan assigns them; 0 for a
    // contact counted toward ALL only (no band, or past the 20th).
    std::vector<int> slotOf(contacts.size(), 0);
    BandSlots bandSlots(scan);
    for (size_t i = 0; i < contacts.size(); ++i) {
        const QString band = contacts[i].record[WorkField::Band];
        if (i > 0 && slotOf[i - 1] && contacts[i - 1].record.view(WorkField::Band) == band)
            slotOf[i] = slotOf[i - 1]; // logs run on one band for long stretches
        else
            slotOf[i] = bandSlots.slotOf(band);
    }
    bandSlots.finish();

    const auto listed = [&](int index) {
        const ContactRecord& r = contacts[size_t(index)].record;
        NoteCommon(scan.commonBand, r[WorkField::Band]);
        NoteCommon(scan.commonMode, r[WorkField::Mode]);
    };

    if (award == Award::All) {
        for (size_t i = 0; i < contacts.size(); ++i) {
            ++scan.bandCounts[size_t(slotOf[i])];
            listed(int(i));
        }
        scan.bandCounts[0] = int(contacts.size());
        return scan;
    }

    std::vector<Candidate> cands =
        candidates(contacts, award, includeUnconfirmed, QString(), listOf(references), nullptr, nullptr, false, excludeMark);

    // On one band the selection lists one contact per reference worked there.
    std::vector<std::pair<int, ReferenceKey>> onBand;
    onBand.reserve(cands.size());
    for (const Candidate& c : cands)
        if (const int slot = slotOf[size_t(c.index)])
            onBand.emplace_back(slot, c.ref);
    std::sort(onBand.begin(), onBand.end());
    onBand.erase(std::unique(onBand.begin(), onBand.end()), onBand.end());
    for (const auto& [slot, ref] : onBand)
        ++scan.bandCounts[size_t(slot)];

    const std::vector<Candidate> all = earliestPerReference(contacts, cands);
    scan.bandCounts[0] = int(all.size());
    for (const Candidate& c : all)
        listed(c.index);
    return scan;
}
