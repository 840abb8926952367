#include "award/AwardSelection.h"

#include "award/AwardReference.h"
#include "award/AwardTexts.h"
#include "award/ReferenceCheck.h"

#include <array>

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

// One for each contact that counts; ordered so that it takes 32 bytes.
struct Candidate {
    ReferenceKey ref;
    qint64 when; // date and time as a number, -1 when they are not plain digits
    int index;
    int japanDate = 0;
    int station = -1; // AJA: the station's number among the candidates
    bool counts;  // confirmed, or unconfirmed ones were asked for
};
static_assert(sizeof(Candidate) <= 32);

ReferenceKey keyOf(QStringView text)
{
    if (text.isEmpty() || text.size() > 8)
        return 0;
    ReferenceKey key = 0;
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | (i < text.size() ? ReferenceKey(text[i].unicode() & 0xFF) : 0);
    return key;
}

// The date and time in UTC as one number ordered as madeBefore() orders
// contacts, so that the usual contact costs no text comparison; -1 when the
// date is odd or the time is neither missing nor HHMM / HHMMSS. UTC orders
// timed contacts as Japan time does; a contact without a time, whose day
// cannot be moved, comes after every timed one of the day it was logged on.
qint64 whenOf(const ContactTime& utc, const Contact& c)
{
    if (!utc.date)
        return -1;
    if (utc.time < 0 && !c.record.view(ContactRecord::TimeOnSlot).trimmed().isEmpty())
        return -1;
    return utc.date * qint64(10'000'000) + (utc.time < 0 ? 9'999'999 : utc.time); // a missing time comes last
}

using NoteKind = CompactNote::Kind;
static_assert(sizeof(CompactNote) <= 20);

// The notes' texts, each reason and date made once and shared by every note
// that has it.
class NoteTexts {
public:
    ListNote note(const ContactList& contacts, const CompactNote& n)
    {
        const Contact& c = contacts[size_t(n.index)];
        const QString logged = n.kind == NoteKind::NoTimeOn                            ? c.record[WorkField::Date]
                               : n.kind == NoteKind::StateDisagrees || n.stateLogged ? c.state
                                                                                     : c.county;
        return {n.index, n.counted, c.record[WorkField::Callsign],
                n.japanDate ? date(n.japanDate) : c.record[WorkField::Date], logged.trimmed(), reason(n, c)};
    }

private:
    const QString& date(int japanDate)
    {
        auto it = m_dates.constFind(japanDate);
        if (it == m_dates.cend())
            it = m_dates.insert(japanDate, IsoDate(japanDate));
        return *it;
    }

    QString reason(const CompactNote& n, const Contact& c)
    {
        switch (n.kind) {
        case NoteKind::Deleted:
            return cached(m_deleted, n.argument, [&] { return AwardTexts::DeletedAfter(n.argument); });
        case NoteKind::GoneBeforeLast:
            return cached(m_gone, n.argument, [&] { return AwardTexts::GoneBeforeLast(n.argument, n.last); });
        case NoteKind::StateDisagrees:
            return AwardTexts::StateDisagrees(WajaReference(c.state),
                                              QStringLiteral("%1").arg(n.argument, 2, 10, QLatin1Char('0')));
        default:
            break;
        }
        QString& text = m_fixed[size_t(n.kind)];
        if (text.isNull())
            text = fixedReason(n.kind);
        return text;
    }

    static QString fixedReason(NoteKind kind)
    {
        switch (kind) {
        case NoteKind::BeforeFirstDay:
            return AwardTexts::BeforeFirstDay();
        case NoteKind::MaritimeOrAircraft:
            return AwardTexts::MaritimeOrAircraft();
        case NoteKind::NoWard:
            return AwardTexts::NoWard();
        case NoteKind::NoTimeOn:
            return AwardTexts::NoTimeOn();
        default:
            break;
        }
        return AwardTexts::NotOnList();
    }

    template <typename Make>
    static QString cached(QHash<int, QString>& texts, int key, Make make)
    {
        auto it = texts.constFind(key);
        if (it == texts.cend())
            it = texts.insert(key, make());
        return *it;
    }

    std::array<QString, size_t(NoteKind::NoTimeOn) + 1> m_fixed;
    QHash<int, QString> m_dates, m_deleted, m_gone;
};

// The lines of ListNotesLines(); noteAt(i) gives the i-th of `count` notes.
template <typename NoteAt>
void notesLines(size_t count, int maxLines, NoteAt noteAt, const std::function<void(const QString&)>& line)
{
    if (count == 0)
        return;
    line(AwardTexts::NotesHeading(int(count)));
    for (size_t i = 0; i < count && int(i) < maxLines; ++i) {
        const ListNote& n = noteAt(i);
        line(QStringLiteral("%1  %2  %3  %4").arg(n.callsign, n.date, n.logged, n.reason));
    }
    if (int(count) > maxLines)
        line(AwardTexts::MoreNotes(int(count) - maxLines));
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
    const int time = compareTime(a.record.view(ContactRecord::TimeOnSlot), b.record.view(ContactRecord::TimeOnSlot));
    if (time != 0)
        return time < 0;
    return i < j;
}

// The contacts that count for the award (on the band and endorsements, when
// given), with their references; each reference worked out once. Contacts
// whose number the list refuses, that break the general rules, or whose
// STATE and CNTY disagree, go to `notes`; what concerns the whole list to
// `messages`.
std::vector<Candidate> candidates(const ContactList& contacts, const SelectionOptions& o, const ReferenceList& list,
                                  int* zerosRestored, std::vector<CompactNote>* notes, QStringList* messages,
                                  bool alsoWorked = false)
{
    const AwardRules& rules = RulesOf(o.award);
    const bool stations = rules.choice == AwardChoice::StationOncePerPlace;
    const bool stateLogged = rules.place == AwardPlace::Prefecture;
    const int seasonFirst = o.season * 10000 + 401, seasonLast = (o.season + 1) * 10000 + 331;
    QSet<ReferenceKey> appliedKeys;
    if (o.applied)
        for (const QString& r : o.applied->references)
            appliedKeys.insert(keyOf(r));
    QHash<QString, int> stationIds;

    std::vector<Candidate> out;
    out.reserve(contacts.size());
    int restored = 0;
    int noPower = 0;
    for (size_t i = 0; i < contacts.size(); ++i) {
        const Contact& c = contacts[i];
        if (!o.band.isEmpty() && c.record.view(WorkField::Band) != o.band)
            continue;
        const bool counts = c.confirmed || o.includeUnconfirmed || !rules.needsQsl;
        if (!counts && !alsoWorked)
            continue;
        if (!o.excludeMark.isNull() && c.qslRoute == o.excludeMark)
            continue;
        if (o.endorsements.any()) {
            bool missingPower = false;
            if (!KeptByEndorsements(c, o.endorsements, &missingPower)) {
                noPower += missingPower && counts;
                continue;
            }
        }
        const bool japanese = IsJapaneseStation(c);
        // AJD reads the area from a reference where a station has no DXCC of another country.
        if (!japanese && !(rules.place == AwardPlace::CallArea && c.dxcc == -1))
            continue;
        const ContactTime utc = ContactTimeIn(c, 0);
        const int japanDate = ShiftedTime(utc, kJapanOffsetMinutes).date;
        if (rules.seasonal && (japanDate < seasonFirst || japanDate > seasonLast))
            continue;
        const ListCheck check = CheckReference(o.award, c, list, japanDate);
        if (check.verdict == ListVerdict::NoReference)
            continue;
        if (const GeneralRule general = CheckGeneralRules(c, japanDate); general != GeneralRule::Kept) {
            if (notes && counts)
                notes->push_back({.index = int(i),
                                  .japanDate = japanDate,
                                  .kind = general == GeneralRule::BeforeFirstDay ? NoteKind::BeforeFirstDay
                                                                                 : NoteKind::MaritimeOrAircraft,
                                  .stateLogged = stateLogged});
            continue;
        }
        if (check.verdict != ListVerdict::Counts) {
            if (notes && counts)
                notes->push_back({.index = int(i),
                                  .japanDate = japanDate,
                                  .argument = check.deletedDate,
                                  .kind = check.verdict == ListVerdict::Deleted  ? NoteKind::Deleted
                                          : check.verdict == ListVerdict::NoWard ? NoteKind::NoWard
                                                                                 : NoteKind::NotOnList,
                                  .stateLogged = stateLogged});
            continue;
        }
        if (check.stateDisagrees && notes && counts)
            notes->push_back({.index = int(i),
                              .japanDate = japanDate,
                              .argument = check.countyPrefecture,
                              .kind = NoteKind::StateDisagrees,
                              .counted = true});
        if (!appliedKeys.isEmpty() && appliedKeys.contains(check.key))
            continue;
        int station = -1;
        if (stations) {
            const QString name = StationOf(c.record[WorkField::Callsign]);
            if (o.applied && o.applied->stations.contains(name))
                continue;
            auto it = stationIds.constFind(name);
            if (it == stationIds.cend())
                it = stationIds.insert(name, int(stationIds.size()));
            station = *it;
        }
        restored += check.zeroRestored && counts;
        out.push_back({check.key, whenOf(utc, c), int(i), japanDate, station, counts});
    }
    if (zerosRestored)
        *zerosRestored = restored;
    if (messages && noPower)
        messages->push_back(AwardTexts::NoTxPower(noPower));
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


bool earlier(const ContactList& contacts, const Candidate& x, const Candidate& y)
{
    return x.when >= 0 && y.when >= 0 ? (x.when != y.when ? x.when < y.when : x.index < y.index)
                                      : madeBefore(contacts, x.index, y.index);
}

// AJA: the most places with each station once (augmenting paths over the
// earliest contact of each place and station), then for each place the
// earliest contact whose station is still free. In place order.
std::vector<Candidate> stationOncePerPlace(const ContactList& contacts, std::vector<Candidate>& cands)
{
    std::vector<Candidate> edges;
    edges.reserve(cands.size());
    for (const Candidate& c : cands)
        if (c.counts)
            edges.push_back(c);
    // Each place's contacts, one a station, earliest first.
    std::sort(edges.begin(), edges.end(), [&](const Candidate& x, const Candidate& y) {
        if (x.ref != y.ref)
            return x.ref < y.ref;
        if (x.station != y.station)
            return x.station < y.station;
        return earlier(contacts, x, y);
    });
    edges.erase(std::unique(edges.begin(), edges.end(),
                            [](const Candidate& x, const Candidate& y) { return x.ref == y.ref && x.station == y.station; }),
                edges.end());
    struct Place {
        size_t first, last; // its edges
    };
    std::vector<Place> places;
    for (size_t i = 0; i < edges.size(); ++i)
        if (places.empty() || edges[places.back().first].ref != edges[i].ref)
            places.push_back({i, i + 1});
        else
            places.back().last = i + 1;
    for (const Place& p : places)
        std::sort(edges.begin() + qsizetype(p.first), edges.begin() + qsizetype(p.last),
                  [&](const Candidate& x, const Candidate& y) { return earlier(contacts, x, y); });
    int stationCount = 0;
    for (const Candidate& e : edges)
        stationCount = std::max(stationCount, e.station + 1);

    std::vector<int> byStation(size_t(stationCount), -1); // the edge a station is matched by
    std::vector<int> byPlace(places.size(), -1);
    std::vector<int> placeOfEdge(edges.size());
    for (size_t p = 0; p < places.size(); ++p)
        for (size_t e = places[p].first; e < places[p].last; ++e)
            placeOfEdge[e] = int(p);
    // Places whose earliest contact is earlier go first, so that they keep it.
    std::vector<int> order(places.size());
    for (size_t p = 0; p < places.size(); ++p)
        order[p] = int(p);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return earlier(contacts, edges[places[size_t(a)].first], edges[places[size_t(b)].first]);
    });
    const auto assign = [&](int edge) {
        const int p = placeOfEdge[size_t(edge)];
        byPlace[size_t(p)] = edge;
        byStation[size_t(edges[size_t(edge)].station)] = edge;
    };
    for (int p : order)
        for (size_t e = places[size_t(p)].first; e < places[size_t(p)].last; ++e)
            if (byStation[size_t(edges[e].station)] < 0) {
                assign(int(e));
                break;
            }
    // Augmenting paths for the places left. A station a failed search saw
    // leads to no free one while the matching stays as it is, so the marks
    // are cleared only after a success.
    std::vector<int> seen(size_t(stationCount), 0);
    int stamp = 1;
    std::vector<std::pair<int, size_t>> stack; // place, next edge to try
    std::vector<int> path;                     // the edge taken at each level
    for (int start : order) {
        if (byPlace[size_t(start)] >= 0)
            continue;
        stack.assign(1, {start, places[size_t(start)].first});
        path.clear();
        bool found = false;
        while (!stack.empty() && !found) {
            auto& [p, next] = stack.back();
            if (next == places[size_t(p)].last) {
                stack.pop_back();
                if (!path.empty())
                    path.pop_back();
                continue;
            }
            const size_t e = next++;
            const int station = edges[e].station;
            if (seen[size_t(station)] == stamp)
                continue;
            seen[size_t(station)] = stamp;
            path.push_back(int(e));
            if (byStation[size_t(station)] < 0) {
                found = true;
                break;
            }
            stack.push_back({placeOfEdge[size_t(byStation[size_t(station)])],
                             places[size_t(placeOfEdge[size_t(byStation[size_t(station)])])].first});
        }
        if (found) {
            for (int e : path) // each place takes the station its edge leads to
                assign(e);
            ++stamp;
        }
    }
    // Earlier contacts with stations left free, as long as one turns up.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t p = 0; p < places.size(); ++p) {
            const int current = byPlace[p];
            if (current < 0)
                continue;
            for (size_t e = places[p].first; e < size_t(current); ++e) {
                if (byStation[size_t(edges[e].station)] >= 0)
                    continue;
                byStation[size_t(edges[size_t(current)].station)] = -1;
                assign(int(e));
                changed = true;
                break;
            }
        }
    }
    std::vector<Candidate> out;
    for (size_t p = 0; p < places.size(); ++p)
        if (byPlace[p] >= 0)
            out.push_back(edges[size_t(byPlace[p])]);
    return out;
}

// The references still existing on the date of the last of `picks`; the
// others go to `notes`. Returns that date.
int keepExisting(std::vector<Candidate>& picks, const ReferenceList& list,
                 std::vector<CompactNote>* notes, bool stateLogged)
{
    int last = 0;
    for (const Candidate& c : picks)
        last = std::max(last, c.japanDate);
    std::erase_if(picks, [&](const Candidate& c) {
        const ReferenceList::Entry* e = list.find(c.ref);
        if (!e || !e->deletedDate || !last || e->deletedDate >= last)
            return false;
        if (notes)
            notes->push_back({.index = c.index,
                              .japanDate = c.japanDate,
                              .argument = e->deletedDate,
                              .last = last,
                              .kind = NoteKind::GoneBeforeLast,
                              .stateLogged = stateLogged});
        return true;
    });
    return last;
}

// The band as the two-band rule reads it: 3.8 MHz is 3.5 MHz.
QString ruleBand(const QString& band)
{
    const QString b = band.trimmed();
    return b == QLatin1String("3.8") ? QStringLiteral("3.5") : b;
}

// The award's choice among the candidates (sorted by reference and log order
// on return). *countedOn: WACA's and WAGA's date.
std::vector<Candidate> choose(const ContactList& contacts, std::vector<Candidate>& cands, const AwardRules& rules,
                              const ReferenceList& list, std::vector<CompactNote>* notes, int* countedOn)
{
    switch (rules.choice) {
    case AwardChoice::StationOncePerPlace:
        return stationOncePerPlace(contacts, cands);
    case AwardChoice::EveryExisting: {
        std::vector<Candidate> picks = earliestPerReference(contacts, cands);
        const int last = keepExisting(picks, list, notes, rules.place == AwardPlace::Prefecture);
        if (countedOn)
            *countedOn = last;
        return picks;
    }
    case AwardChoice::EarliestPerPlace: {
        std::vector<Candidate> picks = earliestPerReference(contacts, cands);
        if (rules.place == AwardPlace::CallArea) // 1..9, then 0
            std::stable_sort(picks.begin(), picks.end(), [](const Candidate& x, const Candidate& y) {
                const auto rank = [](ReferenceKey k) { return k == keyOf(u"0") ? ReferenceKey(-1) : k; };
                return rank(x.ref) < rank(y.ref);
            });
        return picks;
    }
    case AwardChoice::Everything:
        break;
    }
    return {};
}

// Award::All: whether the contact is on the band and kept by the
// endorsements; *noPower counts those QRP leaves out for want of TX_PWR.
bool listedForAll(const Contact& c, const SelectionOptions& o, int* noPower)
{
    if (!o.band.isEmpty() && c.record.view(WorkField::Band) != o.band)
        return false;
    bool missingPower = false;
    if (o.endorsements.any() && !KeptByEndorsements(c, o.endorsements, &missingPower)) {
        *noPower += missingPower;
        return false;
    }
    return true;
}

// The listed contacts whose date stays as logged although the choice asks
// for another zone (no TIME_ON).
void noteDatesKept(const ContactList& contacts, const std::optional<DateChoice>& dates, const Selection& selection,
                   std::vector<CompactNote>& notes)
{
    if (!dates)
        return;
    for (const Pick& p : selection.picks) {
        const Contact& c = contacts[size_t(p.index)];
        const QStringView time = c.record.view(ContactRecord::TimeOnSlot).trimmed();
        if ((time.size() == 4 || time.size() == 6)
            && std::all_of(time.begin(), time.end(), [](QChar ch) { return isAsciiDigit(ch); }))
            continue; // the usual contact: nothing to report, no need to work the date out
        bool kept = false;
        PrintedDate(c, *dates, &kept);
        if (kept)
            notes.push_back({.index = p.index, .kind = NoteKind::NoTimeOn, .counted = true});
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
        int noPower = 0;
        if (options.band.isEmpty() && !options.endorsements.any())
            selection.picks.reserve(contacts.size()); // every contact: no need to grow step by step
        for (size_t i = 0; i < contacts.size(); ++i)
            if (listedForAll(contacts[i], options, &noPower))
                selection.picks.push_back({int(i), QString()});
        if (noPower)
            selection.messages << AwardTexts::NoTxPower(noPower);
        if (options.notes != SelectionOptions::Notes::None) {
            noteDatesKept(contacts, options.dates, selection, selection.compactNotes);
            if (options.notes == SelectionOptions::Notes::Full)
                selection.notes = ListNotesOf(contacts, std::exchange(selection.compactNotes, {}));
        }
        return selection;
    }
    const AwardRules& rules = RulesOf(options.award);
    const ReferenceList& list = listOf(options.references);
    std::vector<CompactNote>* notes =
        options.notes != SelectionOptions::Notes::None ? &selection.compactNotes : nullptr;
    std::vector<Candidate> cands = candidates(contacts, options, list, &selection.zerosRestored, notes,
                                              &selection.messages, worked != nullptr);
    const std::vector<Candidate> chosen = choose(contacts, cands, rules, list, notes, &selection.countedOn);
    selection.picks.reserve(chosen.size());
    for (const Candidate& c : chosen)
        selection.picks.push_back({c.index, ReferenceText(c.ref)});
    if (rules.needsTwoBands && !chosen.empty()) {
        const QString first = ruleBand(contacts[size_t(chosen.front().index)].record[WorkField::Band]);
        const bool two = std::any_of(chosen.begin(), chosen.end(), [&](const Candidate& c) {
            return ruleBand(contacts[size_t(c.index)].record[WorkField::Band]) != first;
        });
        if (!two)
            selection.messages << AwardTexts::OneBandOnly(AwardCaption(options.award), first);
    }
    if (worked) {
        std::sort(cands.begin(), cands.end(), [](const Candidate& x, const Candidate& y) {
            return std::pair(x.ref, x.index) < std::pair(y.ref, y.index);
        });
        for (const Candidate& c : earliestPerReference(contacts, cands, true, true))
            worked->push_back({c.index, ReferenceText(c.ref)});
    }
    if (notes) {
        noteDatesKept(contacts, options.dates, selection, *notes);
        if (options.notes == SelectionOptions::Notes::Full) {
            std::vector<Candidate>().swap(cands); // a large log's candidates go before its notes are made
            selection.notes = ListNotesOf(contacts, std::exchange(selection.compactNotes, {}));
        }
    }
    return selection;
}

int SeasonOf(int japanDate)
{
    if (!japanDate)
        return 0;
    const int year = japanDate / 10000, month = japanDate / 100 % 100;
    return month >= 4 ? year : year - 1;
}

std::vector<int> SeasonsInLog(const ContactList& contacts)
{
    std::vector<int> seasons;
    for (const Contact& c : contacts) {
        const int season = SeasonOf(JapanDate(c));
        if (season >= kFirstAjaSeason && std::find(seasons.begin(), seasons.end(), season) == seasons.end())
            seasons.push_back(season);
    }
    std::sort(seasons.rbegin(), seasons.rend());
    return seasons;
}

std::vector<ListNote> ListNotesOf(const ContactList& contacts, const std::vector<CompactNote>& notes)
{
    std::vector<ListNote> out;
    out.reserve(notes.size());
    NoteTexts texts;
    for (const CompactNote& n : notes)
        out.push_back(texts.note(contacts, n));
    return out;
}

QString ListNotesMessage(const std::vector<ListNote>& notes, int maxLines)
{
    QStringList lines;
    notesLines(notes.size(), maxLines, [&](size_t i) -> const ListNote& { return notes[i]; },
               [&](const QString& line) { lines << line; });
    return lines.join(QLatin1Char('\n'));
}

void ListNotesLines(const ContactList& contacts, const std::vector<CompactNote>& notes, int maxLines,
                    const std::function<void(const QString&)>& line)
{
    NoteTexts texts;
    notesLines(notes.size(), maxLines, [&](size_t i) { return texts.note(contacts, notes[i]); }, line);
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
    SelectionOptions o;
    o.award = award;
    o.includeUnconfirmed = includeUnconfirmed;
    o.references = references;
    o.excludeMark = excludeMark;
    return ScanSelection(contacts, o);
}

WorkFileScan ScanSelection(const ContactList& contacts, const SelectionOptions& options)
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

    SelectionOptions every = options;
    every.band.clear();
    every.dates.reset(); // the table counts; no date is printed
    every.notes = SelectionOptions::Notes::None;
    if (options.award == Award::All) {
        // Counted as SelectContacts() would list them, without a list of 100,000 picks.
        int noPower = 0;
        for (size_t i = 0; i < contacts.size(); ++i) {
            if (!listedForAll(contacts[i], every, &noPower))
                continue;
            if (const int slot = slotOf[i])
                ++scan.bandCounts[size_t(slot)];
            ++scan.bandCounts[0];
            listed(int(i));
        }
        return scan;
    }

    const AwardRules& rules = RulesOf(options.award);
    const ReferenceList& list = listOf(options.references);
    std::vector<Candidate> cands = candidates(contacts, every, list, nullptr, nullptr, nullptr);

    if (rules.choice == AwardChoice::EarliestPerPlace) {
        // On one band the selection lists one contact per reference worked there.
        std::array<QSet<ReferenceKey>, kBandSlots + 1> onBand;
        for (const Candidate& c : cands)
            if (const int slot = slotOf[size_t(c.index)])
                onBand[size_t(slot)].insert(c.ref);
        for (int slot = 1; slot <= kBandSlots; ++slot)
            scan.bandCounts[size_t(slot)] = int(onBand[size_t(slot)].size());
    } else {
        // The choice depends on every contact of the band: made band by band.
        std::array<std::vector<Candidate>, kBandSlots + 1> bySlot;
        for (const Candidate& c : cands)
            if (const int slot = slotOf[size_t(c.index)])
                bySlot[size_t(slot)].push_back(c);
        for (int slot = 1; slot <= kBandSlots; ++slot)
            if (!bySlot[size_t(slot)].empty())
                scan.bandCounts[size_t(slot)] =
                    int(choose(contacts, bySlot[size_t(slot)], rules, list, nullptr, nullptr).size());
    }

    const std::vector<Candidate> all = choose(contacts, cands, rules, list, nullptr, nullptr);
    scan.bandCounts[0] = int(all.size());
    for (const Candidate& c : all)
        listed(c.index);
    return scan;
}
