// The file is read in one piece and scanned as bytes a line at a time; a line
// always ends at its line break, also inside quotes, so that one stray quote
// costs one line and not the rest of the file. A big file is read in two
// halves at once, the second from the start of a line near the middle.

#include "logread/HamlogCsvReader.h"

#include "logread/AdifFields.h"
#include "logread/LogReadTexts.h"
#include "logread/PassedPages.h"
#include "logread/Bytes.h"
#include "logread/ShortHash.h"
#include "logread/SplitRead.h"
#include "platform/Ansi.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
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

// The date's eight digits into `out`.
void writeDate(int yyyymmdd, char16_t* out)
{
    for (int i = 7; i >= 0; --i, yyyymmdd /= 10)
        out[i] = char16_t(u'0' + yyyymmdd % 10);
}

QString dateText(int yyyymmdd)
{
    QString t(8, Qt::Uninitialized);
    writeDate(yyyymmdd, reinterpret_cast<char16_t*>(t.data()));
    return t;
}

// "HHMM" for every minute of the day and "00".."99", made when compiling:
// contacts' times and prefectures point into them instead of sharing a string
// whose count every copy would have to move, on two processors at once.
struct DigitTexts {
    char16_t times[24 * 60][5] = {};
    char16_t pairs[100][3] = {};
};

constexpr DigitTexts makeDigitTexts()
{
    DigitTexts t;
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; ++m) {
            char16_t* out = t.times[h * 60 + m];
            out[0] = char16_t(u'0' + h / 10);
            out[1] = char16_t(u'0' + h % 10);
            out[2] = char16_t(u'0' + m / 10);
            out[3] = char16_t(u'0' + m % 10);
        }
    for (int n = 0; n < 100; ++n) {
        t.pairs[n][0] = char16_t(u'0' + n / 10);
        t.pairs[n][1] = char16_t(u'0' + n % 10);
    }
    return t;
}

constexpr DigitTexts kDigitTexts = makeDigitTexts();

// hhmm is a valid time of day.
QString timeText(int hhmm)
{
    const char16_t* t = kDigitTexts.times[hhmm / 100 * 60 + hhmm % 100];
    return QString::fromRawData(reinterpret_cast<const QChar*>(t), 4);
}

QString twoDigits(int n)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(kDigitTexts.pairs[n]), 2);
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

// A blank as QChar::isSpace has it, below 0x80.
inline bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

using raw::IsAscii;

// The first `c` in s[from, to), or `to`. Fields are a few bytes long: eight
// at a time, without a call.
inline qsizetype findByte(const char* s, qsizetype from, qsizetype to, char c)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101ull;
        const std::uint64_t pattern = ones * static_cast<unsigned char>(c);
        for (; from + 8 <= to; from += 8) {
            std::uint64_t w = raw::Word(s + from);
            w ^= pattern; // a zero byte where c is
            // The lowest bit set marks the first zero byte (those above it may be wrong).
            const std::uint64_t zero = (w - ones) & ~w & (ones << 7);
            if (zero)
                return from + std::countr_zero(zero) / 8;
        }
    }
    while (from < to && s[from] != c)
        ++from;
    return from;
}

struct Span {
    qsizetype begin = 0, end = 0;
    bool doubledQuotes = false; // "" inside, to be made one
};

// A column's values by their bytes, one slot for each hash value, the last
// value in it kept: runs of one value (a day's band) always hit, and values
// that repeat across the log (codes, towns) mostly do. What a contact keeps
// (its county and state) is then one string shared by many contacts, and
// what is slow to make (a band, text in code page 932) is made once.
class SharedTexts {
public:
    static constexpr qsizetype kKey = 22;

    // size: the slots, a power of two; more where a log has many values.
    explicit SharedTexts(size_t size = 1024)
        : m_mask(size - 1)
    {
    }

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
            m_slots.resize(m_mask + 1);
        Slot& slot = m_slots[ShortHash(bytes) & m_mask];
        if (slot.size == bytes.size() && SameShortBytes(slot.key, bytes.data(), bytes.size()))
            return &slot;
        *free = &slot;
        return nullptr;
    }
    // The slot is to hold these bytes' value: the caller puts it in.
    static void claim(Slot* slot, QByteArrayView bytes)
    {
        std::memcpy(slot->key, bytes.data(), size_t(bytes.size()));
        slot->size = qint8(bytes.size());
    }

private:
    size_t m_mask;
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
        bool unclosed = false;
        const int count = split(from, to, &unclosed);
        if (unclosed)
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvUnclosedQuote(line));
        if (count < kNeededColumns) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvTooFewFields(line, count));
            return;
        }
        buildContact(line);
    }

    // The line's fields, the first ColumnCount of them into m_spans; returns
    // how many there are.
    int split(qsizetype from, qsizetype to, bool* unclosed)
    {
        const char* s = m_s;
        int count = 0;
        qsizetype i = from;
        for (;;) {
            Span span;
            qsizetype j = i;
            while (j < to && isBlank(s[j]))
                ++j;
            qsizetype after; // where the field's comma is, or `to`
            if (j < to && s[j] == '"') {
                span.begin = j + 1;
                qsizetype k = j + 1;
                for (;;) {
                    k = findByte(s, k, to, '"');
                    if (k + 1 < to && s[k + 1] == '"') {
                        span.doubledQuotes = true;
                        k += 2;
                        continue;
                    }
                    break;
                }
                *unclosed = *unclosed || k == to;
                span.end = k;
                // Whatever stands between the closing quote and the comma is dropped.
                after = findByte(s, k, to, ',');
            } else {
                after = findByte(s, j, to, ',');
                span.begin = i;
                span.end = after;
            }
            if (count < ColumnCount)
                m_spans[size_t(count)] = span;
            ++count;
            if (after >= to)
                return count;
            i = after + 1;
        }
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

    // The column's text, without blanks around when asked; it lies in the
    // parser's own buffers until the next line.
    QStringView decode(int column, QByteArrayView bytes, bool trim)
    {
        if (bytes.isEmpty())
            return {};
        if (IsAscii(bytes.data(), bytes.size())) {
            qsizetype b = 0, e = bytes.size();
            if (trim) {
                while (b < e && isAsciiSpace(bytes[b]))
                    ++b;
                while (e > b && isAsciiSpace(bytes[e - 1]))
                    --e;
            }
            const qsizetype n = e - b;
            if (m_used + n > qsizetype(m_wide.size())) { // a very long line
                m_held[size_t(column)] = QString::fromLatin1(bytes.sliced(b, n));
                return m_held[size_t(column)];
            }
            char16_t* out = m_wide.data() + m_used;
            for (qsizetype k = 0; k < n; ++k)
                out[k] = char16_t(static_cast<unsigned char>(bytes[b + k]));
            m_used += n;
            return QStringView(out, n);
        }
        bool ok = true;
        QString& t = m_held[size_t(column)];
        t = m_utf8 ? QString::fromUtf8(bytes) : fromAnsi(bytes, &ok);
        if (!ok) {
            m_unreadable = true;
            if (!m_badBytesTold) {
                m_badBytesTold = true; // once a line
                m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvUnreadable932(m_line));
            }
        }
        // Past the bytes' blanks: a full-width blank, a form feed.
        return trim ? QStringView(t).trimmed() : QStringView(t);
    }

    QStringView text(int column, bool trim = true)
    {
        const QByteArrayView bytes = bytesOf(column, trim);
        if (!m_spans[size_t(column)].doubledQuotes)
            return decode(column, bytes, trim);
        m_unquoted = bytes.toByteArray();
        m_unquoted.replace("\"\"", "\"");
        return decode(column, m_unquoted, trim);
    }

    // The value `convert` makes of the column's text, the same string for the
    // same bytes: the cache's, or one held for this line where the cache may
    // not keep it. convert may set m_keep false to have the value made (and
    // told) again next time; unreadable bytes are told each time too.
    template <typename Convert>
    const SharedTexts::Slot& shared(int column, SharedTexts& cache, Convert&& convert)
    {
        const QByteArrayView bytes = bytesOf(column);
        SharedTexts::Slot* free = nullptr;
        if (!bytes.isEmpty() && !m_spans[size_t(column)].doubledQuotes) {
            if (const SharedTexts::Slot* hit = cache.find(bytes, &free))
                return *hit;
        }
        m_keep = true;
        m_unreadable = false;
        QString extra;
        QString value = convert(text(column), &extra);
        SharedTexts::Slot* out = &m_lineValues[size_t(column)];
        if (free && m_keep && !m_unreadable) {
            SharedTexts::claim(free, bytes);
            out = free;
        }
        out->value = std::move(value);
        out->extra = std::move(extra);
        return *out;
    }

    // A column whose text only goes into the record, which copies it: ASCII
    // is widened where it lies, other text decoded once for each value the
    // cache keeps.
    QStringView recordText(int column, SharedTexts& cache)
    {
        const QByteArrayView bytes = bytesOf(column);
        if (IsAscii(bytes.data(), bytes.size()))
            return text(column);
        return shared(column, cache, [](QStringView t, QString*) { return t.toString(); }).value;
    }

    void buildContact(int line)
    {
        m_badBytesTold = false;
        m_used = 0;
        // The texts stay where they were decoded or are cached until the
        // contact's record is made of them at the end; the contact keeps
        // strings of its own only for its time, county and state.
        const QStringView call = text(Call);
        if (call.isEmpty()) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvNoCall(line));
            return;
        }
        const QByteArrayView dateBytes = bytesOf(Date);
        const int date = dateNumber(dateBytes.data(), dateBytes.size());
        if (!date) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvBadDate(line, text(Date).toString()));
            return;
        }
        const QByteArrayView timeBytes = bytesOf(Time);
        int hhmm = 0, offset = 0;
        if (!timeNumber(timeBytes.data(), timeBytes.size(), &hhmm, &offset)) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvBadTime(line, text(Time).toString()));
            return;
        }

        Contact& c = m_r.contacts.emplace_back();
        std::array<QStringView, ContactRecord::kTexts> rec;
        rec[WorkField::Callsign] = call;
        char16_t dateChars[8];
        writeDate(date, dateChars);
        rec[WorkField::Date] = QStringView(dateChars, 8);
        const QString time = timeText(hhmm);
        rec[ContactRecord::TimeOnSlot] = time;
        c.utcOffsetMinutes = offset;
        const SharedTexts::Slot& band = shared(Freq, m_bands, [&](QStringView t, QString*) {
            QString name;
            if (t.isEmpty() || BandFromCsv(t, &name))
                return name;
            QString written = t.toString();
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvUnknownFreq(line, written));
            m_keep = false; // told again on the next line that has it
            return written;
        });
        rec[WorkField::Band] = band.value;
        rec[WorkField::Mode] = recordText(Mode, m_modes);
        const SharedTexts::Slot& code = shared(Code, m_codes, [](QStringView t, QString* state) {
            CsvCode code = CodeFromCsv(t);
            *state = std::move(code.state);
            return code.county;
        });
        c.county = code.value;
        c.state = code.extra;
        rec[WorkField::Jcc] = c.county;
        rec[WorkField::GridLocator] = recordText(Grid, m_grids);

        // The QSL marks stand in fixed places: blanks count, so no trimming.
        const QByteArrayView qsl = bytesOf(Qsl, false);
        if (!qsl.isEmpty() && static_cast<unsigned char>(qsl[0]) < 0x80) {
            // Control characters are no marks either.
            if (static_cast<unsigned char>(qsl[0]) > ' ')
                c.qslRoute = QLatin1Char(qsl[0]);
            c.confirmed = qsl.size() >= 3 && static_cast<unsigned char>(qsl[2]) > ' ';
        } else if (!qsl.isEmpty()) { // a mark outside ASCII: by characters
            const QStringView marks = text(Qsl, false);
            if (!marks.isEmpty() && !marks[0].isSpace())
                c.qslRoute = marks[0];
            c.confirmed = marks.size() >= 3 && !marks[2].isSpace();
        }

        rec[WorkField::HisName] = recordText(Name, m_names);
        rec[WorkField::Qth] = recordText(Qth, m_places);
        rec[WorkField::Remark1] = text(Remarks1);
        rec[WorkField::Remark2] = text(Remarks2);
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
    // The line's texts: ASCII widened into m_wide, the rest decoded into m_held.
    std::array<char16_t, 2048> m_wide;
    qsizetype m_used = 0;
    std::array<QString, ColumnCount> m_held;
    QByteArray m_unquoted;
    std::array<SharedTexts::Slot, ColumnCount> m_lineValues;
    SharedTexts m_bands, m_modes, m_grids, m_names, m_places;
    SharedTexts m_codes{4096}; // a log holds a few thousand cities, guns and wards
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
