// HAMLOG's CSV export read as a log: the fields one by one, whole files in
// both encodings and both quoting styles, damaged lines, and the same contacts
// as ADIF and as CSV giving the same award lists.

#include "award/AwardList.h"
#include "award/AwardReference.h"
#include "logread/HamlogCsvReader.h"
#include "logread/LogReader.h"
#include "support/QtGtest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// AWARD_FIXTURES is a macro holding the fixture root. The CSV and ADIF sample files sit in its
// hamlog folder.
const QString kFixtures = QStringLiteral(AWARD_FIXTURES "/hamlog/");

// One "record: text" line per problem, so an empty QString means no problems, and a mismatch
// prints every one.
QString problemsOf(const LogReadResult& r)
{
    QStringList lines;
    for (const LogProblem& p : r.problems)
        lines << QString::number(p.record) + QStringLiteral(": ") + p.text;
    return lines.join(u'\n');
}

// The callsign of each contact, in the order the reader returned them.
QStringList callsOf(const LogReadResult& r)
{
    QStringList calls;
    for (const Contact& c : r.contacts)
        calls << c.record[WorkField::Callsign];
    return calls;
}

// Pulls records until next returns false, so the records that two AwardLists list can be compared
// as plain vectors.
std::vector<Record> drain(ContactSource& source)
{
    std::vector<Record> out;
    Record r;
    while (source.next(r))
        out.push_back(r);
    return out;
}

} // namespace

TEST(HamlogCsvFields, Dates)
{
    // Two-digit years pivot: 00 to 64 become 20xx and 65 to 99 become 19xx. Four-digit years are
    // taken as written, and one-digit months and days are padded. An impossible day, such as 30
    // February or 29 February 2023, a dash separator, a three-digit year, a missing or extra part,
    // or a non-digit gives an empty string.
    const struct {
        const char* text;
        const char* want; // "" = no date
    } rows[] = {
        {"24/01/05", "20240105"},   {"64/12/31", "20641231"},  {"65/01/01", "19650101"},
        {"99/12/31", "19991231"},   {"00/02/29", "20000229"},  {"2024/1/5", "20240105"},
        {"1964/12/31", "19641231"}, {"2065/01/01", "20650101"}, {"24/02/30", ""},
        {"23/02/29", ""},           {"24-01-05", ""},          {"2024/13/01", ""},
        {"124/01/01", ""},          {"24/01", ""},             {"", ""},
        {"ab/01/01", ""},           {"24/01/05/", ""},         {"24/0x/05", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(hamlog::DateFromCsv(QString::fromLatin1(row.text)), QString::fromLatin1(row.want)) << row.text;
}

TEST(HamlogCsvFields, Times)
{
    // A time is H:MM or HH:MM followed by a zone letter in either case, with an optional blank
    // before it. J gives +540 minutes, and U or Z gives 0. Hour 24, minute 60, a missing colon, a
    // one-digit minute, and a missing or unknown letter all fail.
    const struct {
        const char* text;
        bool ok;
        const char* hhmm;
        int offset;
    } rows[] = {
        {"12:34J", true, "1234", 540}, {"00:05 J", true, "0005", 540}, {"9:00j", true, "0900", 540},
        {"23:59U", true, "2359", 0},   {"09:00Z", true, "0900", 0},    {"00:00u", true, "0000", 0},
        {"24:00J", false, "", 0},      {"12:60U", false, "", 0},       {"12:34", false, "", 0},
        {"1234J", false, "", 0},       {"12:3J", false, "", 0},        {"12:34X", false, "", 0},
        {"", false, "", 0},            {":34J", false, "", 0},         {"ab:cdJ", false, "", 0},
    };
    for (const auto& row : rows) {
        hamlog::CsvTime t;
        ASSERT_EQ(hamlog::TimeFromCsv(QString::fromLatin1(row.text), &t), row.ok) << row.text;
        if (!row.ok)
            continue;
        EXPECT_EQ(t.hhmm, QString::fromLatin1(row.hhmm)) << row.text;
        EXPECT_EQ(t.utcOffsetMinutes, row.offset) << row.text;
    }
}

TEST(HamlogCsvFields, FrequenciesAndBandTexts)
{
    // A bare number is read in MHz and mapped to the band whose range holds it: 7.025 gives 7,
    // 1294.5 gives 1200 and 3.8 gives 3.5. A number in no band, such as 9.5 or 100, fails. A K, M
    // or G suffix in either case scales the number (135K gives 0.136 and 1.2G gives 1200). A
    // length in m or cm names its band: 40m gives 7 and 70cm gives 430.
    const struct {
        const char* text;
        const char* band; // nullptr = no band
    } rows[] = {
        {"7.025", "7"},  {"7", "7"},       {"50", "50"},     {"1200", "1200"}, {"1294.5", "1200"},
        {"14.0", "14"},  {"3.8", "3.5"},   {"7M", "7"},      {"430M", "430"},  {"144M", "144"},
        {"1.2G", "1200"}, {"2.4G", "2400"}, {"5.6G", "5600"}, {"10G", "10000"}, {"24G", "24000"},
        {"10M", "10"},   {"18M", "18"},    {"24M", "24"},    {"28M", "28"},    {"1.9M", "1.9"},
        {"3.5M", "3.5"}, {"135K", "0.136"}, {"475k", "0.475"}, {"40m", "7"},   {"70cm", "430"},
        {"9.5", nullptr}, {"100", nullptr}, {"abc", nullptr}, {"", nullptr},   {"7X", nullptr},
        {"-7", nullptr}, {"99m", nullptr},
    };
    for (const auto& row : rows) {
        QString band;
        const bool ok = hamlog::BandFromCsv(QString::fromLatin1(row.text), &band);
        // The band text is compared only when a band was both expected and returned, so a wrong
        // accept or reject is reported once, by the check above.
        EXPECT_EQ(ok, row.band != nullptr) << row.text;
        if (row.band && ok)
            EXPECT_EQ(band, QString::fromLatin1(row.band)) << row.text;
    }
}

TEST(HamlogCsvFields, EveryCodeShape)
{
    // Four digits make a city code, five digits a gun code, with an optional letter for a town,
    // and two digits a prefecture. A six-digit code is its own JCC reference when it is a listed
    // ward (100101); otherwise it falls back to its first four digits (200101 gives 2001). Each
    // shape's first two digits are its state. K, the wrong lengths, letters in the wrong place and
    // empty text give no county and no state.
    const struct {
        const char* code;
        const char* county;
        const char* state;
        const char* jcc; // the references the award selection then finds
        const char* jcg;
        const char* waja;
    } rows[] = {
        {"1001", "1001", "10", "1001", "", "10"},           // JCC city
        {"0101", "0101", "01", "0101", "", "01"},           // Hokkaido
        {"100101", "100101", "10", "100101", "", "10"},     // Tokyo ward: a city of its own
        {"200101", "200101", "20", "2001", "", "20"},       // another ward: its city
        {"01001", "01001", "01", "", "01001", "01"},        // JCG gun
        {"25002A", "25002A", "25", "", "25002", "25"},      // a town of the gun
        {"33", "", "33", "", "", "33"},                     // prefecture only
        {" 33 ", "", "33", "", "", "33"},
        {"K", "", "", "", "", ""},                          // abroad
        {"123", "", "", "", "", ""},                        // no shape of the format
        {"1234567", "", "", "", "", ""},
        {"ABCD", "", "", "", "", ""},
        {"0101a", "", "", "", "", ""},
        {"1001AB", "", "", "", "", ""},
        {"", "", "", "", "", ""},
    };
    for (const auto& row : rows) {
        const hamlog::CsvCode code = hamlog::CodeFromCsv(QString::fromLatin1(row.code));
        EXPECT_EQ(code.county, QString::fromLatin1(row.county)) << row.code;
        EXPECT_EQ(code.state, QString::fromLatin1(row.state)) << row.code;
        // A Contact that holds only county and state is enough for ContactReference, so the code
        // parser and the award mapping are checked together.
        Contact c;
        c.county = code.county;
        c.state = code.state;
        EXPECT_EQ(ContactReference(Award::Jcc, c), QString::fromLatin1(row.jcc)) << row.code;
        EXPECT_EQ(ContactReference(Award::Jcg, c), QString::fromLatin1(row.jcg)) << row.code;
        EXPECT_EQ(ContactReference(Award::Waja, c), QString::fromLatin1(row.waja)) << row.code;
    }
}

TEST(ReadHamlogCsv, ShiftJisBareFields)
{
    const LogReadResult r = ReadLogFile(kFixtures + QStringLiteral("sjis_plain.csv"));
    ASSERT_TRUE(r.opened) << r.error.toStdString();
    // ReadLogFile picks the CSV reader itself. utf8 false means the bytes were decoded as code
    // page 932.
    EXPECT_EQ(r.kind, LogKind::HamlogCsv);
    EXPECT_FALSE(r.utf8);
    EXPECT_EQ(problemsOf(r), QString());
    ASSERT_EQ(callsOf(r), QStringList({"JA1AAA", "JR2BBB", "JH3CCC", "7K4DDD", "W1AW", "JA8EEE"}));

    const Contact& a = r.contacts[0];
    EXPECT_EQ(a.record[WorkField::Date], QStringLiteral("20240105"));
    EXPECT_EQ(a.timeOn(), QStringLiteral("1234"));
    EXPECT_EQ(a.utcOffsetMinutes, 540);
    EXPECT_EQ(a.record[WorkField::Band], QStringLiteral("7"));
    EXPECT_EQ(a.record[WorkField::Mode], QStringLiteral("CW"));
    EXPECT_EQ(a.record[WorkField::Jcc], QStringLiteral("1001"));
    EXPECT_EQ(a.county, QStringLiteral("1001"));
    EXPECT_EQ(a.state, QStringLiteral("10"));
    EXPECT_EQ(a.record[WorkField::GridLocator], QStringLiteral("PM95"));
    // The route is the first character of the QSL field. confirmed follows whether a card was
    // received, not whether one was sent.
    EXPECT_EQ(a.qslRoute, QChar(u'J'));
    EXPECT_TRUE(a.confirmed);
    EXPECT_EQ(a.record[WorkField::HisName], QStringLiteral("山田"));
    EXPECT_EQ(a.record[WorkField::Qth], QStringLiteral("東京都千代田区"));
    EXPECT_EQ(a.record[WorkField::Remark1], QStringLiteral("一番目"));
    EXPECT_EQ(a.record[WorkField::Remark2], QStringLiteral("二番目"));
    // No DXCC entity is set from this CSV contact, so dxcc is -1.
    EXPECT_EQ(a.dxcc, -1);

    // Years on both sides of the pivot; the zone kept as logged.
    EXPECT_EQ(r.contacts[1].record[WorkField::Date], QStringLiteral("19991231"));
    EXPECT_EQ(r.contacts[1].utcOffsetMinutes, 0);
    EXPECT_FALSE(r.contacts[1].confirmed) << "sent, not received";
    EXPECT_EQ(r.contacts[2].record[WorkField::Date], QStringLiteral("19650101"));
    EXPECT_EQ(r.contacts[2].record[WorkField::Band], QStringLiteral("1200"));
    EXPECT_EQ(r.contacts[2].qslRoute, QChar(u'N'));
    EXPECT_FALSE(r.contacts[2].confirmed);
    EXPECT_EQ(r.contacts[3].record[WorkField::Date], QStringLiteral("20641231"));
    EXPECT_EQ(r.contacts[3].timeOn(), QStringLiteral("0915"));
    EXPECT_EQ(r.contacts[3].utcOffsetMinutes, 540);
    EXPECT_EQ(r.contacts[3].record[WorkField::Jcc], QString());
    EXPECT_EQ(r.contacts[3].state, QStringLiteral("33"));
    EXPECT_EQ(r.contacts[3].qslRoute, QChar(u'#'));
    EXPECT_EQ(r.contacts[4].record[WorkField::Date], QStringLiteral("20230704"));
    EXPECT_EQ(r.contacts[4].county, QString()) << "a code abroad counts for nothing";
    EXPECT_EQ(r.contacts[4].state, QString());
    EXPECT_EQ(r.contacts[5].record[WorkField::Date], QStringLiteral("20000229"));
    EXPECT_EQ(r.contacts[5].record[WorkField::Band], QStringLiteral("0.136"));
    EXPECT_EQ(r.contacts[5].qslRoute, QChar(u'M'));
}

TEST(ReadHamlogCsv, Utf8WithByteOrderMarkEveryFieldQuoted)
{
    const LogReadResult r = ReadLogFile(kFixtures + QStringLiteral("utf8_bom_quoted.csv"));
    ASSERT_TRUE(r.opened) << r.error.toStdString();
    EXPECT_TRUE(r.utf8);
    EXPECT_EQ(problemsOf(r), QString());
    ASSERT_EQ(callsOf(r), QStringList({"JA1FFF", "JA1FFF", "JE6GGG"})) << "the mark is not part of the first call";

    const Contact& a = r.contacts[0];
    // A comma or a quote character inside a quoted field survives as text.
    EXPECT_EQ(a.record[WorkField::HisName], QStringLiteral("伊藤, 一郎"));
    EXPECT_EQ(a.record[WorkField::Qth], QStringLiteral("千代田区 \"丸の内\""));
    EXPECT_EQ(a.record[WorkField::Remark1], QStringLiteral("r1, with comma"));
    EXPECT_EQ(a.record[WorkField::Remark2], QStringLiteral("r2"));
    EXPECT_EQ(a.record[WorkField::Band], QStringLiteral("7"));
    EXPECT_EQ(a.county, QStringLiteral("100105"));
    EXPECT_TRUE(a.confirmed);

    // 23:30 UTC on the 1st and 08:30 Japan time on the 2nd are the same
    // moment: both stay as logged, neither is shifted.
    EXPECT_EQ(a.record[WorkField::Date], QStringLiteral("20240301"));
    EXPECT_EQ(a.timeOn(), QStringLiteral("2330"));
    EXPECT_EQ(a.utcOffsetMinutes, 0);
    const Contact& b = r.contacts[1];
    EXPECT_EQ(b.record[WorkField::Date], QStringLiteral("20240302"));
    EXPECT_EQ(b.timeOn(), QStringLiteral("0830"));
    EXPECT_EQ(b.utcOffsetMinutes, 540);
    EXPECT_EQ(b.record[WorkField::Band], QStringLiteral("10"));
    EXPECT_EQ(b.qslRoute, QChar(u'J'));
    EXPECT_FALSE(b.confirmed);
    // Past midnight in Japan, still the day before in UTC.
    const Contact& c = r.contacts[2];
    EXPECT_EQ(c.record[WorkField::Date], QStringLiteral("20240302"));
    EXPECT_EQ(c.timeOn(), QStringLiteral("0010"));
    EXPECT_EQ(c.utcOffsetMinutes, 540);
    EXPECT_EQ(c.record[WorkField::Band], QStringLiteral("5600"));
    EXPECT_TRUE(c.confirmed) << "received without being sent";
    // The route is set even though no card was sent.
    EXPECT_FALSE(c.qslRoute.isNull());
    EXPECT_EQ(c.state, QStringLiteral("46"));
}

TEST(ReadHamlogCsv, LineEndsAndTheSameLinesInEitherEncoding)
{
    // The same fifteen fields in UTF-8 and as code-page-932 bytes. The checks below require both
    // to give the same name and QTH.
    const QString line = QStringLiteral("JA1AAA,24/01/05,12:34J,599,599,7,CW,1001,PM95,J**,山田,東京,r1,r2,0");
    const QByteArray sjis = "JA1AAA,24/01/05,12:34J,599,599,7,CW,1001,PM95,J**,\x8e\x52\x93\x63,\x93\x8c\x8b\x9e,r1,r2,0";
    // The variants are: LF line ends, CR LF with a final line end, a UTF-8 byte order mark with no
    // final line end, and code page 932 followed by a 0x1A byte. ReadHamlogCsv gets only bytes, so
    // it must tell the encoding itself. Two contacts and no problems also mean the trailing 0x1A
    // is not a record.
    for (const QByteArray& bytes :
         {line.toUtf8() + "\n" + line.toUtf8(), line.toUtf8() + "\r\n" + line.toUtf8() + "\r\n",
          "\xEF\xBB\xBF" + line.toUtf8() + "\r\n" + line.toUtf8(), sjis + "\r\n" + sjis + "\r\n\x1a"}) {
        const LogReadResult r = ReadHamlogCsv(bytes);
        ASSERT_TRUE(r.opened) << r.error.toStdString();
        EXPECT_EQ(problemsOf(r), QString()) << bytes.toStdString();
        ASSERT_EQ(r.contacts.size(), 2u) << bytes.toStdString();
        for (const Contact& c : r.contacts) {
            EXPECT_EQ(c.record[WorkField::HisName], QStringLiteral("山田"));
            EXPECT_EQ(c.record[WorkField::Qth], QStringLiteral("東京"));
            EXPECT_EQ(c.record[WorkField::Remark2], QStringLiteral("r2"));
        }
    }
}

TEST(ReadHamlogCsv, BrokenLinesAreReportedByNumberAndTheRestIsRead)
{
    const LogReadResult r = ReadLogFile(kFixtures + QStringLiteral("broken_lines.csv"));
    ASSERT_TRUE(r.opened) << r.error.toStdString();
    // Three of the nine records become contacts. The contact whose frequency fits no band is kept,
    // with its text as the band.
    EXPECT_EQ(callsOf(r), QStringList({"JA1AAA", "JA1FFF", "JA1HHH"}));
    EXPECT_EQ(r.contacts[1].record[WorkField::Band], QStringLiteral("9.5")) << "kept as written, and told";
    const QString problems = problemsOf(r);
    for (const char* expected : {"2 行目は項目が 3 個", "4 行目の日付「24/13/05」", "5 行目の時刻「25:00J」",
                                 "6 行目はコールサインが空", "7 行目の時刻「12:39」", "8 行目の周波数「9.5」",
                                 "9 行目の「\"」が閉じていません", "9 行目は項目が 1 個"})
        EXPECT_TRUE(problems.contains(QString::fromUtf8(expected))) << expected << "\n" << problems.toStdString();
    // One problem per message above. summary() has text when there are problems.
    EXPECT_EQ(r.problemCount, 8);
    EXPECT_FALSE(r.summary().isEmpty());
    EXPECT_EQ(r.recordsSeen, 9) << "the blank line is no record";
}

TEST(ReadHamlogCsv, UnreadableBytesAreToldOnEveryLineThatHasThem)
{
    // 0x85 0x40 and 0x85 0x41 are no characters of code page 932. The first
    // line tells of its name's bytes only once; its QTH's bytes come again on
    // the second line, which must be told as well.
    const QByteArray bytes = "JA1AAA,24/01/05,12:00J,,,7,CW,1001,,J**,\x85\x40,\x85\x41,,,0\r\n"
                             "JA1BBB,24/01/05,12:01J,,,7,CW,1001,,J**,,\x85\x41,,,0\r\n"
                             "JA1CCC,24/01/05,12:02J,,,7,CW,1001,,J**,,\x85\x41,,,0\r\n";
    const LogReadResult r = ReadHamlogCsv(bytes);
    ASSERT_EQ(r.contacts.size(), 3u);
    EXPECT_EQ(r.problemCount, 3) << problemsOf(r).toStdString();
    for (int line = 1; line <= 3; ++line)
        EXPECT_TRUE(problemsOf(r).contains(QString::number(line) + QStringLiteral(": ") + QString::number(line)
                                           + QStringLiteral(" 行目にコードページ 932 で読めないバイト")))
            << line << "\n" << problemsOf(r).toStdString();
    // Unreadable bytes become U+FFFD in the text, and the contact is not dropped.
    for (const Contact& c : r.contacts)
        EXPECT_TRUE(c.record[WorkField::Qth].contains(QChar::ReplacementCharacter));
}

TEST(ReadHamlogCsv, NoReadableLineIsRefused)
{
    // These inputs are empty, only blank lines, a header line, and a line with an empty callsign.
    // None gives a contact, so the reader refuses the input instead of opening an empty log.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\r\n\r\n"), QByteArray("Call,Date,Time\r\n"),
                                    QByteArray(",24/01/05,12:34J,,,7,CW,,,,,,,,0\n")}) {
        const LogReadResult r = ReadHamlogCsv(bytes);
        EXPECT_FALSE(r.opened) << bytes.toStdString();
        EXPECT_TRUE(r.error.contains(QStringLiteral("読める行が 1 行もありません"))) << r.error.toStdString();
        EXPECT_TRUE(r.contacts.empty());
    }
    // Through the file: the path is named, the first line's fault too.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("not a log.CSV"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just,some,text\r\n");
    f.close();
    // GuessLogKind still takes this path and its leading text for the CSV kind, so the refusal
    // comes from the CSV reader.
    EXPECT_EQ(GuessLogKind(path, "just"), LogKind::HamlogCsv);
    const LogReadResult r = ReadLogFile(path);
    EXPECT_FALSE(r.opened);
    EXPECT_TRUE(r.error.contains(path)) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(QStringLiteral("1 行目は項目が 3 個"))) << r.error.toStdString();
}

TEST(ReadHamlogCsv, ExclusionMarkKeepsAContactOutOfEveryAward)
{
    // The same reference twice: the earlier contact carries the mark (1001
    // was a city of the League's list until 2010).
    const QByteArray bytes = "JA1AAA,09/01/05,12:00U,599,599,7,CW,1001,,#**,,,,,0\n"
                             "JA1BBB,09/01/06,12:00U,599,599,7,CW,1001,,J**,,,,,0\n"
                             "JA1CCC,09/01/07,12:00U,599,599,7,CW,1002,,#**,,,,,0\n";
    const LogReadResult r = ReadHamlogCsv(bytes);
    ASSERT_EQ(r.contacts.size(), 3u);
    // SelectContacts picks one contact per reference. With the mark '#', contacts whose route is
    // '#' are skipped: 1001 falls to the second contact and 1002 drops out. For WAJA all three
    // contacts share one prefecture, so the one pick moves to index 1.
    for (Award award : {Award::Jcc, Award::Waja}) {
        SelectionOptions o;
        o.award = award;
        const Selection all = SelectContacts(r.contacts, o);
        o.excludeMark = u'#';
        const Selection kept = SelectContacts(r.contacts, o);
        if (award == Award::Jcc) {
            ASSERT_EQ(all.picks.size(), 2u);
            EXPECT_EQ(all.picks[0].index, 0);
            ASSERT_EQ(kept.picks.size(), 1u) << "1002 was only worked with the mark";
            EXPECT_EQ(kept.picks[0].index, 1) << "the next contact for 1001 counts instead";
        } else {
            ASSERT_EQ(kept.picks.size(), 1u);
            EXPECT_EQ(kept.picks[0].index, 1);
        }
    }
    // AwardList must give the same result through scan: the first band count drops from 2 to 1
    // with the mark, and band 7 lists one contact.
    AwardList list;
    list.setLog(r.contacts, false);
    list.choose(Award::Jcc, false);
    EXPECT_EQ(list.scan().bandCounts[0], 2);
    list.setExcludeMark(u'#');
    EXPECT_EQ(list.scan().bandCounts[0], 1);
    EXPECT_EQ(list.scan().bandCounts[1], 1);
    EXPECT_EQ(list.listedCount(QStringLiteral("7")), 1);
    // A mark that matches no contact brings the count back to 2, so each setExcludeMark replaces
    // the mark set before and scan follows it.
    list.setExcludeMark(u'N'); // a mark no contact has
    EXPECT_EQ(list.scan().bandCounts[0], 2);
}

TEST(ReadHamlogCsv, SameContactsAsAdifGiveTheSameLists)
{
    const LogReadResult adi = ReadLogFile(kFixtures + QStringLiteral("same_contacts.adi"));
    const LogReadResult csv = ReadLogFile(kFixtures + QStringLiteral("same_contacts.csv"));
    ASSERT_TRUE(adi.opened) << adi.error.toStdString();
    ASSERT_TRUE(csv.opened) << csv.error.toStdString();
    EXPECT_EQ(problemsOf(csv), QString());
    // Both files hold the same contacts. Every award, with the second argument of choose false and
    // true, must therefore give equal scans, and equal listed records for ALL, 7 and 1200.
    ASSERT_EQ(adi.contacts.size(), csv.contacts.size());

    AwardList fromAdi, fromCsv;
    fromAdi.setLog(adi.contacts, false);
    fromCsv.setLog(csv.contacts, false);
    for (Award award : {Award::All, Award::Jcc, Award::Jcg, Award::Waja}) {
        for (bool unconfirmed : {false, true}) {
            fromAdi.choose(award, unconfirmed);
            fromCsv.choose(award, unconfirmed);
            const WorkFileScan& a = fromAdi.scan();
            const WorkFileScan& c = fromCsv.scan();
            EXPECT_EQ(a.bandNames, c.bandNames);
            EXPECT_EQ(a.bandCounts, c.bandCounts) << AwardName(award).toStdString();
            EXPECT_EQ(a.commonBand, c.commonBand);
            EXPECT_EQ(a.commonMode, c.commonMode);
            for (const QString& band : {QStringLiteral("ALL"), QStringLiteral("7"), QStringLiteral("1200")}) {
                // listed returns a ContactSource; draining it into vectors lets whole record lists
                // be compared.
                const std::vector<Record> fa = drain(*fromAdi.listed(band));
                const std::vector<Record> fc = drain(*fromCsv.listed(band));
                EXPECT_EQ(fa, fc) << AwardName(award).toStdString() << " " << band.toStdString();
                if (award == Award::Jcc && !unconfirmed && band == QLatin1String("ALL"))
                    EXPECT_EQ(fa.size(), 3u) << "1001, 100105, 2001; 100205 is no ward of the League's list";
            }
        }
    }
}
