/*
 * Exercises the log readers end to end: ReadAdi takes raw ADIF bytes, ReadAdx takes ADX XML,
 * ReadWorkFileContacts reads a comma-separated work file from an open device, and ReadLogFile
 * picks one of them from a path. Each returns a LogReadResult. Its contacts carry a Record indexed
 * by WorkField slots plus side fields such as county, dxcc and confirmed. Its problems, counters
 * and summary report what went wrong. The helpers build fields byte by byte, so each case controls
 * both the declared length and the encoding. Most tests are tables run through one loop that tags
 * every failure with the case name.
 */
#include "logread/LogReader.h"
#include "platform/Ansi.h"
#include "support/QtGtest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An ADI field whose length counts the bytes of its UTF-8 text, as most loggers write.
QByteArray f(const char* name, const QString& value)
{
    // The length is the UTF-8 byte count, so kTokyo gives "<QTH:9>", while ASCII values get the
    // same number either way. The trailing blank is text between fields that the reader has to
    // skip.
    const QByteArray v = value.toUtf8();
    return '<' + QByteArray(name) + ':' + QByteArray::number(v.size()) + '>' + v + ' ';
}

// The same with the length counting characters, as some loggers write.
QByteArray fChars(const char* name, const QString& value)
{
    // toUcs4 counts code points, so kTokyo is declared as 3 while 9 bytes follow. For ASCII values
    // this helper and f produce identical bytes.
    return '<' + QByteArray(name) + ':' + QByteArray::number(value.toUcs4().size()) + '>' + value.toUtf8() + ' ';
}

// A field in code page 932, its length in bytes or in characters.
QByteArray fAnsi(const char* name, const QString& value, bool characters = false)
{
    // With kTokyo in code page 932 at two bytes per kanji, the byte length is 6 and the character
    // length 3.
    const QByteArray v = toAnsi(value);
    // value.size() counts UTF-16 units, which equals characters for the text used in these tests.
    const qsizetype length = characters ? value.size() : v.size();
    return '<' + QByteArray(name) + ':' + QByteArray::number(length) + '>' + v + ' ';
}

QByteArray contact(const QString& call, const QByteArray& more = {})
{
    // Every contact gets CALL and an eight-digit QSO_DATE, the two fields a record needs to be
    // kept. Extra fields go between them and <EOR>.
    return f("CALL", call) + f("QSO_DATE", QStringLiteral("20240105")) + more + "<EOR>\r\n";
}

QStringList callsOf(const LogReadResult& r)
{
    QStringList calls;
    // The list holds the callsign slot of each kept contact in reading order, so comparing lists
    // also checks that skipped records leave no gap.
    for (const Contact& c : r.contacts)
        calls << c.record[WorkField::Callsign];
    return calls;
}

QString problemsOf(const LogReadResult& r)
{
    QStringList lines;
    // Each problem becomes its record number and text on one line; this is used only in failure
    // messages.
    for (const LogProblem& p : r.problems)
        lines << QString::number(p.record) + QStringLiteral(": ") + p.text;
    return lines.join(u'\n');
}

// Nine bytes in UTF-8 and three characters: the pair of counts that lets tests tell byte lengths
// from character lengths.
const QString kTokyo = QStringLiteral("東京都");

} // namespace

TEST(ReadAdi, SoundFiles)
{
    // One row per well-formed file. The defaults say the text was UTF-8, no field was read by
    // character count and no station callsign was found.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList calls;
        int slot;          // a slot of the first contact to look at
        QString value;     // what it holds
        bool utf8 = true;
        int asCharacters = 0;
        QString station = {};
    };
    const QByteArray two = contact(QStringLiteral("JA1ABC")) + contact(QStringLiteral("JA2DEF"));
    const QStringList both{QStringLiteral("JA1ABC"), QStringLiteral("JA2DEF")};
    const QStringList one{QStringLiteral("JA1ABC")};
    // Puts an extra field between the date and the <EOR> of a JA1ABC contact.
    const auto withQth = [](const QByteArray& qth) { return contact(QStringLiteral("JA1ABC"), qth); };
    // In the four-character case, a byte count of 4 would stop after "a東", which ends cleanly on a
    // character. Yet the expected value is all four characters, and the NAME that follows is
    // counted in characters too, giving asCharacters 2. So a clean boundary alone does not decide.
    // Half-width katakana take one byte each in code page 932, so both counts agree there and
    // asCharacters stays 0. With '<' inside COMMENT, only the declared length keeps "<b>" from
    // being taken as a tag.
    const Case cases[] = {
        {"header text and fields", "Exported by a logger <version 2>\r\n" + f("ADIF_VER", "3.1.4")
             + f("STATION_CALLSIGN", "JA1XYZ") + "<EOH>\r\n" + two,
         both, WorkField::Date, "20240105", true, 0, "JA1XYZ"},
        {"no header: the file starts with '<'", two, both, WorkField::Callsign, "JA1ABC"},
        {"header fields but no header text", f("ADIF_VER", "3.1.4") + "<eoh>\n" + two, both, WorkField::Callsign,
         "JA1ABC"},
        {"last record without <EOR>", contact(QStringLiteral("JA1ABC")) + f("CALL", "JA2DEF") + f("QSO_DATE", "20240106"),
         both, WorkField::Callsign, "JA1ABC"},
        {"two exports joined, the second header in the middle",
         "First\r\n<EOH>\r\n" + contact(QStringLiteral("JA1ABC")) + "Second\r\n" + f("ADIF_VER", "3.1.4")
             + f("STATION_CALLSIGN", "JA1XYZ") + "<EOH>\r\n" + contact(QStringLiteral("JA2DEF")),
         both, WorkField::Callsign, "JA1ABC", true, 0, "JA1XYZ"},
        {"empty records between", "<EOR>\n<eor>" + two + "<EOR>  \r\n", both, WorkField::Callsign, "JA1ABC"},
        {"names and tags in any case, types, text between fields",
         "<call:6:s>JA1ABC junk <Qso_Date:8:D>20240105\r\n<Band:3>40M<eor>", one, WorkField::Band, "7"},
        {"UTF-8, lengths in bytes", withQth("<QTH:9>東京都\r\n"), one, WorkField::Qth, kTokyo},
        {"UTF-8, lengths in characters", withQth("<QTH:3>東京都\r\n"), one, WorkField::Qth, kTokyo, true, 1},
        {"UTF-8, characters counted, the bytes ending on a character", withQth("<QTH:4>a東京b<NAME:2>山田"), one,
         WorkField::Qth, "a東京b", true, 2},
        {"UTF-8, characters counted at the very end", f("CALL", "JA1ABC") + f("QSO_DATE", "20240105") + "<QTH:3>東京都",
         one, WorkField::Qth, kTokyo, true, 1},
        {"UTF-8, both counts in one file",
         withQth(fChars("QTH", kTokyo)) + contact(QStringLiteral("JA2DEF"), f("QTH", QStringLiteral("大阪市"))), both,
         WorkField::Qth, kTokyo, true, 1},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + two, both, WorkField::Callsign, "JA1ABC"},
        {"code page 932, lengths in bytes", withQth(fAnsi("QTH", kTokyo)), one, WorkField::Qth, kTokyo, false},
        {"code page 932, lengths in characters", withQth(fAnsi("QTH", kTokyo, true) + fAnsi("NAME", "太郎", true)),
         one, WorkField::Qth, kTokyo, false, 2},
        {"code page 932, half-width katakana", withQth(fAnsi("QTH", "ﾄｳｷｮｳ")), one, WorkField::Qth, "ﾄｳｷｮｳ", false},
        {"'<' and line breaks inside data", withQth(f("COMMENT", "a <b> c\r\nnext")), one, WorkField::Remark1,
         "a <b> c\r\nnext"},
        {"blanks around values, a full-width one too", withQth(f("QTH", "\u3000 東京都 ")), one, WorkField::Qth, kTokyo},
    };
    for (const Case& c : cases) {
        // Every sound file must open, give exactly the listed calls in order and raise no problem.
        const LogReadResult r = ReadAdi(c.bytes);
        EXPECT_TRUE(r.opened) << c.name;
        EXPECT_EQ(callsOf(r), c.calls) << c.name;
        ASSERT_FALSE(r.contacts.empty()) << c.name;
        // Only the chosen slot of the first contact is compared. In the mixed-case case, BAND
        // "40M" is expected to land as "7".
        EXPECT_EQ(r.contacts[0].record[size_t(c.slot)], c.value) << c.name;
        EXPECT_EQ(r.utf8, c.utf8) << c.name;
        // This counts the fields whose length had to be taken as characters; it is zero whenever
        // byte lengths fit.
        EXPECT_EQ(r.lengthsAsCharacters, c.asCharacters) << c.name;
        EXPECT_EQ(r.stationCallsign, c.station) << c.name;
        // recordsSeen matches the number of calls, so bare <EOR> markers with no fields before
        // them are not counted as records.
        EXPECT_EQ(r.recordsSeen, qint64(c.calls.size())) << c.name;
        EXPECT_EQ(r.problemCount, 0) << c.name << "\n" << problemsOf(r).toStdString();
        // A clean read leaves the summary empty. A file that needed character lengths may still
        // carry a summary note without any problem.
        EXPECT_TRUE(r.summary().isEmpty() || c.asCharacters) << c.name;
    }
}

TEST(ReadAdi, DamagedFilesAreReadOnWithTheContactNamed)
{
    // Each damaged file must still yield its readable contacts. Its first problem must name the
    // right record, counted from 1, and contain the given fragment.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList calls;
        qint64 record;     // the contact the first problem names
        const char* says;  // part of its text
        int noCall = 0;
        int noDate = 0;
    };
    const QByteArray good = contact(QStringLiteral("JA2DEF"));
    const QByteArray date = f("QSO_DATE", "20240105");
    const QStringList first{QStringLiteral("JA1ABC")};
    const QStringList second{QStringLiteral("JA2DEF")};
    const QStringList both{QStringLiteral("JA1ABC"), QStringLiteral("JA2DEF")};
    // In the first case the broken record follows the good one, so it is record 2 and its contact
    // is listed second. In the unclosed-tag case the CALL tag runs to the next '<', so that record
    // has no CALL and is skipped. A negative or non-numeric length is reported, but the record
    // still keeps JA1ABC. A thirty-digit length gets the same fragment as 99999.
    const Case cases[] = {
        {"length past the end of the file", good + "<CALL:6>JA1ABC<QSO_DATE:8>2024",
         {QStringLiteral("JA2DEF"), QStringLiteral("JA1ABC")}, 2, "QSO_DATE の長さ 8 がファイルの終わりを越えて"},
        {"tag never closed", "<CALL:6 JA1ABC" + date + "<EOR>\n" + good, second, 1, "<CALL:6 JA1ABC", 1},
        {"negative length", "<CALL:-6>JA1ABC" + date + "<EOR>\n" + good, both, 1, "「-6」が数ではありません"},
        {"length not a number", "<CALL:six>JA1ABC" + date + "<EOR>\n" + good, both, 1, "「six」"},
        {"length past the rest of the file", "<CALL:99999>JA1ABC" + date + "<EOR>\n" + good, both, 1,
         "CALL の長さ 99999 がファイルの残り"},
        {"length of thirty digits", "<CALL:999999999999999999999999999999>JA1ABC" + date + "<EOR>\n" + good, both, 1,
         "がファイルの残り"},
        {"length fits neither bytes nor characters", "<QTH:4>東京都" + contact(QStringLiteral("JA1ABC")) + good, both,
         1, "QTH の長さ 4 がバイト数にも文字数にも合いません"},
        {"NUL bytes in a field and after the last record", QByteArray("<CALL:7>JA1\0ABC", 15) + date + "<EOR>\n" + good
             + QByteArray(4, '\0'),
         both, 1, "NUL バイト"},
        {"no CALL", date + "<EOR>\n" + good, second, 1, "CALL がない", 1},
        {"CALL blank", f("CALL", "   ") + date + "<EOR>\n" + good, second, 1, "CALL がない", 1},
        {"no QSO_DATE", f("CALL", "JA1ABC") + "<EOR>\n" + good, second, 1, "JA1ABC との交信に QSO_DATE がない", 0, 1},
        {"QSO_DATE not eight digits", f("CALL", "JA1ABC") + f("QSO_DATE", "2024-01-05") + "<EOR>\n" + good, both, 1,
         "「2024-01-05」が年月日の 8 桁"},
        {"a lone '<' at the end", good + "<", second, 2, "タグ「<」が「>」で閉じていません"},
        {"code page 932 bytes that are no characters", contact(QStringLiteral("JA1ABC"), "<QTH:2>\x85\x40") + good,
         both, 1, "QTH にコードページ 932 で読めないバイト"},
    };
    for (const Case& c : cases) {
        const LogReadResult r = ReadAdi(c.bytes);
        EXPECT_EQ(callsOf(r), c.calls) << c.name;
        EXPECT_EQ(r.skippedNoCall, c.noCall) << c.name;
        EXPECT_EQ(r.skippedNoDate, c.noDate) << c.name;
        ASSERT_FALSE(r.problems.empty()) << c.name;
        // The record number is checked on its own, so a problem attached to the wrong record fails
        // even if its text matches.
        EXPECT_EQ(r.problems[0].record, c.record) << c.name << "\n" << problemsOf(r).toStdString();
        EXPECT_TRUE(r.problems[0].text.contains(QString::fromUtf8(c.says)))
            << c.name << "\n" << problemsOf(r).toStdString();
        // Any problem makes the summary non-empty.
        EXPECT_FALSE(r.summary().isEmpty()) << c.name;
    }
}

TEST(ReadAdi, ValuesTakenFromDamagedFields)
{
    // What the reader makes of a field once its length is known to be wrong.
    const LogReadResult past = ReadAdi("<CALL:6>JA1ABC<QSO_DATE:8>2024");
    ASSERT_EQ(past.contacts.size(), 1u);
    EXPECT_EQ(past.contacts[0].record[WorkField::Date], QStringLiteral("2024")); // what there was
    // Four bytes would split the second character, and four characters would swallow the '<' of
    // the next tag. So the value ends where that tag starts, giving all of kTokyo.
    const LogReadResult neither = ReadAdi("<QTH:4>東京都" + contact(QStringLiteral("JA1ABC")));
    ASSERT_EQ(neither.contacts.size(), 1u);
    EXPECT_EQ(neither.contacts[0].record[WorkField::Qth], kTokyo); // up to the next tag
    // The explicit size 35 keeps the NUL byte, which a plain literal would stop at: 15 bytes for
    // the CALL part and 20 for the date.
    const LogReadResult nul = ReadAdi(QByteArray("<CALL:7>JA1\0ABC<QSO_DATE:8>20240105", 35));
    ASSERT_EQ(nul.contacts.size(), 1u);
    // The NUL is dropped, so the seven declared bytes yield six characters.
    EXPECT_EQ(nul.contacts[0].record[WorkField::Callsign], QStringLiteral("JA1ABC"));
}

TEST(ReadAdi, ProblemTextsStopAtTheLimitButAllAreCounted)
{
    // 150 records each lack CALL, so every record gives one problem, numbered 1 to 150.
    QByteArray bytes;
    for (int i = 0; i < 150; ++i)
        bytes += f("QSO_DATE", "20240105") + "<EOR>\n";
    const LogReadResult r = ReadAdi(bytes);
    EXPECT_EQ(r.skippedNoCall, 150);
    EXPECT_EQ(r.problemCount, 150);
    // Only the first kMaxProblemTexts texts are stored, so the last one stored names record
    // kMaxProblemTexts, while problemCount still reaches 150.
    EXPECT_EQ(r.problems.size(), size_t(LogReadResult::kMaxProblemTexts));
    EXPECT_EQ(r.problems.back().record, LogReadResult::kMaxProblemTexts);
    const QString s = r.summary();
    // The summary holds the full count, the first stored problem with its record number, and a
    // remainder count of 145.
    EXPECT_TRUE(s.contains(QStringLiteral("CALL のない 150 件"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("1 件目: CALL がない"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("ほか 145 件"))) << s.toStdString();
}

TEST(ReadAdi, FieldsGoToTheirSlots)
{
    // One contact fills most mapped slots and also carries fields with no slot, such as RST_SENT,
    // LOTW_QSL_RCVD and APP_LOGGER_X. The header supplies STATION_CALLSIGN and OPERATOR.
    const QByteArray bytes = f("STATION_CALLSIGN", "JA1XYZ") + f("OPERATOR", "JA1XYZ") + "<EOH>"
        + f("CALL", "JA1ABC") + f("QSO_DATE", "20240105") + f("TIME_ON", "0123") + f("BAND", "20m")
        + f("FREQ", "14.074") + f("MODE", "FT8") + f("NAME", "山田") + f("QTH", "千代田区") + f("CNTY", "100101")
        + f("GRIDSQUARE", "PM95") + f("STATE", "13") + f("DXCC", "339") + f("COMMENT", "tnx")
        + f("NOTES", "line one\r\nline two") + f("SRX", "5") + f("QSL_RCVD", "N") + f("LOTW_QSL_RCVD", "Y")
        + f("RST_SENT", "-10") + f("APP_LOGGER_X", "1") + "<EOR>";
    const LogReadResult r = ReadAdi(bytes);
    ASSERT_EQ(r.contacts.size(), 1u);
    const Contact& c = r.contacts[0];
    // want starts empty, so the slot loop also proves that unmapped fields and the second NOTES
    // line land in no slot.
    Record want;
    want[WorkField::Jcc] = QStringLiteral("100101");
    want[WorkField::GridLocator] = QStringLiteral("PM95");
    // BAND "20m" gives "14" even though FREQ is also present.
    want[WorkField::Band] = QStringLiteral("14");
    want[WorkField::Mode] = QStringLiteral("FT8");
    want[WorkField::HisName] = QStringLiteral("山田");
    want[WorkField::Date] = QStringLiteral("20240105");
    want[WorkField::Qth] = QStringLiteral("千代田区");
    want[WorkField::Remark1] = QStringLiteral("tnx");
    want[WorkField::Remark2] = QStringLiteral("line one");
    want[WorkField::QsoNumber] = QStringLiteral("5");
    want[WorkField::Callsign] = QStringLiteral("JA1ABC");
    for (size_t slot = 0; slot < want.size(); ++slot)
        EXPECT_EQ(c.record[slot], want[slot]) << "slot " << slot;
    EXPECT_EQ(c.timeOn(), QStringLiteral("0123"));
    // CNTY fills both the Jcc slot and county.
    EXPECT_EQ(c.county, QStringLiteral("100101"));
    EXPECT_EQ(c.state, QStringLiteral("13"));
    EXPECT_EQ(c.dxcc, 339);
    // QSL_RCVD "N" does not cancel the "Y" from LOTW_QSL_RCVD.
    EXPECT_TRUE(c.confirmed);
    EXPECT_EQ(r.stationCallsign, QStringLiteral("JA1XYZ"));
    EXPECT_EQ(r.operatorCallsign, QStringLiteral("JA1XYZ"));
    EXPECT_EQ(r.problemCount, 0);
}

TEST(ReadAdi, BandsAsJapaneseLogsWriteThem)
{
    struct Row {
        const char* band;
        const char* freq;
        const char* slot;
    };
    // Each row becomes one contact, and slot is the band expected in it. Traced from the rows:
    // FREQ 433.00 gives 430, 1294.5 gives 1200 and 0.1375 gives 0.136, each mapped to a band name
    // in the table. 70.2 gives "4m", a name outside it, and "7,041" reads like 7.041. 8.5, 14074
    // and abc match no band, leave the slot empty and raise a problem each; an empty FREQ raises
    // none.
    const Row rows[] = {
        {"2190m", "", "0.136"}, {"630m", "", "0.475"}, {"160m", "", "1.9"}, {"80m", "", "3.5"},
        {"60m", "", "5"}, {"40m", "", "7"}, {"30m", "", "10"}, {"20m", "", "14"}, {"17m", "", "18"},
        {"15m", "", "21"}, {"12m", "", "24"}, {"10m", "", "28"}, {"6m", "", "50"}, {"2m", "", "144"},
        {"70cm", "", "430"}, {"23cm", "", "1200"}, {"13cm", "", "2400"}, {"9cm", "", "3400"},
        {"6cm", "", "5600"}, {"3cm", "", "10000"}, {"1.25cm", "", "24000"},
        {"20M", "", "14"}, {"70CM", "", "430"},           // any case
        {"4m", "", "4m"}, {"1.25m", "", "1.25m"}, {"7MHz", "", "7MHz"}, // not in the table: as written
        {"15m", "7.041", "21"},                           // BAND wins over FREQ
        {"", "7.041", "7"}, {"", "0.1375", "0.136"}, {"", "1.9105", "1.9"}, {"", "3.5", "3.5"},
        {"", "14.35", "14"}, {"", "50.313", "50"}, {"", "433.00", "430"}, {"", "1294.5", "1200"},
        {"", "2427", "2400"}, {"", "5760", "5600"}, {"", "10250", "10000"}, {"", "24050", "24000"},
        {"", "70.2", "4m"}, {"", "7,041", "7"},
        {"", "8.5", ""}, {"", "14074", ""}, {"", "abc", ""}, {"", "", ""}, // no band; the first three told
    };
    QByteArray bytes;
    for (const Row& row : rows) {
        QByteArray more;
        // *row.band tests for an empty string, so a blank column writes no field at all.
        if (*row.band)
            more += f("BAND", QString::fromLatin1(row.band));
        if (*row.freq)
            more += f("FREQ", QString::fromLatin1(row.freq));
        bytes += contact(QStringLiteral("JA1ABC"), more);
    }
    const LogReadResult r = ReadAdi(bytes);
    ASSERT_EQ(r.contacts.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(r.contacts[i].record[WorkField::Band], QString::fromLatin1(rows[i].slot))
            << rows[i].band << " " << rows[i].freq;
    // There are exactly three problems, in contact order, so the first is about FREQ 8.5.
    EXPECT_EQ(r.problemCount, 3) << problemsOf(r).toStdString();
    ASSERT_FALSE(r.problems.empty());
    EXPECT_TRUE(r.problems[0].text.contains(QStringLiteral("FREQ「8.5」"))) << problemsOf(r).toStdString();
}

TEST(ReadAdi, ModeSerialNotesAndConfirmation)
{
    struct Row {
        QByteArray fields;
        const char* mode;
        const char* serial;
        const char* notes;
        bool confirmed;
    };
    // SUBMODE beats MODE in either order unless it is empty, and SRX_STRING beats SRX. Only the
    // first non-blank line of NOTES is kept, trimmed. A Y or V in either case in QSL_RCVD,
    // LOTW_QSL_RCVD or EQSL_QSL_RCVD confirms; "YES" does not.
    const Row rows[] = {
        {f("MODE", "FT8"), "FT8", "", "", false},
        {f("MODE", "MFSK") + f("SUBMODE", "FT4"), "FT4", "", "", false},
        {f("SUBMODE", "FT4") + f("MODE", "MFSK"), "FT4", "", "", false},
        {f("MODE", "SSB") + f("SUBMODE", ""), "SSB", "", "", false},
        {f("SRX", "15"), "", "15", "", false},
        {f("SRX", "7") + f("SRX_STRING", "0123 AB"), "", "0123 AB", "", false},
        {f("NOTES", "first\r\nsecond"), "", "", "first", false},
        {f("NOTES", "first \nsecond"), "", "", "first", false},
        {f("NOTES", "\r\nsecond"), "", "", "second", false}, // blank lines around are trimmed first
        {f("QSL_RCVD", "Y"), "", "", "", true},
        {f("QSL_RCVD", "v"), "", "", "", true},
        {f("LOTW_QSL_RCVD", "y"), "", "", "", true},
        {f("EQSL_QSL_RCVD", "V"), "", "", "", true},
        {f("QSL_RCVD", "N") + f("LOTW_QSL_RCVD", "R") + f("EQSL_QSL_RCVD", "I"), "", "", "", false},
        {f("QSL_RCVD", "YES"), "", "", "", false},
    };
    QByteArray bytes;
    for (const Row& row : rows)
        bytes += contact(QStringLiteral("JA1ABC"), row.fields);
    const LogReadResult r = ReadAdi(bytes);
    ASSERT_EQ(r.contacts.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Contact& c = r.contacts[i];
        EXPECT_EQ(c.record[WorkField::Mode], QString::fromLatin1(rows[i].mode)) << rows[i].fields.constData();
        EXPECT_EQ(c.record[WorkField::QsoNumber], QString::fromLatin1(rows[i].serial)) << rows[i].fields.constData();
        EXPECT_EQ(c.record[WorkField::Remark2], QString::fromLatin1(rows[i].notes)) << rows[i].fields.constData();
        EXPECT_EQ(c.confirmed, rows[i].confirmed) << rows[i].fields.constData();
        // No row has a DXCC field, so every contact holds -1.
        EXPECT_EQ(c.dxcc, -1);
    }
}

TEST(ReadAdx, RecordsHeaderAndInternationalFields)
{
    // Element names appear in upper and lower case, and the _INTL forms come both before and after
    // their plain forms.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ADX>
  <HEADER><ADIF_VER>3.1.4</ADIF_VER><STATION_CALLSIGN>JA1XYZ</STATION_CALLSIGN></HEADER>
  <RECORDS>
    <RECORD>
      <CALL>JA1ABC</CALL><QSO_DATE>20240105</QSO_DATE><BAND>40m</BAND><MODE>CW</MODE>
      <NAME>Taro</NAME><NAME_INTL>太郎</NAME_INTL>
      <QTH_INTL>東京都</QTH_INTL><QTH>Tokyo</QTH>
      <COMMENT>tnx</COMMENT><COMMENT_INTL>ありがとう</COMMENT_INTL>
      <NOTES_INTL>一行目
二行目</NOTES_INTL>
      <APP_LOGGER_CALL>JA9ZZZ</APP_LOGGER_CALL>
      <USERDEF FIELDNAME="CALL">JA8ZZZ</USERDEF>
      <DXCC>339</DXCC><LOTW_QSL_RCVD>V</LOTW_QSL_RCVD>
    </RECORD>
    <record><call> JA2DEF </call><qso_date>20240106</qso_date><freq>144.1</freq><name>Jiro</name>
      <operator>JA1XYZ</operator></record>
    <RECORD><QSO_DATE>20240107</QSO_DATE></RECORD>
  </RECORDS>
</ADX>
)";
    const LogReadResult r = ReadAdx(xml);
    EXPECT_EQ(r.kind, LogKind::Adx);
    // The third record has no CALL, so there are two contacts but three records seen. Neither
    // APP_LOGGER_CALL nor the USERDEF named CALL replaces JA1ABC, and the blanks around JA2DEF are
    // trimmed.
    EXPECT_EQ(callsOf(r), (QStringList{QStringLiteral("JA1ABC"), QStringLiteral("JA2DEF")}));
    ASSERT_EQ(r.contacts.size(), 2u);
    const Record& a = r.contacts[0].record;
    // Each _INTL value wins over its plain field, whatever the order.
    EXPECT_EQ(a[WorkField::HisName], QStringLiteral("太郎"));
    EXPECT_EQ(a[WorkField::Qth], QStringLiteral("東京都"));
    EXPECT_EQ(a[WorkField::Remark1], QStringLiteral("ありがとう"));
    // Only the first line of NOTES_INTL is kept.
    EXPECT_EQ(a[WorkField::Remark2], QStringLiteral("一行目"));
    EXPECT_EQ(a[WorkField::Band], QStringLiteral("7"));
    EXPECT_EQ(r.contacts[0].dxcc, 339);
    EXPECT_TRUE(r.contacts[0].confirmed);
    const Record& b = r.contacts[1].record;
    EXPECT_EQ(b[WorkField::HisName], QStringLiteral("Jiro"));
    // With no BAND, FREQ 144.1 maps to band 144.
    EXPECT_EQ(b[WorkField::Band], QStringLiteral("144"));
    EXPECT_EQ(r.stationCallsign, QStringLiteral("JA1XYZ"));
    // An OPERATOR inside a record still fills operatorCallsign.
    EXPECT_EQ(r.operatorCallsign, QStringLiteral("JA1XYZ"));
    EXPECT_EQ(r.skippedNoCall, 1);
    EXPECT_EQ(r.recordsSeen, 3);
    EXPECT_TRUE(r.utf8);
}

TEST(ReadAdx, BrokenXmlIsReportedWithItsLineAndTheContactsBeforeKept)
{
    const QByteArray xml = "<ADX><RECORDS>\n"
                           "<RECORD><CALL>JA1ABC</CALL><QSO_DATE>20240105</QSO_DATE></RECORD>\n"
                           "<RECORD><CALL>JA2DEF</CALL>\n"
                           "<QSO_DATE>20240106</QSO_DAT></RECORD>\n"
                           "<RECORD><CALL>JA3GHI</CALL><QSO_DATE>20240107</QSO_DATE></RECORD>\n"
                           "</RECORDS></ADX>\n";
    const LogReadResult r = ReadAdx(xml);
    // The record being read at the error and all records after it are dropped; only JA1ABC, closed
    // earlier, survives.
    EXPECT_EQ(callsOf(r), QStringList{QStringLiteral("JA1ABC")});
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].record, 2);
    EXPECT_TRUE(r.problems[0].text.contains(QStringLiteral("4 行目"))) << problemsOf(r).toStdString();

    // Input that ends without closing RECORDS and ADX keeps the finished contact. Its problem
    // names record 0, as it belongs to no record.
    const LogReadResult cut = ReadAdx("<ADX><RECORDS><RECORD><CALL>JA1ABC</CALL><QSO_DATE>20240105</QSO_DATE></RECORD>");
    EXPECT_EQ(callsOf(cut), QStringList{QStringLiteral("JA1ABC")});
    ASSERT_EQ(cut.problems.size(), 1u);
    EXPECT_EQ(cut.problems[0].record, 0);
}

TEST(ReadWorkFileContacts, EveryLineInOrderWithoutDxccOrTime)
{
    // Builds a work-file line of 20 quoted fields in code page 932. WorkField values are 1-based
    // column positions, hence the -1.
    const auto line = [](const QString& call, const QString& jcc, const QString& band) {
        QStringList fields;
        for (int i = 1; i <= 20; ++i)
            fields << QString();
        fields[WorkField::Jcc - 1] = jcc;
        fields[WorkField::Band - 1] = band;
        fields[WorkField::Date - 1] = QStringLiteral("20221211");
        fields[WorkField::Qth - 1] = QStringLiteral("千代田区");
        fields[WorkField::Callsign - 1] = call;
        return toAnsi(u'"' + fields.join(QStringLiteral("\",\"")) + u'"') + "\r\n";
    };
    QByteArray bytes = line(QStringLiteral("JA1ABC"), QStringLiteral("100101"), QStringLiteral("7"))
        + "\"1\",\"2\"\r\n" // a short line
        + line(QString(), QStringLiteral("1202"), QStringLiteral("430"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const LogReadResult r = ReadWorkFileContacts(&buffer);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.kind, LogKind::WorkFile);
    EXPECT_FALSE(r.utf8);
    ASSERT_EQ(r.contacts.size(), 3u);
    // No line is skipped: the short line and the line with an empty callsign each become a
    // contact.
    EXPECT_EQ(callsOf(r), (QStringList{QStringLiteral("JA1ABC"), QString(), QString()}));
    const Contact& a = r.contacts[0];
    EXPECT_EQ(a.record[WorkField::Qth], QStringLiteral("千代田区"));
    EXPECT_EQ(a.record[WorkField::Band], QStringLiteral("7"));
    // The Jcc column also fills county.
    EXPECT_EQ(a.county, QStringLiteral("100101"));
    EXPECT_EQ(a.dxcc, -1);
    // A work-file contact has dxcc -1 and an empty timeOn.
    EXPECT_TRUE(a.timeOn().isEmpty());
    EXPECT_EQ(r.contacts[2].record[WorkField::Band], QStringLiteral("430"));
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].record, 2);
    EXPECT_TRUE(r.problems[0].text.contains(QStringLiteral("2 行目"))) << problemsOf(r).toStdString();

    // A QBuffer that was never opened gives a result that is not opened and has a non-empty error.
    QBuffer closed;
    const LogReadResult none = ReadWorkFileContacts(&closed);
    EXPECT_FALSE(none.opened);
    EXPECT_FALSE(none.error.isEmpty());
}

TEST(ReadLogFile, KindFromTheNameOrTheContent)
{
    QTemporaryDir dir;
    const QByteArray adi = contact(QStringLiteral("JA1ABC"));
    const QByteArray adx = "<?xml version=\"1.0\"?><ADX><RECORDS><RECORD><CALL>JA1ABC</CALL>"
                           "<QSO_DATE>20240105</QSO_DATE></RECORD></RECORDS></ADX>";
    // A work-file line has 20 comma-separated columns, with empty ones left unquoted and the
    // callsign in the last.
    const QByteArray work = toAnsi(QStringLiteral("\"1\",,,\"100101\",,\"7\",\"CW\",,,,,\"20221211\",,,,,,,,\"JA1ABC\"\r\n"));
    struct Case {
        const char* file;
        QByteArray bytes;
        LogKind kind;
    };
    // .adi, .ADIF and .adx decide by extension in any case. export.txt with ADIF text reads as
    // ADIF, while Work.Txt reads as a work file, so for .txt the name alone does not decide. Files
    // with no extension or .xml are told apart by their content.
    const Case cases[] = {
        {"log.adi", adi, LogKind::Adi},
        {"log.ADIF", adi, LogKind::Adi},
        {"log.adx", adx, LogKind::Adx},
        {"export.txt", "ADIF export\n<EOH>\n" + adi, LogKind::Adi},
        {"export", adi, LogKind::Adi},
        {"export.xml", adx, LogKind::Adx},
        {"Work.Txt", work, LogKind::WorkFile},
    };
    for (const Case& c : cases) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const LogReadResult r = ReadLogFile(path);
        EXPECT_TRUE(r.opened) << c.file;
        EXPECT_EQ(r.kind, c.kind) << c.file;
        EXPECT_EQ(callsOf(r), QStringList{QStringLiteral("JA1ABC")}) << c.file;
    }
}

TEST(ReadLogFile, AFileThatCannotBeReadNamesPathAndReason)
{
    QTemporaryDir dir;
    // A path inside the fresh temporary directory that was never created.
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("none.adi"));
    const LogReadResult r = ReadLogFile(missing);
    EXPECT_FALSE(r.opened);
    EXPECT_TRUE(r.error.contains(missing)) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(QStringLiteral("ファイルがありません"))) << r.error.toStdString();
    // Passing the directory itself yields an error naming a folder rather than a missing file.
    const LogReadResult folder = ReadLogFile(dir.path());
    EXPECT_FALSE(folder.opened);
    EXPECT_TRUE(folder.error.contains(QStringLiteral("フォルダー"))) << folder.error.toStdString();
}

// The demo's log, as a logger exports it: read without a single remark.
TEST(ReadLogFile, DemoSample)
{
    // AWARD_FIXTURES is a path macro from the build, and the sample is found relative to it.
    const LogReadResult r = ReadLogFile(QStringLiteral(AWARD_FIXTURES "/../../tools/demo/sample.adi"));
    ASSERT_TRUE(r.opened) << r.error.toStdString();
    EXPECT_EQ(r.kind, LogKind::Adi);
    EXPECT_TRUE(r.utf8);
    EXPECT_EQ(r.problemCount, 0) << problemsOf(r).toStdString();
    EXPECT_EQ(r.lengthsAsCharacters, 0);
    EXPECT_TRUE(r.summary().isEmpty());
    EXPECT_EQ(r.stationCallsign, QStringLiteral("JA1XYZ"));
    // The test checks bounds rather than an exact count, so the sample can change within limits.
    EXPECT_GE(r.contacts.size(), 30u);
    EXPECT_LE(r.contacts.size(), 60u);
    // The sample must hold contacts with and without dxcc 339, confirmed and unconfirmed ones, and
    // some in FT4; every contact needs a band.
    int japanese = 0, confirmed = 0, ft4 = 0;
    for (const Contact& c : r.contacts) {
        EXPECT_FALSE(c.record[WorkField::Band].isEmpty()) << c.record[WorkField::Callsign].toStdString();
        japanese += c.dxcc == 339;
        confirmed += c.confirmed;
        ft4 += c.record[WorkField::Mode] == QLatin1String("FT4");
    }
    EXPECT_GT(japanese, 0);
    EXPECT_LT(japanese, int(r.contacts.size()));
    EXPECT_GT(confirmed, 0);
    EXPECT_LT(confirmed, int(r.contacts.size()));
    EXPECT_GT(ft4, 0);
}
