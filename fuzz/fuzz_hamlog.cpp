// The HAMLOG CSV reader on any bytes. Whatever the input, a file is either
// read with at least one contact or refused with a reason and none; every
// contact has a call, a calendar date and a time with its zone; values carry
// no blanks around them; each line read is a contact or told as skipped; a
// second reading gives the same, and so does a reading in two halves, wherever
// the second starts on a line. Then the input's pieces are written as a sound
// file, every field quoted, and must read back exactly.

#include "FuzzSupport.h"
#include "logread/HamlogCsvReader.h"
#include "logread/LogReader.h"
#include "logread/SplitRead.h"
#include "tests/support/SameRead.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace {

bool trimmed(const QString& s)
{
    return s.isEmpty() || (!s.front().isSpace() && !s.back().isSpace());
}

bool digits(const QString& s, qsizetype n)
{
    if (s.size() != n)
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

void checkResult(const LogReadResult& r)
{
    FUZZ_CHECK(r.kind == LogKind::HamlogCsv);
    FUZZ_CHECK(r.opened == !r.contacts.empty());
    FUZZ_CHECK(r.opened == r.error.isEmpty());
    FUZZ_CHECK(qint64(r.contacts.size()) <= r.recordsSeen);
    for (const Contact& c : r.contacts) {
        FUZZ_CHECK(!c.record[WorkField::Callsign].isEmpty());
        FUZZ_CHECK(c.record[0].isEmpty());
        const QString& date = c.record[WorkField::Date];
        FUZZ_CHECK(digits(date, 8));
        FUZZ_CHECK(QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid());
        FUZZ_CHECK(digits(c.timeOn(), 4) && c.timeOn().left(2).toInt() < 24 && c.timeOn().right(2).toInt() < 60);
        FUZZ_CHECK(c.utcOffsetMinutes == 0 || c.utcOffsetMinutes == 540);
        for (const QString& s : c.record)
            FUZZ_CHECK(trimmed(s));
        FUZZ_CHECK(c.county == c.record[WorkField::Jcc]);
        FUZZ_CHECK(c.state.isEmpty() || digits(c.state, 2));
        FUZZ_CHECK(c.county.isEmpty() || c.state == c.county.left(2));
        FUZZ_CHECK(c.dxcc == -1);
        FUZZ_CHECK(c.qslRoute.isNull() || !c.qslRoute.isSpace());
    }
    // Each line read that gave no contact was told, with its line.
    FUZZ_CHECK(r.problemCount >= r.recordsSeen - qint64(r.contacts.size()));
    FUZZ_CHECK(r.problems.size() == size_t(std::min<qint64>(r.problemCount, LogReadResult::kMaxProblemTexts)));
    for (const LogProblem& p : r.problems) {
        FUZZ_CHECK(p.record >= 1 && p.record <= r.recordsSeen);
        FUZZ_CHECK(!p.text.isEmpty());
    }
}

void checkTwice(const QByteArray& input)
{
    const LogReadResult a = ReadHamlogCsv(input);
    checkResult(a);
    const LogReadResult b = ReadHamlogCsv(input);
    FUZZ_CHECK(a.contacts.size() == b.contacts.size() && a.problemCount == b.problemCount && a.utf8 == b.utf8);
    for (size_t i = 0; i < a.contacts.size(); ++i) {
        const Contact& x = a.contacts[i];
        const Contact& y = b.contacts[i];
        FUZZ_CHECK(x.record == y.record && x.timeOn() == y.timeOn() && x.county == y.county && x.state == y.state
                   && x.confirmed == y.confirmed && x.qslRoute == y.qslRoute
                   && x.utcOffsetMinutes == y.utcOffsetMinutes);
    }
    for (size_t i = 0; i < a.problems.size(); ++i)
        FUZZ_CHECK(a.problems[i].record == b.problems[i].record && a.problems[i].text == b.problems[i].text);
}

// Read in two halves, the second from the start of a line (the first few,
// and the first after a third and after half of the bytes): the same as one pass.
void checkHalves(const QByteArray& input, const LogReadResult& whole)
{
    std::vector<qsizetype> starts;
    for (qsizetype at = 0; starts.size() < 5 && (at = input.indexOf('\n', at)) >= 0; ++at)
        starts.push_back(at + 1);
    for (qsizetype from : {input.size() / 3, input.size() / 2})
        if (const qsizetype at = input.indexOf('\n', from); at >= 0)
            starts.push_back(at + 1);
    for (qsizetype at : starts)
        FUZZ_CHECK(ReadDifference(splitread::ReadHamlogCsvSplitAt(input, at), whole).isEmpty());
}

QByteArray quoted(const QString& value)
{
    QByteArray b = value.toUtf8();
    b.replace("\"", "\"\"");
    return '"' + b + '"';
}

// The input's pieces (split at 0x01) as Name, QTH and Remarks1 of lines,
// three pieces a line, in UTF-8 with every field quoted.
void checkSoundFile(const QByteArray& input)
{
    const QList<QByteArray> pieces = input.split('\x01');
    struct Want {
        QString call, name, qth, remark;
    };
    std::vector<Want> wanted;
    QByteArray file = "\xEF\xBB\xBF";
    for (qsizetype i = 0; i + 3 <= pieces.size() && wanted.size() < 50; i += 3) {
        QString values[3];
        for (int k = 0; k < 3; ++k) {
            values[k] = QString::fromUtf8(pieces[i + k]); // sound UTF-8 from here on
            for (QChar& c : values[k])
                if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                    c = u' '; // a line break ends the line, also inside quotes
            values[k].remove(QChar(0xFEFF)); // a byte-order mark that starts a value is dropped in decoding
        }
        const QString call = QStringLiteral("JA1") + QString::number(wanted.size());
        file += quoted(call) + ",\"24/01/05\",\"12:00J\",\"599\",\"599\",\"7\",\"CW\",\"1001\",\"PM95\",\"J**\","
            + quoted(values[0]) + ',' + quoted(values[1]) + ',' + quoted(values[2]) + ",\"\",\"0\"\r\n";
        wanted.push_back({call, values[0].trimmed(), values[1].trimmed(), values[2].trimmed()});
    }
    const LogReadResult r = ReadHamlogCsv(file);
    FUZZ_CHECK(r.contacts.size() == wanted.size());
    FUZZ_CHECK(r.problemCount == 0);
    for (size_t i = 0; i < wanted.size(); ++i) {
        const Contact& c = r.contacts[i];
        FUZZ_CHECK(c.record[WorkField::Callsign] == wanted[i].call);
        FUZZ_CHECK(c.record[WorkField::HisName] == wanted[i].name);
        FUZZ_CHECK(c.record[WorkField::Qth] == wanted[i].qth);
        FUZZ_CHECK(c.record[WorkField::Remark1] == wanted[i].remark);
        FUZZ_CHECK(c.record[WorkField::Band] == QLatin1String("7") && c.confirmed && c.utcOffsetMinutes == 540);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    checkTwice(input);
    checkHalves(input, ReadHamlogCsv(input));
    // Each field reader on the input as text.
    const QString text = QString::fromUtf8(input.left(64));
    QString band;
    hamlog::CsvTime time;
    (void)hamlog::BandFromCsv(text, &band);
    if (hamlog::TimeFromCsv(text, &time))
        FUZZ_CHECK(time.hhmm.size() == 4);
    const QString date = hamlog::DateFromCsv(text);
    FUZZ_CHECK(date.isEmpty() || digits(date, 8));
    const hamlog::CsvCode code = hamlog::CodeFromCsv(text);
    FUZZ_CHECK(code.county.isEmpty() || code.state == code.county.left(2));
    checkSoundFile(input);
    return 0;
}
