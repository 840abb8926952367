// The file is read in one piece and scanned as bytes a line at a time; a line
// always ends at its line break, also inside quotes, so that one stray quote
// costs one line and not the rest of the file.

#include "logread/HamlogCsvReader.h"

#include "logread/AdifFields.h"
#include "logread/LogReadTexts.h"
#include "platform/Ansi.h"

#include <QDate>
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

inline bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The digits of s as a number; -1 when s is empty, too long or holds anything else.
int number(QStringView s, int maxDigits)
{
    if (s.isEmpty() || s.size() > maxDigits)
        return -1;
    int n = 0;
    for (QChar c : s) {
        if (!isAsciiDigit(c))
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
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
    {1200.0, 1240.0}, {1300.0, 1300.0}, {5600.0, 5650.0}, {75000.0, 75500.0},
};

} // namespace

QString DateFromCsv(QStringView date)
{
    const qsizetype a = date.indexOf(u'/');
    const qsizetype b = a < 0 ? -1 : date.indexOf(u'/', a + 1);
    if (b < 0)
        return QString();
    const QStringView ys = date.first(a), ms = date.sliced(a + 1, b - a - 1), ds = date.sliced(b + 1);
    if (ys.size() != 2 && ys.size() != 4)
        return QString();
    int y = number(ys, 4);
    const int m = number(ms, 2), d = number(ds, 2);
    if (y < 0 || m < 0 || d < 0)
        return QString();
    if (ys.size() == 2)
        y += y >= 65 ? 1900 : 2000;
    if (!QDate::isValid(y, m, d) || y < 1000)
        return QString();
    return QString::asprintf("%04d%02d%02d", y, m, d);
}

bool TimeFromCsv(QStringView time, CsvTime* out)
{
    time = time.trimmed();
    if (time.size() < 5)
        return false;
    const QChar zone = time.back().toUpper();
    int offset;
    if (zone == u'J')
        offset = 540;
    else if (zone == u'U' || zone == u'Z')
        offset = 0;
    else
        return false;
    const QStringView hm = time.chopped(1).trimmed();
    const qsizetype colon = hm.indexOf(u':');
    if (colon < 1)
        return false;
    const int h = number(hm.first(colon), 2), m = hm.size() - colon - 1 == 2 ? number(hm.sliced(colon + 1), 2) : -1;
    if (h < 0 || h > 23 || m < 0 || m > 59)
        return false;
    out->hhmm = QString::asprintf("%02d%02d", h, m);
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
    if (n == 2) {
        out.state = code.toString();
        return out;
    }
    if (n == 3)
        return out; // no shape of the format
    out.county = code.toString();
    out.state = twoDigits((code[0].unicode() - u'0') * 10 + (code[1].unicode() - u'0'));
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

// A field's last value: logs run on one date, band and mode for long
// stretches, and the contacts then share one string.
struct LastValue {
    QByteArray raw;
    QString value;
    bool valid = false;
};

class CsvParser {
public:
    CsvParser(const QByteArray& bytes, LogReadResult& result)
        : m_r(result)
    {
        m_s = bytes.constData();
        m_n = bytes.size();
        const bool bom = m_n >= 3 && std::memcmp(m_s, "\xEF\xBB\xBF", 3) == 0;
        if (bom)
            m_start = 3;
        // A byte-order mark says UTF-8 whatever follows.
        m_utf8 = bom || adif::IsUtf8(QByteArrayView(m_s + m_start, m_n - m_start));
        m_r.utf8 = m_utf8;
    }

    void run()
    {
        // No line is shorter than "A,1/1/1,0:0J" and 12 commas.
        m_r.contacts.reserve(size_t(std::min<qsizetype>(m_n / 24 + 1, 1 << 20)));
        qsizetype pos = m_start;
        int line = 0;
        while (pos < m_n) {
            ++line;
            const auto* nl = static_cast<const char*>(std::memchr(m_s + pos, '\n', size_t(m_n - pos)));
            const qsizetype next = nl ? nl - m_s + 1 : m_n;
            qsizetype end = nl ? nl - m_s : m_n;
            if (end > pos && m_s[end - 1] == '\r')
                --end;
            readLine(line, pos, end);
            pos = next;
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
        if (isAscii(bytes.data(), bytes.size()))
            return QString::fromLatin1(bytes);
        bool ok = true;
        QString t = m_utf8 ? QString::fromUtf8(bytes) : fromAnsi(bytes, &ok);
        if (!ok && !m_badBytesTold) {
            m_badBytesTold = true; // once a line
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvUnreadable932(m_line));
        }
        if (trim && !t.isEmpty() && (t.front().isSpace() || t.back().isSpace())) // a full-width blank, say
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

    // The column's text through the last value seen there.
    template <typename Convert>
    const QString& shared(int column, LastValue& last, Convert&& convert)
    {
        const QByteArrayView bytes = bytesOf(column);
        if (last.valid && !m_spans[size_t(column)].doubledQuotes && bytes == last.raw)
            return last.value;
        last.raw = bytes.toByteArray();
        m_keep = true;
        last.value = convert(text(column));
        last.valid = m_keep && !m_spans[size_t(column)].doubledQuotes;
        return last.value;
    }

    void buildContact(int line)
    {
        m_badBytesTold = false;
        QString call = text(Call);
        if (call.isEmpty()) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvNoCall(line));
            return;
        }
        const QString& date = shared(Date, m_lastDate, [](const QString& t) { return DateFromCsv(t); });
        if (date.isEmpty()) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvBadDate(line, text(Date)));
            return;
        }
        CsvTime time;
        const QString timeText = text(Time);
        if (!TimeFromCsv(timeText, &time)) {
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvBadTime(line, timeText));
            return;
        }

        Contact& c = m_r.contacts.emplace_back();
        Record& rec = c.record;
        rec[WorkField::Callsign] = std::move(call);
        rec[WorkField::Date] = date;
        c.timeOn = sharedTime(time.hhmm);
        c.utcOffsetMinutes = time.utcOffsetMinutes;
        rec[WorkField::Band] = shared(Freq, m_lastFreq, [&](const QString& t) {
            QString band;
            if (t.isEmpty() || BandFromCsv(t, &band))
                return band;
            m_r.addProblem(m_r.recordsSeen, LogReadTexts::CsvUnknownFreq(line, t));
            m_keep = false; // told again on the next line that has it
            return t;
        });
        rec[WorkField::Mode] = shared(Mode, m_lastMode, [](const QString& t) { return t; });
        const QString& county = shared(Code, m_lastCode, [&](const QString& t) {
            const CsvCode code = CodeFromCsv(t);
            m_lastState = code.state;
            return code.county;
        });
        c.county = county;
        c.state = m_lastState;
        rec[WorkField::Jcc] = county;
        rec[WorkField::GridLocator] = shared(Grid, m_lastGrid, [](const QString& t) { return t; });

        // The QSL marks stand in fixed places: blanks count, so no trimming.
        const QString qsl = text(Qsl, false);
        if (!qsl.isEmpty() && !qsl[0].isSpace())
            c.qslRoute = qsl[0];
        c.confirmed = qsl.size() >= 3 && !qsl[2].isSpace();

        rec[WorkField::HisName] = text(Name);
        rec[WorkField::Qth] = text(Qth);
        rec[WorkField::Remark1] = text(Remarks1);
        rec[WorkField::Remark2] = text(Remarks2);
        // A HAMLOG line carries no DXCC entity: it stays -1, and the callsign
        // (JA-JS, 7J-7N, 8J-8N, with the portable rules) decides whether the
        // station is Japanese, as it does for an ADIF record without DXCC.
        // His and My (RST), the flags and User have no place in a contact.
        c.dxcc = -1;
    }

    const QString& sharedTime(const QString& hhmm)
    {
        const int key = hhmm.toInt();
        QString& slot = m_times[size_t(key)];
        if (slot.isNull())
            slot = hhmm;
        return slot;
    }

    LogReadResult& m_r;
    const char* m_s = nullptr;
    qsizetype m_n = 0;
    qsizetype m_start = 0;
    bool m_utf8 = true;
    bool m_keep = true;
    bool m_badBytesTold = false;
    int m_line = 0;
    std::array<Span, ColumnCount> m_spans;
    LastValue m_lastDate, m_lastFreq, m_lastMode, m_lastCode, m_lastGrid;
    QString m_lastState;
    std::array<QString, 2400> m_times;
};

} // namespace
} // namespace hamlog

LogReadResult ReadHamlogCsv(const QByteArray& bytes)
{
    LogReadResult r;
    r.kind = LogKind::HamlogCsv;
    r.opened = true;
    hamlog::CsvParser parser(bytes, r);
    parser.run();
    if (r.contacts.empty()) {
        r.opened = false;
        r.error = LogReadTexts::CsvNothingRead(r.problems.empty() ? QString() : r.problems.front().text);
    }
    return r;
}
