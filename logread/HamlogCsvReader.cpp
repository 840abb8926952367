// The file is read in one piece and scanned as bytes a line at a time; a line
// always ends at its line break, also inside quotes, so that one stray quote
// costs one line and not the rest of the file. A big file is read in two
// halves at once, the second from the start of a line near the middle.

#include "logread/HamlogCsvReader.h"

#include "logread/AdifFields.h"
#include "logread/LogReadTexts.h"
#include "logread/PassedPages.h"
#include "logread/ShortHash.h"
#include "logread/SplitRead.h"
#include "platform/Ansi.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace hamlog {
namespace {

enum Column : int {
    Call, Date, Time, His, My, Freq, Mode, Code, Grid, Qsl, Name, Qth, Remarks1, Remarks2, Flags, User,
    ColumnCount
};
constexpr int kNeededColumns = 15;

template <typename C>
inline char16_t unit(C c)
{
    if constexpr (std::is_same_v<C, char>)
        return char16_t(static_cast<unsigned char>(c));
    else
        return char16_t(c.unicode());
}

template <typename C>
inline bool isDigitAt(const C* s, qsizetype i)
{
    const char16_t u = unit(s[i]);
    return u >= u'0' && u <= u'9';
}

inline bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The digits s[from, to) as a number; -1 when there are none, too many or anything else.
template <typename C>
int number(const C* s, qsizetype from, qsizetype to, int maxDigits)
{
    if (to <= from || to - from > maxDigits)
        return -1;
    int n = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (!isDigitAt(s, i))
            return -1;
        n = n * 10 + (unit(s[i]) - u'0');
    }
    return n;
}

template <typename C>
qsizetype indexOf(const C* s, qsizetype from, qsizetype n, char16_t wanted)
{
    for (qsizetype i = from; i < n; ++i)
        if (unit(s[i]) == wanted)
            return i;
    return -1;
}

// "yy/mm/dd" or "yyyy/mm/dd" as the number YYYYMMDD; 0 for no date.
template <typename C>
int dateNumber(const C* s, qsizetype n)
{
    const qsizetype a = indexOf(s, 0, n, u'/');
    const qsizetype b = a < 0 ? -1 : indexOf(s, a + 1, n, u'/');
    if (b < 0 || (a != 2 && a != 4))
        return 0;
    int y = number(s, 0, a, 4);
    const int m = number(s, a + 1, b, 2), d = number(s, b + 1, n, 2);
    if (y < 0 || m < 0 || d < 0)
        return 0;
    if (a == 2)
        y += y >= 65 ? 1900 : 2000;
    if (y < 1000 || !QDate::isValid(y, m, d))
        return 0;
    return y * 10000 + m * 100 + d;
}

inline bool isBlankUnit(char16_t u)
{
    return u == u' ' || u == u'\t';
}

// "HH:MM" + J/U/Z as HHMM and the zone's offset; false for anything else.
template <typename C>
bool timeNumber(const C* s, qsizetype n, int* hhmm, int* offset)
{
    qsizetype b = 0, e = n;
    while (b < e && isBlankUnit(unit(s[b])))
        ++b;
    while (e > b && isBlankUnit(unit(s[e - 1])))
        --e;
    if (e - b < 5)
        return false;
    const char16_t zone = unit(s[e - 1]);
    if (zone == u'J' || zone == u'j')
        *offset = 540;
    else if (zone == u'U' || zone == u'u' || zone == u'Z' || zone == u'z')
        *offset = 0;
    else
        return false;
    --e;
    while (e > b && isBlankUnit(unit(s[e - 1])))
        --e;
    const qsizetype colon = indexOf(s, b, e, u':');
    if (colon <= b || e - colon - 1 != 2)
        return false;
    const int h = number(s, b, colon, 2), m = number(s, colon + 1, e, 2);
    if (h < 0 || h > 23 || m < 0 || m > 59)
        return false;
    *hhmm = h * 100 + m;
    return true;
}

QString dateText(int yyyymmdd)
{
    QString t(8, Qt::Uninitialized);
    for (int i = 7; i >= 0; --i, yyyymmdd /= 10)
        t[i] = QChar(u'0' + yyyymmdd % 10);
    return t;
}

QString timeText(int hhmm)
{
    QString t(4, Qt::Uninitialized);
    for (int i = 3; i >= 0; --i, hhmm /= 10)
        t[i] = QChar(u'0' + hhmm % 10);
    return t;
}

// "00".."99" made once: every contact's prefecture shares one of them.
const QString& twoDigits(int n)
{
    static const auto texts = [] {
        std::array<QString, 100> t;
        for (int i = 0; i < 100; ++i)
            t[size_t(i)] = QString::asprintf("%02d", i);
        return t;
    }();
    return texts[size_t(n)];
}

// Band names as HAMLOG writes them whose number lies outside the band's ADIF
// edges (10M for 10.1-10.15 MHz, 1.2G for 1240-1300 MHz): MHz as written and
// a frequency inside the band.
struct Nominal {
    double written, inside;
};
constexpr Nominal kNominal[] = {
    {0.135, 0.1357}, {0.137, 0.1378}, {10.0, 10.1}, {18.0, 18.068}, {24.0, 24.89},
    {1200.0, 1240.0}, {5600.0, 5650.0}, {75000.0, 75500.0},
};

} // namespace

QString DateFromCsv(QStringView date)
{
    const int n = dateNumber(date.data(), date.size());
    return n ? dateText(n) : QString();
}

bool TimeFromCsv(QStringView time, CsvTime* out)
{
    int hhmm = 0, offset = 0;
    if (!timeNumber(time.data(), time.size(), &hhmm, &offset))
        return false;
    out->hhmm = timeText(hhmm);
    out->utcOffsetMinutes = offset;
    return true;
}

bool BandFromCsv(QStringView freq, QString* band)
{
    freq = freq.trimmed();
    if (freq.isEmpty())
        return false;
    const QChar unit = freq.back();
    if (unit == u'm') { // an ADIF band name: metres, not MHz
        const QString name = adif::BandFromName(freq);
        if (name.size() == freq.size() && name.compare(freq, Qt::CaseInsensitive) == 0)
            return false; // not in the table
        *band = name;
        return true;
    }
    double scale = 1.0;
    if (unit == u'M')
        scale = 1.0;
    else if (unit == u'G' || unit == u'g')
        scale = 1000.0;
    else if (unit == u'K' || unit == u'k')
        scale = 0.001;
    else if (!isAsciiDigit(unit) && unit != u'.')
        return false;
    const QStringView digits = isAsciiDigit(unit) || unit == u'.' ? freq : freq.chopped(1).trimmed();
    bool ok = false;
    double mhz = digits.toDouble(&ok) * scale;
    if (!ok || !std::isfinite(mhz) || mhz <= 0)
        return false;
    for (const Nominal& n : kNominal)
        if (std::abs(mhz - n.written) < 1e-9 * n.written)
            mhz = n.inside;
    // The table's own text for the band, so that every contact shares it.
    return adif::BandFromFrequency(QString::number(mhz, 'g', 12), band);
}

CsvCode CodeFromCsv(QStringView code)
{
    code = code.trimmed();
    const qsizetype n = code.size();
    CsvCode out;
    if (n < 2 || n > 6 || !isAsciiDigit(code[0]) || !isAsciiDigit(code[1]))
        return out;
    qsizetype digits = 0;
    while (digits < n && isAsciiDigit(code[digits]))
        ++digits;
    const QChar last = code.back();
    const bool townLetter = n == 6 && digits == 5 && last.unicode() < 0x80 && last.isLetter();
    if (digits != n && !townLetter)
        return out;
    if (n == 3)
        return out; // no shape of the format
    out.state = twoDigits((code[0].unicode() - u'0') * 10 + (code[1].unicode() - u'0'));
    if (n > 2)
        out.county = code.toString();
    return out;
}

namespace {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isAscii(const char* p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

struct Span {
    qsizetype begin = 0, end = 0;
    bool doubledQuotes = false; // "" inside, to be made one
};

// A column's values by their bytes, one slot for each hash value, the last
// value in it kept: runs of one value (a day's band and mode) always hit, and
// values that repeat across the log (modes, codes, towns) mostly do; the
// contacts then share one string, which saves both time and memory.
class SharedTexts {
public:
    static constexpr qsizetype kKey = 22;

    struct Slot {
        qint8 size = -1;
        char key[kKey];
        QString value, extra;
    };

    // The slot holding these bytes, or nullptr; *free is where they would go.
    Slot* find(QByteArrayView bytes, Slot** free)
    {
        *free = nullptr;
        if (bytes.size() > kKey)
            return nullptr;
        if (m_slots.empty())
            m_slots.resize(kSlots);
        Slot& slot = m_slots[ShortHash(bytes) & (kSlots - 1)];
        if (slot.size == bytes.size() && SameShortBytes(slot.key, bytes.data(), bytes.size()))
            return &slot;
        *free = &slot;
        return nullptr;
    }
    static void keep(Slot* slot, QByteArrayView bytes, const QString& value, const QString& extra = QString())
    {
        std::memcpy(slot->key, bytes.data(), size_t(bytes.size()));
        slot->size = qint8(bytes.size());
        slot->value = value;
        slot->extra = extra;
    }

private:
    static constexpr size_t kSlots = 1024;
    std::vector<Slot> m_slots;
};

// The file as either half of a read sees it.
struct CsvBytes {
    const char* s = nullptr;
    qsizetype n = 0;
    qsizetype start = 0; // past a byte-order mark
    bool bom = false;
};

CsvBytes csvBytesOf(const QByteArray& bytes)
{
    CsvBytes b;
    b.s = bytes.constData();
    b.n = bytes.size();
    b.bom = b.n >= 3 && std::memcmp(b.s, "\xEF\xBB\xBF", 3) == 0;
    b.start = b.bom ? 3 : 0;
    return b;
}

class CsvParser {
public:
    CsvParser(const CsvBytes& bytes, bool utf8, LogReadResult& result, PassedPages& pages,
              splitread::Pieces* pieces = nullptr)
        : m_r(result)
        , m_pages(pages)
        , m_pieces(pieces)
        , m_s(bytes.s)
        , m_utf8(utf8)
    {
    }

    // The lines from `from` up to `to` (the file's end or just past a line
    // feed), the first of them numbered `line`.
    void run(qsizetype from, qsizetype to, int line)
    {
        qsizetype pos = from;
        while (pos < to) {
            const auto* nl = static_cast<const char*>(std::memchr(m_s + pos, '\n', size_t(to - pos)));
            const qsizetype next = nl ? nl - m_s + 1 : to;
            qsizetype end = nl ? nl - m_s : to;
            if (end > pos && m_s[end - 1] == '\r')
                --end;
            readLine(line++, pos, end);
            pos = next;
            m_pages.passed(pos);
            if (m_pieces)
                m_pieces->collect(m_r.contacts);
        }
    }

private:
    void readLine(int line, qsizetype from, qsizetype to)
    {
        qsizetype i = from;
        while (i < to && (isBlank(m_s[i]) || m_s[i] == '\r' || m_s[i] == '\x1a' || m_s[i] == '\0'))
            ++i;
        if (i == to)
            return; // a blank line (or the old end-of-file mark) is no contact
        ++m_r.recordsSeen;
        m_line = line;
        int count = 0;
        bool unclosed = false;
        i = from;
        for (;;) {
            Span span;
            qsizetype j = i;
            while (j < to && isBlank(m_s[j]))
                ++j;
            qsizetype after; // where the field's comma is, or `to`
            if (j < to && m_s[j] == '"') {
                span.begin = j + 1;
                qsizetype k = j + 1;
                for (;;) {
                    const auto* q = static_cast<const char*>(std::memchr(m_s + k, '"', size_t(to - k)));
                    if (!q) {
                        unclosed = true;
                        span.end = to;
                        break;
                    }
                    const qsizetype at = q - m_s;
                    if (at + 1 < to && m_s[at + 1] == '"') {
                        span.doubledQuotes = true;
                        k = at + 2;
                        continue;
                    }
                    span.end = at;
                    break;
                }
                // Whatever stands between the closing quote and the comma is dropped.
                const auto* c = unclosed ? nullptr
                                         : static_cast<const char*>(std::memchr(m_s + span.end, ',', size_t(to - span.end)));
                after = c ? c - m_s : to;
            } else {
                const auto* c = static_cast<const char*>(std::memchr(m_s + i, ',', size_t(to - i)));
                after = c ? c - m_s : to;
                span.begin = i;
                span.end = after;
            }
            if (count < ColumnCount)
                m_spans[size_t(count)] = span;
            ++count;
            if (after >= to)
                break;
            i = after + 1;
        }
        if (unclosed)
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvUnclosedQuote(line));
        if (count < kNeededColumns) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvTooFewFields(line, count));
            return;
        }
        buildContact(line);
    }

    QByteArrayView bytesOf(int column, bool trim = true) const
    {
        const Span& s = m_spans[size_t(column)];
        qsizetype b = s.begin, e = s.end;
        if (trim) {
            while (b < e && isBlank(m_s[b]))
                ++b;
            while (e > b && isBlank(m_s[e - 1]))
                --e;
        }
        return QByteArrayView(m_s + b, e - b);
    }

    QString decode(QByteArrayView bytes, bool trim = true)
    {
        if (bytes.isEmpty())
            return QString();
        bool ok = true;
        QString t = isAscii(bytes.data(), bytes.size()) ? QString::fromLatin1(bytes)
                    : m_utf8                            ? QString::fromUtf8(bytes)
                                                        : fromAnsi(bytes, &ok);
        if (!ok) {
            m_unreadable = true;
            if (!m_badBytesTold) {
                m_badBytesTold = true; // once a line
                m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvUnreadable932(m_line));
            }
        }
        if (trim && !t.isEmpty() && (t.front().isSpace() || t.back().isSpace())) // a full-width blank, a form feed
            t = t.trimmed();
        return t;
    }

    QString text(int column, bool trim = true)
    {
        const QByteArrayView bytes = bytesOf(column, trim);
        if (!m_spans[size_t(column)].doubledQuotes)
            return decode(bytes, trim);
        QByteArray one = bytes.toByteArray();
        one.replace("\"\"", "\"");
        return decode(one, trim);
    }

    // The column's text, the same string for the same bytes; convert makes
    // the value from the text on a miss, and may set m_keep false to have a
    // value made (and told) again next time. Unreadable bytes are told each
    // time too, also where the line told of others before.
    template <typename Convert>
    QString shared(int column, SharedTexts& cache, Convert&& convert, QString* extra = nullptr)
    {
        const QByteArrayView bytes = bytesOf(column);
        if (bytes.isEmpty()) {
            if (extra)
                extra->clear();
            return convert(QString(), extra);
        }
        SharedTexts::Slot* free = nullptr;
        const bool plain = !m_spans[size_t(column)].doubledQuotes;
        if (plain) {
            if (SharedTexts::Slot* hit = cache.find(bytes, &free)) {
                if (extra)
                    *extra = hit->extra;
                return hit->value;
            }
        }
        m_keep = true;
        m_unreadable = false;
        QString value = convert(text(column), extra);
        if (free && m_keep && !m_unreadable)
            SharedTexts::keep(free, bytes, value, extra ? *extra : QString());
        return value;
    }

    QString sharedText(int column, SharedTexts& cache)
    {
        return shared(column, cache, [](const QString& t, QString*) { return t; });
    }

    void buildContact(int line)
    {
        m_badBytesTold = false;
        QString call = text(Call);
        if (call.isEmpty()) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvNoCall(line));
            return;
        }
        const QByteArrayView dateBytes = bytesOf(Date);
        const int date = dateNumber(dateBytes.data(), dateBytes.size());
        if (!date) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvBadDate(line, text(Date)));
            return;
        }
        const QByteArrayView timeBytes = bytesOf(Time);
        int hhmm = 0, offset = 0;
        if (!timeNumber(timeBytes.data(), timeBytes.size(), &hhmm, &offset)) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvBadTime(line, text(Time)));
            return;
        }

        Contact& c = m_r.contacts.emplace_back();
        // The texts are copied into the contact's record at the end; shared
        // values stay in the caches meanwhile, the others in these strings.
        std::array<QStringView, ContactRecord::kSlots> rec;
        rec[WorkField::Callsign] = call;
        QString& dateString = m_dates[date];
        if (dateString.isNull())
            dateString = dateText(date);
        rec[WorkField::Date] = dateString;
        QString& time = m_times[size_t(hhmm)];
        if (time.isNull())
            time = timeText(hhmm);
        c.timeOn = time;
        c.utcOffsetMinutes = offset;
        const QString bandText = shared(Freq, m_bands, [&](const QString& t, QString*) {
            QString band;
            if (t.isEmpty() || BandFromCsv(t, &band))
                return band;
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvUnknownFreq(line, t));
            m_keep = false; // told again on the next line that has it
            return t;
        });
        rec[WorkField::Band] = bandText;
        const QString mode = sharedText(Mode, m_modes);
        rec[WorkField::Mode] = mode;
        c.county = shared(
            Code, m_codes,
            [](const QString& t, QString* state) {
                CsvCode code = CodeFromCsv(t);
                *state = std::move(code.state);
                return code.county;
            },
            &c.state);
        rec[WorkField::Jcc] = c.county;
        const QString grid = sharedText(Grid, m_grids);
        rec[WorkField::GridLocator] = grid;

        // The QSL marks stand in fixed places: blanks count, so no trimming.
        const QByteArrayView qsl = bytesOf(Qsl, false);
        if (!qsl.isEmpty() && static_cast<unsigned char>(qsl[0]) < 0x80) {
            // Control characters are no marks either.
            if (static_cast<unsigned char>(qsl[0]) > ' ')
                c.qslRoute = QLatin1Char(qsl[0]);
            c.confirmed = qsl.size() >= 3 && static_cast<unsigned char>(qsl[2]) > ' ';
        } else if (!qsl.isEmpty()) { // a mark outside ASCII: by characters
            const QString marks = text(Qsl, false);
            if (!marks.isEmpty() && !marks[0].isSpace())
                c.qslRoute = marks[0];
            c.confirmed = marks.size() >= 3 && !marks[2].isSpace();
        }

        const QString name = sharedText(Name, m_names);
        const QString qth = sharedText(Qth, m_places);
        const QString remark1 = text(Remarks1);
        const QString remark2 = text(Remarks2);
        rec[WorkField::HisName] = name;
        rec[WorkField::Qth] = qth;
        rec[WorkField::Remark1] = remark1;
        rec[WorkField::Remark2] = remark2;
        c.record.assign(rec);
        // A HAMLOG line carries no DXCC entity: it stays -1, and the callsign
        // (JA-JS, 7J-7N, 8J-8N, with the portable rules) decides whether the
        // station is Japanese, as it does for an ADIF record without DXCC.
        // His and My (RST), the flags and User have no place in a contact.
        c.dxcc = -1;
    }

    LogReadResult& m_r;
    PassedPages& m_pages;
    splitread::Pieces* m_pieces = nullptr;
    const char* m_s = nullptr;
    bool m_utf8 = true;
    bool m_keep = true;
    bool m_unreadable = false; // bytes decoded since shared() began a value were unreadable
    bool m_badBytesTold = false;
    int m_line = 0;
    std::array<Span, ColumnCount> m_spans;
    SharedTexts m_bands, m_modes, m_codes, m_grids, m_names, m_places;
    QHash<int, QString> m_dates;
    std::array<QString, 2400> m_times;
};

// What the first look at a part of the file finds, both halves at once.
struct PartTraits {
    bool utf8 = true;
    qsizetype lineFeeds = 0;
};

PartTraits traitsOf(const CsvBytes& b, qsizetype from, qsizetype to)
{
    PartTraits t;
    // A byte-order mark says UTF-8 whatever follows.
    t.utf8 = b.bom || adif::IsUtf8(QByteArrayView(b.s + from, to - from));
    t.lineFeeds = std::count(b.s + from, b.s + to, '\n');
    return t;
}

LogReadResult emptyResult(bool utf8)
{
    LogReadResult r;
    r.kind = LogKind::HamlogCsv;
    r.opened = true;
    r.utf8 = utf8;
    return r;
}

LogReadResult readInOnePass(const CsvBytes& b, PassedPages& pages)
{
    const PartTraits t = traitsOf(b, b.start, b.n);
    LogReadResult r = emptyResult(t.utf8);
    // Room for a contact a line, and no more: a contact is large.
    r.contacts.reserve(size_t(t.lineFeeds) + 1);
    CsvParser(b, t.utf8, r, pages).run(b.start, b.n, 1);
    return r;
}

// Both halves at once, the second from `at`, just past a line feed. A line
// always ends at its line feed, also inside quotes, so the first half ends
// there between two lines and the halves always meet; the second needs only
// its first line's number. The caches each half keeps for itself give the
// same values for the same bytes.
LogReadResult readInHalves(const CsvBytes& b, qsizetype at, PassedPages& pages, PassedPages& secondPages)
{
    PartTraits first, second;
    splitread::RunBeside([&] { first = traitsOf(b, b.start, at); }, [&] { second = traitsOf(b, at, b.n); });
    const bool utf8 = first.utf8 && second.utf8; // the split is no character's middle

    // Each half's result on a cache line of its own: both are written at every line.
    struct alignas(128) Half {
        LogReadResult r;
    };
    Half head{emptyResult(utf8)}, tail{emptyResult(utf8)};
    head.r.contacts.reserve(size_t(first.lineFeeds + second.lineFeeds) + 1);
    tail.r.contacts.reserve(splitread::Pieces::kPiece);
    splitread::Pieces pieces;
    const int secondLine = int(first.lineFeeds) + 1;
    splitread::RunBeside([&] { CsvParser(b, utf8, head.r, pages).run(b.start, at, 1); },
                         [&] { CsvParser(b, utf8, tail.r, secondPages, &pieces).run(at, b.n, secondLine); });
    splitread::Join(head.r, std::move(tail.r), std::move(pieces));
    return std::move(head.r);
}

// Just past the first line feed at or after `from`, if a line starts there;
// -1 when none does.
qsizetype lineStartFrom(const CsvBytes& b, qsizetype from)
{
    const auto* nl = static_cast<const char*>(std::memchr(b.s + from, '\n', size_t(b.n - from)));
    return nl && nl + 1 < b.s + b.n ? nl + 1 - b.s : -1;
}

void finish(LogReadResult& r)
{
    if (r.contacts.empty()) {
        r.opened = false;
        r.error = LogReadTexts::CsvNothingRead(r.problems.empty() ? QString() : r.problems.front().text);
    }
}

} // namespace
} // namespace hamlog

LogReadResult ReadHamlogCsv(const QByteArray& bytes)
{
    PassedPages none;
    return ReadHamlogCsv(bytes, none);
}

LogReadResult ReadHamlogCsv(const QByteArray& bytes, PassedPages& pages)
{
    const hamlog::CsvBytes b = hamlog::csvBytesOf(bytes);
    LogReadResult r;
    const qsizetype at = splitread::Worth(b.n) ? hamlog::lineStartFrom(b, b.start + (b.n - b.start) / 2) : -1;
    if (at > 0) {
        PassedPages second = pages.startingAt(at);
        r = hamlog::readInHalves(b, at, pages, second);
    } else {
        r = hamlog::readInOnePass(b, pages);
    }
    hamlog::finish(r);
    return r;
}

LogReadResult splitread::ReadHamlogCsvSplitAt(const QByteArray& bytes, qsizetype at)
{
    const hamlog::CsvBytes b = hamlog::csvBytesOf(bytes);
    PassedPages none, second;
    LogReadResult r = at > b.start && at <= b.n && b.s[at - 1] == '\n' ? hamlog::readInHalves(b, at, none, second)
                                                                        : hamlog::readInOnePass(b, none);
    hamlog::finish(r);
    return r;
}
