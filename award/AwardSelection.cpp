#include "award/AwardSelection.h"

#include "award/AwardReference.h"

#include <QHash>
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
};

// YYYYMMDD and HHMM / HHMMSS / nothing as one number ordered as madeBefore()
// orders them, so that the usual contact costs no text comparison.
qint64 whenOf(const Contact& c)
{
    const QStringView date = QStringView(c.record[WorkField::Date]).trimmed();
    const QStringView time = QStringView(c.timeOn).trimmed();
    if (date.size() != 8 || (time.size() != 0 && time.size() != 4 && time.size() != 6))
        return -1;
    qint64 d = 0, t = 0;
    for (QChar ch : date) {
        if (!isAsciiDigit(ch))
            return -1;
        d = d * 10 + (ch.unicode() - u'0');
    }
    for (QChar ch : time) {
        if (!isAsciiDigit(ch))
            return -1;
        t = t * 10 + (ch.unicode() - u'0');
    }
    if (time.size() == 4)
        t *= 100;
    return d * 10'000'000 + (time.isEmpty() ? 9'999'999 : t); // a missing time comes last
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
    const int date = compareGiven(QStringView(a.record[WorkField::Date]).trimmed(),
                                  QStringView(b.record[WorkField::Date]).trimmed());
    if (date != 0)
        return date < 0;
    const int time = compareTime(a.timeOn, b.timeOn);
    if (time != 0)
        return time < 0;
    return i < j;
}

// The contacts that count for the award (on the band, when one is given),
// with their references; each reference worked out once.
std::vector<Candidate> candidates(const ContactList& contacts, Award award, bool includeUnconfirmed,
                                  const QString& band, int* zerosRestored, QChar excludeMark = QChar())
{
    std::vector<Candidate> out;
    out.reserve(contacts.size());
    int restored = 0;
    for (size_t i = 0; i < contacts.size(); ++i) {
        const Contact& c = contacts[i];
        if (!band.isEmpty() && c.record[WorkField::Band] != band)
            continue;
        if (!c.confirmed && !includeUnconfirmed)
            continue;
        if (!excludeMark.isNull() && c.qslRoute == excludeMark)
            continue;
        bool zero = false;
        const ReferenceKey ref = ContactReferenceKey(award, c, &zero);
        if (!ref || !IsJapaneseStation(c))
            continue;
        restored += zero;
        out.push_back({ref, int(i), whenOf(c)});
    }
    if (zerosRestored)
        *zerosRestored = restored;
    return out;
}

// The earliest candidate of each reference, in reference order. Sorts `cands`.
std::vector<Candidate> earliestPerReference(const ContactList& contacts, std::vector<Candidate>& cands)
{
    std::sort(cands.begin(), cands.end(),
              [](const Candidate& x, const Candidate& y) { return std::pair(x.ref, x.index) < std::pair(y.ref, y.index); });
    std::vector<Candidate> out;
    for (const Candidate& c : cands) {
        if (out.empty() || out.back().ref != c.ref)
            out.push_back(c);
        else if (c.when >= 0 && out.back().when >= 0 ? c.when < out.back().when
                                                     : madeBefore(contacts, c.index, out.back().index))
            out.back() = c;
    }
    return out;
}

void noteCommon(QString& common, const QString& value)
{
    if (common == QLatin1String("NON"))
        common = value;
    if (value != common)
        common.clear();
}

} // namespace

Selection SelectContacts(const ContactList& contacts, const SelectionOptions& options)
{
    Selection selection;
    if (options.award == Award::All) {
        for (size_t i = 0; i < contacts.size(); ++i)
            if (options.band.isEmpty() || contacts[i].record[WorkField::Band] == options.band)
                selection.picks.push_back({int(i), QString()});
        return selection;
    }
    std::vector<Candidate> cands =
        candidates(contacts, options.award, options.includeUnconfirmed, options.band, &selection.zerosRestored,
                   options.excludeMark);
    const std::vector<Candidate> earliest = earliestPerReference(contacts, cands);
    selection.picks.reserve(earliest.size());
    for (const Candidate& c : earliest)
        selection.picks.push_back({c.index, ReferenceText(c.ref)});
    return selection;
}

Record ListedRecord(const ContactList& contacts, const Pick& pick)
{
    Record record = contacts[size_t(pick.index)].record;
    if (!pick.reference.isNull())
        record[WorkField::Jcc] = pick.reference;
    return record;
}

WorkFileScan ScanSelection(const ContactList& contacts, Award award, bool includeUnconfirmed, QChar excludeMark)
{
    WorkFileScan scan;
    scan.opened = true;

    // Band slots over the whole log, as the start-up scan assigns them; 0 for a
    // contact counted toward ALL only (no band, or past the 20th).
    std::vector<int> slotOf(contacts.size(), 0);
    QHash<QString, int> slotByBand;
    QSet<QString> unlisted;
    int used = 0;
    for (size_t i = 0; i < contacts.size(); ++i) {
        const QString& band = contacts[i].record[WorkField::Band];
        if (band.isEmpty())
            continue;
        if (i > 0 && slotOf[i - 1] && contacts[i - 1].record[WorkField::Band] == band) {
            slotOf[i] = slotOf[i - 1]; // logs run on one band for long stretches
            continue;
        }
        auto found = slotByBand.constFind(band);
        if (found != slotByBand.cend()) {
            slotOf[i] = *found;
        } else if (used < kBandSlots) {
            slotOf[i] = ++used;
            slotByBand.insert(band, used);
            scan.bandNames[size_t(used)] = band;
            scan.lastBandSlot = used;
        } else {
            unlisted.insert(band);
        }
    }
    scan.bandNames[0] = QStringLiteral("ALL");
    scan.bandsNotListed = int(unlisted.size());

    const auto listed = [&](int index) {
        const Record& r = contacts[size_t(index)].record;
        noteCommon(scan.commonBand, r[WorkField::Band]);
        noteCommon(scan.commonMode, r[WorkField::Mode]);
    };

    if (award == Award::All) {
        for (size_t i = 0; i < contacts.size(); ++i) {
            ++scan.bandCounts[size_t(slotOf[i])];
            listed(int(i));
        }
        scan.bandCounts[0] = int(contacts.size());
        return scan;
    }

    std::vector<Candidate> cands = candidates(contacts, award, includeUnconfirmed, QString(), nullptr, excludeMark);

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
