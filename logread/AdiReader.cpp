// ADIF in its text form (.adi): an optional header ended by <EOH>, then
// records of fields <NAME:LENGTH[:TYPE]>data, each record ended by <EOR>.
//
// The file is read in one piece and scanned as bytes; only the fields a
// contact needs are decoded, once each. Every step moves forward, so damaged
// input costs no more than sound input.

#include "logread/AdifFields.h"
#include "logread/LogReadTexts.h"
#include "logread/LogReader.h"
#include "logread/PassedPages.h"
#include "logread/ShortHash.h"
#include "logread/SplitRead.h"
#include "platform/Ansi.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using adif::FieldCount;

// Byte classes the scan asks about at every byte, looked up.
constexpr std::array<bool, 256> byteClass(std::initializer_list<char> members)
{
    std::array<bool, 256> t{};
    for (char c : members)
        t[static_cast<unsigned char>(c)] = true;
    return t;
}
constexpr auto kBlank = byteClass({' ', '\t', '\r', '\n'});
constexpr auto kTagStop = byteClass({'>', '<', ':'}); // what ends a tag or a part of it

inline bool isBlank(char c)
{
    return kBlank[static_cast<unsigned char>(c)];
}

using raw::IsAscii;


// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF. Text
// in code page 932 practically never passes.
bool isUtf8(const char* p, qsizetype n)
{
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    qsizetype i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t w = raw::Word(p + i);
            if (!(w & 0x8080808080808080ull)) {
                i += 8;
                continue;
            }
        }
        const unsigned c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        if (c >= 0xC2 && c <= 0xDF)
            len = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            len = 3;
        else if (c >= 0xF0 && c <= 0xF4)
            len = 4;
        else
            return false;
        if (i + len > n)
            return false;
        const unsigned c1 = s[i + 1];
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90)
            || (c == 0xF4 && c1 > 0x8F))
            return false;
        for (int k = 1; k < len; ++k)
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}

template <size_t N>
bool equalsUpper(QByteArrayView text, const char (&upper)[N])
{
    if (size_t(text.size()) != N - 1)
        return false;
    for (size_t i = 0; i + 1 < N; ++i) {
        char c = text[qsizetype(i)];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != upper[i])
            return false;
    }
    return true;
}

// The bytes [from, to) of s without blanks around.
inline QByteArrayView trimmedBlanks(const char* s, qsizetype from, qsizetype to)
{
    while (from < to && isBlank(s[from]))
        ++from;
    while (to > from && isBlank(s[to - 1]))
        --to;
    return QByteArrayView(s + from, to - from);
}

inline QByteArrayView trimmedBlanks(QByteArrayView v)
{
    return trimmedBlanks(v.data(), 0, v.size());
}

// Fields whose values repeat from contact to contact: one string for each
// value saves an allocation per contact and the memory of it. What goes into
// the contact's record only (a date, a time) is decoded into a buffer instead.
constexpr bool kShared[FieldCount] = {
    /*Call*/ false, /*QsoDate*/ false, /*TimeOn*/ false, /*Band*/ true, /*Freq*/ true,
    /*Mode*/ true, /*Submode*/ true, /*Name*/ false, /*NameIntl*/ false, /*Qth*/ false,
    /*QthIntl*/ false, /*Comment*/ false, /*CommentIntl*/ false, /*Notes*/ false,
    /*NotesIntl*/ false, /*SrxString*/ false, /*Srx*/ false, /*Cnty*/ true, /*Gridsquare*/ false,
    /*State*/ true, /*Dxcc*/ true, /*QslRcvd*/ true, /*LotwQslRcvd*/ true, /*EqslQslRcvd*/ true,
    /*StationCallsign*/ true, /*Operator*/ true, /*TxPwr*/ true, /*PropMode*/ true,
};
constexpr size_t kSharedSlots = 1024; // a field's last values, one slot for each hash value
const QString kNoText;

// What both halves of a read must agree on, found over the whole file.
struct AdiBytes {
    const char* s = nullptr;
    qsizetype n = 0;
    qsizetype start = 0; // past a byte-order mark
    bool utf8 = true;
    bool hasNul = false;
};

struct ByteTraits {
    bool utf8 = true;
    bool hasNul = false;
};

ByteTraits traitsOf(const char* s, qsizetype from, qsizetype to)
{
    return {isUtf8(s + from, to - from), std::memchr(s + from, 0, size_t(to - from)) != nullptr};
}

AdiBytes bytesOf(const QByteArray& bytes)
{
    AdiBytes b;
    b.s = bytes.constData();
    b.n = bytes.size();
    if (b.n >= 3 && std::memcmp(b.s, "\xEF\xBB\xBF", 3) == 0)
        b.start = 3;
    return b;
}

class AdiParser {
public:
    AdiParser(const AdiBytes& bytes, LogReadResult& result, PassedPages& pages)
        : m_r(result)
        , m_builder(result)
        , m_pages(pages)
    {
        m_s = bytes.s;
        m_n = bytes.n;
        m_start = bytes.start;
        m_utf8 = bytes.utf8;
        m_hasNul = bytes.hasNul;
        m_r.utf8 = m_utf8;
    }

    // The whole file.
    void run()
    {
        prescan();
        parse(m_start, m_n);
    }

    // The first half, up to `at`; true when it ends there between two records,
    // so that a pass that starts at `at` reads on as this one would have.
    bool runFirstHalf(qsizetype at)
    {
        prescan();
        const qsizetype stop = parse(m_start, at);
        return stop == at && m_fieldsInRecord == 0 && !m_inHeader && !m_nulReported;
    }

    // The second half, from `at` to the end, its contacts handed over in pieces.
    void runSecondHalf(qsizetype at, splitread::Pieces* pieces)
    {
        m_pieces = pieces;
        m_r.contacts.reserve(splitread::Pieces::kPiece);
        parse(at, m_n);
    }

private:
    // Reads from `from`; stops at the first step that reaches `stop` or past
    // it, and returns where that was. The file's end always ends it.
    qsizetype parse(qsizetype from, qsizetype stop)
    {
        qsizetype pos = from;
        while (pos < m_n) {
            if (pos >= stop)
                return pos;
            // The next tag mostly follows after a blank or a line break.
            const char* lt = nullptr;
            for (qsizetype k = pos; k < m_n && k < pos + 3; ++k) {
                if (m_s[k] == '<') {
                    lt = m_s + k;
                    break;
                }
            }
            if (!lt)
                lt = static_cast<const char*>(std::memchr(m_s + pos, '<', size_t(m_n - pos)));
            const qsizetype open = lt ? lt - m_s : m_n;
            noteNul(pos, open); // text between fields is passed over, NULs there too
            if (!lt)
                break;
            // One pass over the tag finds its end and the colons in it.
            qsizetype close = open + 1, colon = -1, typeColon = -1;
            for (; close < m_n; ++close) {
                const char c = m_s[close];
                if (!kTagStop[static_cast<unsigned char>(c)])
                    continue;
                if (c != ':')
                    break;
                if (colon < 0)
                    colon = close;
                else if (typeColon < 0)
                    typeColon = close;
            }
            if (close == m_n || m_s[close] == '<') {
                // Header text is free text and may hold a '<' of its own.
                if (!m_inHeader)
                    problem([&] { return LogReadTexts::UnclosedTag(shown(open, close)); });
                pos = close;
                continue;
            }
            pos = tag(open + 1, close, colon, typeColon);
            if (m_fieldsInRecord == 0) // between records nothing before pos is looked at again
                m_pages.passed(pos);
        }
        if (m_fieldsInRecord > 0) // a last record without <EOR> is still one
            endRecord();
        return m_n;
    }

    struct Span {
        qsizetype begin = -1, end = -1;
    };

    // Whether the file has a header (an <EOH> before the first <EOR>; a
    // file that starts with '<' has none by the rule, but many start with
    // header fields), and how many records to make room for: counted in the
    // first megabyte and taken for the rest, a little over, since a count
    // over the whole file costs as much as a third of reading it.
    void prescan()
    {
        constexpr qsizetype kSample = qsizetype(1) << 20;
        bool decided = false, lastWasEor = false;
        qsizetype records = 1;
        const qsizetype sampleEnd = std::min(m_n, m_start + kSample);
        qsizetype i = m_start;
        for (; i + 4 < m_n && (i < sampleEnd || !decided); ++i) {
            const auto* lt = static_cast<const char*>(std::memchr(m_s + i, '<', size_t(m_n - i)));
            if (!lt) {
                i = m_n;
                break;
            }
            i = lt - m_s;
            if (i + 4 >= m_n || m_s[i + 4] != '>') {
                lastWasEor = false;
                continue;
            }
            const QByteArrayView word(m_s + i + 1, 3);
            const bool eor = equalsUpper(word, "EOR");
            if (eor) {
                records += !lastWasEor; // <EOR><EOR> holds no record
                decided = true;
            } else if (!decided && equalsUpper(word, "EOH")) {
                m_inHeader = true;
                decided = true;
            }
            lastWasEor = eor;
        }
        if (i + 4 < m_n && i > m_start) // only the first megabyte counted: the rest in proportion
            records = records + records * (m_n - i) / (i - m_start) * 21 / 20 + 16;
        // No contact takes fewer bytes than <CALL:1>x<QSO_DATE:1>1<EOR>.
        m_r.contacts.reserve(size_t(std::min(records, m_n / 27 + 1)));
    }

    // The tag between '<' and '>' (exclusive), its colons found (-1: none);
    // returns where to go on.
    qsizetype tag(qsizetype from, qsizetype to, qsizetype colon, qsizetype typeColon)
    {
        if (colon < 0) {
            noteNul(from, to);
            const QByteArrayView word = trimmedBlanks(m_s, from, to);
            if (equalsUpper(word, "EOR"))
                endRecord();
            else if (equalsUpper(word, "EOH"))
                endHeader();
            // Other tags without a length (an application's end mark) carry no data.
            return to + 1;
        }
        const QByteArrayView name = trimmedBlanks(m_s, from, colon);
        const QByteArrayView length = trimmedBlanks(m_s, colon + 1, typeColon < 0 ? to : typeColon);
        ++m_fieldsInRecord;
        noteNul(from, to);

        const qsizetype data = to + 1;
        const qsizetype rest = m_n - data;
        bool number = !length.isEmpty();
        qint64 value = 0;
        for (char c : length) {
            if (c < '0' || c > '9') {
                number = false;
                break;
            }
            value = value < rest + 1 ? value * 10 + (c - '0') : value; // past the rest is past it, however far
        }
        Span span{data, data};
        if (!number) {
            span.end = nextTag(data);
            if (!m_inHeader)
                problem([&] { return LogReadTexts::LengthNotANumber(text(name), text(length)); });
        } else if (value > rest) {
            span.end = nextTag(data);
            problem([&] {
                return span.end == m_n ? LogReadTexts::LengthPastEnd(text(name), text(length), rest)
                                       : LogReadTexts::LengthTooLong(text(name), text(length), rest);
            });
        } else {
            span.end = dataEnd(data, value, name, length);
        }
        noteNul(span.begin, span.end);
        const int field = fieldOf(name);
        if (field >= 0 && m_spans[size_t(field)].begin < 0) // the first of a repeated field counts
            m_spans[size_t(field)] = span;
        return span.end;
    }

    // A file names the same few fields over and over: a name is looked up in
    // a small table of the names met before, as written, before the table of
    // fields is asked.
    int fieldOf(QByteArrayView name)
    {
        const qsizetype n = name.size();
        if (n == 0 || n > Remembered::kLongest)
            return adif::FieldOf(name);
        Remembered& seen = m_remembered[ShortHash(name) % kRemembered];
        if (seen.size == n && SameShortBytes(seen.name, name.data(), n))
            return seen.field;
        seen.field = adif::FieldOf(name);
        seen.size = qint8(n);
        std::memcpy(seen.name, name.data(), size_t(n));
        return seen.field;
    }

    // Most loggers count bytes; some count the characters of their text. Taking
    // the bytes is right when they end on a character and only blanks follow
    // up to the next tag; else the characters when they end so; else the data
    // is followed by text between fields, which the format allows.
    qsizetype dataEnd(qsizetype data, qint64 length, QByteArrayView name, QByteArrayView lengthText)
    {
        const qsizetype byteEnd = data + length;
        if (IsAscii(m_s + data, length))
            return byteEnd; // no character of more than one byte: both counts agree
        qsizetype i = data;
        qint64 chars = 0;
        while (i < byteEnd) {
            i += charLength(i);
            ++chars;
        }
        const bool onCharacter = i == byteEnd;
        if (onCharacter && blankUpToTag(byteEnd))
            return byteEnd;
        while (chars < length && i < m_n) {
            i += charLength(i);
            ++chars;
        }
        if (chars == length && i <= m_n && blankUpToTag(i)) {
            ++m_r.lengthsAsCharacters;
            return i;
        }
        if (onCharacter)
            return byteEnd;
        problem([&] { return LogReadTexts::LengthFitsNeither(text(name), text(lengthText)); });
        return nextTag(data);
    }

    qsizetype charLength(qsizetype i) const
    {
        const auto c = static_cast<unsigned char>(m_s[i]);
        if (m_utf8)
            return c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
    }

    bool blankUpToTag(qsizetype i) const
    {
        while (i < m_n && isBlank(m_s[i]))
            ++i;
        return i == m_n || m_s[i] == '<';
    }

    qsizetype nextTag(qsizetype i) const
    {
        const auto* lt = static_cast<const char*>(std::memchr(m_s + i, '<', size_t(m_n - i)));
        return lt ? lt - m_s : m_n;
    }

    qint64 currentRecord() const { return m_inHeader ? 0 : m_r.recordsSeen + 1; }
    // The text is made only while texts are kept: a flood of damage (a file
    // of nothing but '<') then costs a count each.
    template <typename MakeText>
    void problem(MakeText&& makeText)
    {
        if (m_r.problems.size() < size_t(LogReadResult::kMaxProblemTexts))
            m_r.addProblem(currentRecord(), makeText());
        else
            ++m_r.problemCount;
    }

    void noteNul(qsizetype from, qsizetype to)
    {
        if (!m_hasNul || m_nulReported || from >= to || !std::memchr(m_s + from, 0, size_t(to - from)))
            return;
        m_nulReported = true;
        // Between records (padding after the last one, say) they belong to no contact.
        m_r.addProblem(m_fieldsInRecord > 0 ? currentRecord() : 0, LogReadTexts::NulBytes);
    }

    QString decodeBytes(QByteArrayView bytes, int field)
    {
        bool ok = true;
        QString t = m_utf8 ? QString::fromUtf8(bytes) : fromAnsi(bytes, &ok);
        if (!ok)
            problem([&] { return LogReadTexts::Unreadable932(adif::FieldName(field)); });
        if (!t.isEmpty() && (t.front().isSpace() || t.back().isSpace())) // a full-width blank, say
            t = t.trimmed();
        return t;
    }

    // The field's value, where it is held: in the field's cache when its
    // bytes were met before, else decoded into the field's own string.
    const QString* value(int field)
    {
        const Span s = m_spans[size_t(field)];
        if (s.begin < 0)
            return &kNoText;
        const QByteArrayView bytes = trimmedBlanks(m_s, s.begin, s.end);
        if (bytes.isEmpty())
            return &kNoText;
        QString& held = m_held[size_t(field)];
        if (m_hasNul && bytes.contains('\0')) {
            QByteArray clean = bytes.toByteArray();
            clean.removeIf([](char c) { return c == '\0'; });
            held = decodeBytes(trimmedBlanks(clean), field);
            return &held;
        }
        // A slot keeps the last value of its hash: no search, nothing to grow,
        // and runs of one value (a day's date, a band) always hit. The key
        // lives in the slot, so a look-up touches no other memory.
        if (!kShared[field] || bytes.size() > Shared::kKey) {
            held = decodeBytes(bytes, field);
            return &held;
        }
        auto& cache = m_shared[size_t(field)];
        if (cache.empty())
            cache.resize(kSharedSlots);
        Shared& slot = cache[ShortHash(bytes) & (kSharedSlots - 1)];
        if (slot.size == bytes.size() && SameShortBytes(slot.key, bytes.data(), bytes.size()))
            return &slot.value;
        const qint64 before = m_r.problemCount;
        held = decodeBytes(bytes, field);
        if (m_r.problemCount == before) { // unreadable values are told each time
            std::memcpy(slot.key, bytes.data(), size_t(bytes.size()));
            slot.size = qint8(bytes.size());
            slot.value = held;
        }
        return &held;
    }

    // The field's value. A value of its own (a call, a name) is decoded into
    // the field's own buffer, kept from record to record, so that a contact
    // costs no string a field on its way into its record.
    const QString* valueOf(int field)
    {
        const Span s = m_spans[size_t(field)];
        const QByteArrayView bytes = s.begin < 0 ? QByteArrayView() : trimmedBlanks(m_s, s.begin, s.end);
        if (kShared[field] || bytes.isEmpty() || (m_hasNul && bytes.contains('\0')) || !m_utf8)
            return value(field);
        QString& out = m_held[size_t(field)];
        if (!out.isDetached())
            out = QString(); // someone else's: leave it to them
        out.resize(bytes.size()); // UTF-8 never takes fewer bytes than UTF-16 units
        QChar* d = out.data();
        qsizetype n = 0;
        if (IsAscii(bytes.data(), bytes.size())) {
            for (char c : bytes)
                d[n++] = QLatin1Char(c);
        } else {
            n = m_decoder.appendToBuffer(d, bytes) - d;
        }
        out.truncate(n);
        if (!out.isEmpty() && (out.front().isSpace() || out.back().isSpace())) // a full-width blank, say
            out = out.trimmed();
        return &out;
    }

    // FREQ only stands in for a missing BAND. The station's calls are read in
    // every record, though only the first counts: a record tells of unreadable
    // bytes in them whichever half of the file it was read in.
    bool needed(int field) const
    {
        if (field == adif::Freq)
            return m_spans[adif::Band].begin < 0
                || trimmedBlanks(m_s, m_spans[adif::Band].begin, m_spans[adif::Band].end).isEmpty();
        return true;
    }

    void clearRecord()
    {
        m_spans.fill(Span{});
        m_fieldsInRecord = 0;
        m_nulReported = false;
        m_inHeader = false;
    }

    void endRecord()
    {
        if (m_fieldsInRecord == 0) { // <EOR><EOR>: no record between
            clearRecord();
            return;
        }
        if (m_inHeader) // an <EOR> before any <EOH>: these were a record after all
            m_inHeader = false;
        for (int f = 0; f < FieldCount; ++f)
            m_refs[size_t(f)] = needed(f) ? valueOf(f) : &kNoText;
        m_builder.addRecord(m_refs);
        if (m_pieces)
            m_pieces->collect(m_r.contacts);
        clearRecord();
    }

    // Also a header in the middle, as two files joined together have.
    void endHeader()
    {
        m_inHeader = true; // what it holds belongs to the header
        m_refs.fill(&kNoText);
        m_refs[adif::StationCallsign] = value(adif::StationCallsign);
        m_refs[adif::Operator] = value(adif::Operator);
        m_builder.addHeader(m_refs);
        clearRecord();
    }

    QString text(QByteArrayView bytes) const
    {
        constexpr qsizetype kShown = 40;
        const bool cut = bytes.size() > kShown;
        const QByteArrayView part = cut ? bytes.first(kShown) : bytes;
        QString t = m_utf8 ? QString::fromUtf8(part) : fromAnsi(part);
        for (QChar& c : t)
            if (c.unicode() < 0x20)
                c = u' ';
        return cut ? t + QStringLiteral("…") : t;
    }

    QString shown(qsizetype from, qsizetype to) const
    {
        return text(trimmedBlanks(m_s, from, to));
    }

    LogReadResult& m_r;
    adif::ContactBuilder m_builder;
    PassedPages& m_pages;
    splitread::Pieces* m_pieces = nullptr;
    const char* m_s = nullptr;
    qsizetype m_n = 0;
    qsizetype m_start = 0;
    bool m_utf8 = true;
    bool m_hasNul = false;
    bool m_inHeader = false;
    bool m_nulReported = false;
    int m_fieldsInRecord = 0;
    std::array<Span, FieldCount> m_spans;
    struct Remembered {
        static constexpr qsizetype kLongest = 24;
        qint8 size = -1;
        char name[kLongest];
        int field = -1;
    };
    static constexpr unsigned kRemembered = 256;
    std::array<Remembered, kRemembered> m_remembered;
    adif::Values m_held;   // each field's own decoded value or buffer
    adif::ValueRefs m_refs; // the record's values where they are held
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    struct Shared {
        static constexpr qsizetype kKey = 15;
        qint8 size = -1;
        char key[kKey];
        QString value;
    };
    std::array<std::vector<Shared>, FieldCount> m_shared;
};

// Just past the first <EOR> at or after `from`; -1 when there is none.
qsizetype recordEndFrom(const char* s, qsizetype from, qsizetype n)
{
    for (qsizetype i = from; i + 5 <= n; ++i) {
        const auto* lt = static_cast<const char*>(std::memchr(s + i, '<', size_t(n - i)));
        if (!lt)
            return -1;
        i = lt - s;
        if (i + 5 <= n && s[i + 4] == '>' && equalsUpper(QByteArrayView(s + i + 1, 3), "EOR"))
            return i + 5;
    }
    return -1;
}

LogReadResult emptyResult()
{
    LogReadResult r;
    r.opened = true;
    r.kind = LogKind::Adi;
    return r;
}

LogReadResult readInOnePass(const QByteArray& bytes, PassedPages& pages)
{
    AdiBytes b = bytesOf(bytes);
    const ByteTraits t = traitsOf(b.s, b.start, b.n);
    b.utf8 = t.utf8;
    b.hasNul = t.hasNul;
    LogReadResult r = emptyResult();
    AdiParser(b, r, pages).run();
    return r;
}

// Both halves at once, the second from `at`; nullopt when the first half does
// not end there between two records.
std::optional<LogReadResult> readInHalves(const QByteArray& bytes, qsizetype at, PassedPages& pages,
                                          PassedPages& secondPages)
{
    AdiBytes b = bytesOf(bytes);
    if (at <= b.start || at >= b.n)
        return std::nullopt;
    ByteTraits first, second;
    splitread::RunBeside([&] { first = traitsOf(b.s, b.start, at); }, [&] { second = traitsOf(b.s, at, b.n); });
    b.utf8 = first.utf8 && second.utf8;
    b.hasNul = first.hasNul || second.hasNul;

    // Each half's result on a cache line of its own: both are written at
    // every record.
    struct alignas(128) Half {
        LogReadResult r = emptyResult();
    };
    Half head, tail;
    splitread::Pieces pieces;
    bool met = false;
    splitread::RunBeside([&] { met = AdiParser(b, head.r, pages).runFirstHalf(at); },
                         [&] { AdiParser(b, tail.r, secondPages).runSecondHalf(at, &pieces); });
    if (!met)
        return std::nullopt;
    splitread::Join(head.r, std::move(tail.r), std::move(pieces));
    return std::move(head.r);
}

} // namespace

std::optional<LogReadResult> ReadAdi(const QByteArray& bytes, PassedPages& pages)
{
    if (splitread::Worth(bytes.size())) {
        const AdiBytes b = bytesOf(bytes);
        const qsizetype at = recordEndFrom(b.s, b.start + (b.n - b.start) / 2, b.n);
        if (at > 0 && at < b.n) {
            PassedPages second = pages.startingAt(at);
            if (std::optional<LogReadResult> r = readInHalves(bytes, at, pages, second))
                return r;
            // An <EOR> inside a field's data, most likely: one pass instead,
            // on the bytes as they are if they still hold the file.
            if (!pages.intact() || !second.intact())
                return std::nullopt;
            PassedPages again = pages.startingAt(0);
            return readInOnePass(bytes, again);
        }
    }
    return readInOnePass(bytes, pages);
}

LogReadResult ReadAdiInOnePass(const QByteArray& bytes, PassedPages& pages)
{
    return readInOnePass(bytes, pages);
}

LogReadResult ReadAdi(const QByteArray& bytes)
{
    PassedPages none; // gives nothing back: the bytes always hold the file
    return *ReadAdi(bytes, none);
}

std::optional<LogReadResult> splitread::ReadAdiSplitAt(const QByteArray& bytes, qsizetype at)
{
    PassedPages none, second;
    return readInHalves(bytes, at, none, second);
}

bool adif::IsUtf8(QByteArrayView bytes)
{
    return isUtf8(bytes.data(), bytes.size());
}
