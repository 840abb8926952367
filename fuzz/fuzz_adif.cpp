// The ADIF readers on any bytes, twice: as ADI and as ADX. Whatever the input,
// every contact has a CALL and a QSO_DATE, every record found is a contact or
// counted as skipped, the report agrees with its counts, values carry no blanks
// around them, a second reading gives the same, and a reading in two halves,
// wherever they meet, gives the same as one pass. Then the input's pieces
// are written as a sound ADI file, lengths counted in bytes or, for text
// without '<', in characters, and must read back exactly.

#include "FuzzSupport.h"
#include "logread/LogReader.h"
#include "logread/SplitRead.h"
#include "tests/support/SameRead.h"

#include <QStringList>
#include <vector>

namespace {

bool sameContacts(const ContactList& a, const ContactList& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const Contact& x = a[i];
        const Contact& y = b[i];
        if (x.record != y.record || x.timeOn() != y.timeOn() || x.county != y.county || x.state != y.state
            || x.dxcc != y.dxcc || x.confirmed != y.confirmed)
            return false;
    }
    return true;
}

bool trimmed(const QString& s)
{
    return s.isEmpty() || (!s.front().isSpace() && !s.back().isSpace());
}

void checkResult(const LogReadResult& r, bool everyRecordEnds)
{
    FUZZ_CHECK(r.opened && r.error.isEmpty());
    const qint64 ended = qint64(r.contacts.size()) + r.skippedNoCall + r.skippedNoDate;
    FUZZ_CHECK(ended <= r.recordsSeen);
    if (everyRecordEnds)
        FUZZ_CHECK(ended == r.recordsSeen);
    for (const Contact& c : r.contacts) {
        FUZZ_CHECK(!c.record[WorkField::Callsign].isEmpty());
        FUZZ_CHECK(!c.record[WorkField::Date].isEmpty());
        FUZZ_CHECK(c.record[0].isEmpty());
        for (const QString& s : c.record)
            FUZZ_CHECK(trimmed(s));
        FUZZ_CHECK(c.county == c.record[WorkField::Jcc]);
        FUZZ_CHECK(c.dxcc >= -1);
    }
    FUZZ_CHECK(r.problemCount >= qint64(r.problems.size()));
    FUZZ_CHECK(r.problems.size() == size_t(std::min<qint64>(r.problemCount, LogReadResult::kMaxProblemTexts)));
    for (const LogProblem& p : r.problems) {
        FUZZ_CHECK(p.record >= 0 && p.record <= r.recordsSeen + 1);
        FUZZ_CHECK(!p.text.isEmpty());
    }
    const bool odd = r.problemCount || r.skippedNoCall || r.skippedNoDate || r.lengthsAsCharacters;
    FUZZ_CHECK(r.summary().isEmpty() == !odd);
}

void checkTwice(const QByteArray& input, LogReadResult (*read)(const QByteArray&), bool everyRecordEnds)
{
    const LogReadResult a = read(input);
    checkResult(a, everyRecordEnds);
    const LogReadResult b = read(input);
    FUZZ_CHECK(sameContacts(a.contacts, b.contacts));
    FUZZ_CHECK(a.problemCount == b.problemCount && a.recordsSeen == b.recordsSeen);
    FUZZ_CHECK(a.lengthsAsCharacters == b.lengthsAsCharacters && a.utf8 == b.utf8);
    FUZZ_CHECK(a.stationCallsign == b.stationCallsign && a.operatorCallsign == b.operatorCallsign);
    for (size_t i = 0; i < a.problems.size(); ++i)
        FUZZ_CHECK(a.problems[i].record == b.problems[i].record && a.problems[i].text == b.problems[i].text);
}

QByteArray field(const char* name, const QString& value, bool characters)
{
    const QByteArray bytes = value.toUtf8();
    const qsizetype length = characters ? value.toUcs4().size() : bytes.size();
    return '<' + QByteArray(name) + ':' + QByteArray::number(length) + '>' + bytes + "\r\n";
}

// The input's pieces (split at 0x01) as CALL, QSO_DATE, QTH and COMMENT of
// records, three pieces a record; bit 0 of the first byte of a piece asks for
// a length in characters where the text allows it.
void checkSoundFile(const QByteArray& input)
{
    const QList<QByteArray> pieces = input.split('\x01');
    struct Want {
        QString call, date, qth, comment;
    };
    std::vector<Want> wanted;
    QByteArray file = "written for a test\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n";
    int characterCounted = 0;
    for (qsizetype i = 0; i + 3 <= pieces.size() && wanted.size() < 50; i += 3) {
        QString values[3];
        bool characters[3];
        for (int k = 0; k < 3; ++k) {
            QByteArray raw = pieces[i + k];
            characters[k] = !raw.isEmpty() && (raw[0] & 1);
            raw.replace('\0', ' ');
            values[k] = QString::fromUtf8(raw); // sound UTF-8 from here on
            values[k].remove(QChar(0xFEFF)); // a byte-order mark that starts a value is dropped in decoding
            characters[k] = characters[k] && !values[k].contains(u'<');
        }
        const QString call = QStringLiteral("JA1") + QString::number(wanted.size());
        QByteArray record = field("CALL", call, false) + field("QSO_DATE", values[0], characters[0])
            + field("QTH", values[1], characters[1]) + field("COMMENT", values[2], characters[2]) + "<EOR>\r\n";
        for (int k = 0; k < 3; ++k)
            characterCounted += characters[k] && values[k].toUtf8().size() != values[k].toUcs4().size();
        if (values[0].trimmed().isEmpty())
            continue; // no QSO_DATE: skipped, which the checks above cover
        file += record;
        wanted.push_back({call, values[0].trimmed(), values[1].trimmed(), values[2].trimmed()});
    }
    const LogReadResult r = ReadAdi(file);
    FUZZ_CHECK(r.contacts.size() == wanted.size());
    FUZZ_CHECK(r.skippedNoCall == 0 && r.skippedNoDate == 0);
    FUZZ_CHECK(r.lengthsAsCharacters <= characterCounted);
    for (size_t i = 0; i < wanted.size(); ++i) {
        const Record& got = r.contacts[i].record;
        FUZZ_CHECK(got[WorkField::Callsign] == wanted[i].call);
        FUZZ_CHECK(got[WorkField::Date] == wanted[i].date);
        FUZZ_CHECK(got[WorkField::Qth] == wanted[i].qth);
        FUZZ_CHECK(got[WorkField::Remark1] == wanted[i].comment);
    }
}

// Read in two halves, the second from just past an <EOR> (the first few, and
// the one the reader itself would take) or anywhere: wherever the halves meet,
// they give what one pass gives.
void checkHalves(const QByteArray& input, const LogReadResult& whole)
{
    std::vector<qsizetype> starts{input.size() / 2, input.size() / 3};
    for (qsizetype at = 0; starts.size() < 8 && (at = input.indexOf("<EOR>", at)) >= 0; at += 5)
        starts.push_back(at + 5);
    for (qsizetype at : starts) {
        const std::optional<LogReadResult> halves = splitread::ReadAdiSplitAt(input, at);
        if (halves)
            FUZZ_CHECK(ReadDifference(*halves, whole).isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    checkTwice(input, &ReadAdi, true);
    checkHalves(input, ReadAdi(input));
    checkTwice(input, &ReadAdx, false);
    (void)GuessLogKind(QStringLiteral("log.txt"), input);
    checkSoundFile(input);
    return 0;
}
