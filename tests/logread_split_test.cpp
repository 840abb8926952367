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
