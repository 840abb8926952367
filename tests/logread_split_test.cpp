// A big log is read in two halves at once. Whatever the bytes, the halves
// together must give exactly what one pass gives: contacts, counts, problems
// and the record numbers they name.

#include "logread/LogReader.h"
#include "logread/PassedPages.h"
#include "logread/SplitRead.h"
#include "platform/Ansi.h"
#include "support/QtGtest.h"
#include "support/SameRead.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray f(const char* name, const QByteArray& value)
{
    return '<' + QByteArray(name) + ':' + QByteArray::number(value.size()) + '>' + value + ' ';
}

QByteArray record(int i, const QByteArray& more = {}, bool ansi = false)
{
    const QString name = QStringLiteral("田中");
    return f("CALL", "JA1A" + QByteArray::number(i)) + f("QSO_DATE", "2024010" + QByteArray::number(i % 9 + 1))
        + f("TIME_ON", "12" + QByteArray::number(10 + i % 50)) + f("BAND", i % 2 ? "20m" : "40m")
        + f("CNTY", "1001") + f("NAME", ansi ? toAnsi(name) : name.toUtf8()) + more + "<EOR>\r\n";
}

QByteArray records(int from, int to, const QByteArray& more = {}, bool ansi = false)
{
    QByteArray b;
    for (int i = from; i < to; ++i)
        b += record(i, more, ansi);
    return b;
}

LogReadResult onePass(const QByteArray& bytes)
{
    PassedPages none;
    return ReadAdiInOnePass(bytes, none);
}

// A HAMLOG CSV line; name and QTH as given (bytes of either encoding).
QByteArray csvLine(int i, const QByteArray& name = "\x8e\x52\x93\x63", const QByteArray& qth = "\x93\x8c\x8b\x9e",
                   const char* end = "\r\n")
{
    static const char* const freqs[] = {"7", "14.074", "430M", "1.2G", "50"};
    return "JA1A" + QByteArray::number(i) + ",24/01/0" + QByteArray::number(i % 9 + 1) + ",12:"
        + QByteArray::number(10 + i % 50) + (i % 2 ? "J" : "U") + ",599,599," + freqs[i % 5] + ",CW,"
        + QByteArray::number(1001 + i % 3) + ",PM95,J**," + name + ',' + qth + ",r" + QByteArray::number(i) + ",,0"
        + end;
}

QByteArray csvLines(int from, int to, const QByteArray& name = "\x8e\x52\x93\x63",
                    const QByteArray& qth = "\x93\x8c\x8b\x9e", const char* end = "\r\n")
{
    QByteArray b;
    for (int i = from; i < to; ++i)
        b += csvLine(i, name, qth, end);
    return b;
}

} // namespace

TEST(SplitRead, HalvesReadAsOnePassWhereverTheSecondStarts)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray manyProblems;
    for (int i = 0; i < 130; ++i)
        manyProblems += f("QSO_DATE", "20240105") + "<EOR>\n";
    const Case cases[] = {
        {"header, then sound records", "made for a test\r\n" + f("STATION_CALLSIGN", "JA1XYZ") + "<EOH>\r\n" + records(0, 12)},
        {"no header", records(0, 12)},
        {"<EOR> inside a field's data", records(0, 4) + record(4, f("COMMENT", "a <EOR> b <eor>")) + records(5, 9)},
        {"a second header in the middle, the station's call after it",
         records(0, 5) + f("OPERATOR", "JA1OPR") + "<EOH>\n" + records(5, 10, f("STATION_CALLSIGN", "JA2XYZ"))},
        {"damage in either half", records(0, 3) + "<CALL:six>JA1ABC<EOR>\n" + records(3, 6) + "<CALL:6 JA1ABC<EOR>\n"
             + records(6, 9) + "<CALL:99>JA1ABC<QSO_DATE:8>2024"},
        {"NUL bytes between records and in a field",
         records(0, 3) + QByteArray(3, '\0') + QByteArray("<CALL:7>JA1\0ABC", 15) + f("QSO_DATE", "20240105")
             + "<EOR>\n" + records(3, 6)},
        {"code page 932", records(0, 4, {}, true) + f("QTH", "\x85\x40") + "<EOR>\n" + records(4, 8, {}, true)},
        {"lengths counted in characters", records(0, 4) + "<QTH:3>東京都 <CALL:3>JA1<QSO_DATE:8>20240105<EOR>\n"
             + records(4, 8)},
        {"more problems than are kept", manyProblems},
        {"records without <EOR> at the end", records(0, 6) + f("CALL", "JA9END") + f("QSO_DATE", "20240105")},
    };
    for (const Case& c : cases) {
        const LogReadResult whole = onePass(c.bytes);
        int met = 0;
        for (qsizetype at = 1; at < c.bytes.size(); ++at) {
            // Where halves may meet, and a sample of everywhere else.
            if (c.bytes[at - 1] != '>' && c.bytes[at - 1] != '\n' && c.bytes[at] != '<' && at % 7)
                continue;
            const std::optional<LogReadResult> halves = splitread::ReadAdiSplitAt(c.bytes, at);
            if (!halves)
                continue;
            ++met;
            const QString difference = ReadDifference(*halves, whole);
            ASSERT_TRUE(difference.isEmpty()) << c.name << ", second half from byte " << at << ": "
                                              << difference.toStdString();
        }
        EXPECT_GT(met, 3) << c.name; // the halves do meet on the records' ends
    }
}

TEST(SplitRead, TheHalvesMeetOnlyBetweenRecords)
{
    const QByteArray comment = f("COMMENT", "a <EOR> b");
    const QByteArray bytes = records(0, 2) + record(2, comment) + records(3, 5);
    const qsizetype inData = bytes.indexOf("<EOR> b") + 5;
    EXPECT_FALSE(splitread::ReadAdiSplitAt(bytes, inData).has_value());
    const qsizetype inRecord = bytes.indexOf("<QSO_DATE");
    EXPECT_FALSE(splitread::ReadAdiSplitAt(bytes, inRecord).has_value());
    const QByteArray header = "x<PROGRAMID:1>y<EOH>";
    EXPECT_FALSE(splitread::ReadAdiSplitAt(header + bytes, header.indexOf("<EOH>")).has_value());
    const qsizetype afterRecord = records(0, 2).indexOf("<EOR>", records(0, 1).size()) + 5;
    EXPECT_TRUE(splitread::ReadAdiSplitAt(bytes, afterRecord).has_value());
}

TEST(SplitRead, ABigLogFileReadsAsOnePass)
{
    // Over a megabyte, so that it is read in halves. In the second file the
    // first <EOR> after the middle lies in a comment's data: the halves cannot
    // meet there, and the file is read again in one pass.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray filler;
    while (filler.size() < 600 * 1024)
        filler += "x<EOR>";
    const QByteArray sound = "made for a test <EOH>\n" + records(0, 12000);
    const QByteArray tricky = "made for a test <EOH>\n" + records(0, 3000) + record(3000, f("COMMENT", filler))
        + records(3001, 9000);
    for (const QByteArray& bytes : {sound, tricky}) {
        ASSERT_GT(bytes.size(), 1 << 20);
        const QString path = dir.filePath(QStringLiteral("big.adi"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const LogReadResult read = ReadLogFile(path);
        const LogReadResult whole = onePass(bytes);
        ASSERT_GE(whole.contacts.size(), 6000u);
        EXPECT_EQ(ReadDifference(read, whole), QString());
        EXPECT_EQ(ReadDifference(ReadAdi(bytes), whole), QString());
    }
}

TEST(SplitRead, CsvHalvesReadAsOnePassWhereverTheSecondStarts)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray utf8Name = QStringLiteral("山田").toUtf8(), utf8Qth = QStringLiteral("東京").toUtf8();
    QByteArray manyProblems;
    for (int i = 0; i < 130; ++i)
        manyProblems += "JA1X" + QByteArray::number(i) + ",24/13/05,12:00J,,,7,CW,,,,,,,,0\n";
    const QByteArray badName = "\x85\x40", badQth = "\x85\x41"; // no characters of code page 932
    const Case cases[] = {
        {"sound lines, CR LF", csvLines(0, 12)},
        {"sound lines, LF, no line feed at the end", csvLines(0, 12, "\x8e\x52", "\x93\x8c", "\n").chopped(1)},
        {"blank lines and the old end-of-file mark", "\r\n" + csvLines(0, 5) + "\r\n \t\r\n" + csvLines(5, 9) + "\x1a"},
        {"unclosed quotes, too few fields, bad dates and times",
         csvLines(0, 3) + "\"JA1Q,24/01/05,12:00J,,,7,CW,,,,,,,,0\r\n" + csvLines(3, 6) + "JA1F,24/01/05,12:00J\r\n"
             + csvLines(6, 8) + "JA1D,24/02/30,12:00J,,,7,CW,,,,,,,,0\r\nJA1T,24/02/03,25:00J,,,7,CW,,,,,,,,0\r\n"
             + csvLines(8, 10)},
        {"quoted fields with commas and doubled quotes, an unknown frequency on both sides",
         csvLines(0, 3) + "\"JA1QQ\",\"24/01/05\",\"12:00J\",,,\"9.5\",\"C\"\"W\",\"1001\",,\"J**\",\"a, b\",,,,0\r\n"
             + csvLines(3, 7) + "JA1QR,24/01/05,12:00J,,,9.5,CW,1001,,J**,,,,,0\r\n" + csvLines(7, 9)},
        {"bytes code page 932 cannot read, in one line and the next", csvLines(0, 3) + csvLine(3, badName, badQth)
             + csvLine(4, "\x8e\x52", badQth) + csvLines(5, 8) + csvLine(8, badName, badQth) + csvLines(9, 11)},
        {"UTF-8 without a byte-order mark", csvLines(0, 10, utf8Name, utf8Qth)},
        {"UTF-8 with a byte-order mark and a byte no UTF-8 has",
         "\xEF\xBB\xBF" + csvLines(0, 5, utf8Name, utf8Qth) + csvLine(5, "\xff") + csvLines(6, 10, utf8Name, utf8Qth)},
        {"UTF-8 but for one line near the end", csvLines(0, 9, utf8Name, utf8Qth) + csvLine(9)},
        {"more problems than are kept", manyProblems + csvLines(0, 2)},
        {"no line read", "just,some,text\r\n\r\nCall,Date,Time\r\n"},
    };
    for (const Case& c : cases) {
        const LogReadResult whole = ReadHamlogCsv(c.bytes); // small: one pass
        int starts = 0;
        for (qsizetype at = 1; at <= c.bytes.size(); ++at) {
            if (c.bytes[at - 1] != '\n')
                continue;
            ++starts;
            const QString difference = ReadDifference(splitread::ReadHamlogCsvSplitAt(c.bytes, at), whole);
            ASSERT_TRUE(difference.isEmpty()) << c.name << ", second half from byte " << at << ": "
                                              << difference.toStdString();
        }
        EXPECT_GT(starts, 2) << c.name;
    }
}

TEST(SplitRead, ABigCsvFileReadsAsOnePass)
{
    // Over a megabyte, so that it is read in halves; damage and unreadable
    // bytes on both sides of the middle, told with their lines and records.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes;
    for (int part = 0; part < 4; ++part)
        bytes += csvLines(part * 5000, part * 5000 + 4990) + "JA1F,24/01/05,12:00J\r\n\r\n"
            + csvLine(part, "\x85\x40") + "JA1D,24/02/30,12:00J,,,7,CW,,,,,,,,0\r\n";
    ASSERT_GT(bytes.size(), 1 << 20);
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const LogReadResult whole = splitread::ReadHamlogCsvSplitAt(bytes, 0); // no line starts there: one pass
    ASSERT_EQ(whole.contacts.size(), 4u * 4991);
    ASSERT_EQ(whole.problemCount, 12);
    EXPECT_EQ(ReadDifference(ReadLogFile(path), whole), QString());
    EXPECT_EQ(ReadDifference(ReadHamlogCsv(bytes), whole), QString());
}
