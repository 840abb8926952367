/*
 * Tests the work-file scan and the record reader against in-memory data, with no file on disk. The
 * helpers format WorkContact values with workLine and toAnsi into CRLF-ended lines and wrap the
 * bytes in a read-only QBuffer. ScanWorkFile gives band slots, counts, common band and mode, and
 * damage counts. RecordReader gives one Record per line through repeated next calls and reports
 * its damage once the read is over. Several tests feed the same bytes to both, because the scan's
 * total must match the number of records a run reads.
 */
#include "records/WorkFile.h"
#include "platform/Ansi.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {
// The buffer lives only for this call, and the scan is finished before the function returns.
WorkFileScan scanBytes(const QByteArray& bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return ScanWorkFile(&b);
}

// Drains the reader until next returns false and keeps a copy of each record. The damage is
// fetched only after the loop, so it covers the whole input.
std::vector<Record> readBytes(const QByteArray& bytes, RecordDamage* damage = nullptr)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    RecordReader reader(&b);
    std::vector<Record> out;
    Record r;
    while (reader.next(r))
        out.push_back(r);
    if (damage)
        *damage = reader.damage();
    return out;
}

// Each contact becomes one line encoded by toAnsi and ended with CRLF, as a logger's work file
// would hold it.
QByteArray lines(std::initializer_list<WorkContact> contacts)
{
    QByteArray bytes;
    for (const WorkContact& c : contacts)
        bytes += toAnsi(workLine(c)) + "\r\n";
    return bytes;
}

// Every contact gets the same callsign, JA1ABC, so a test only has to vary band and mode, with
// mode CW unless one is given.
WorkContact on(const QString& band, const QString& mode = QStringLiteral("CW"))
{
    WorkContact c;
    c.callsign = QStringLiteral("JA1ABC");
    c.band = band;
    c.mode = mode;
    return c;
}
} // namespace

// Slot 0 is ALL and holds the total; later slots follow first appearance. For the bands 7, 14, 7,
// 21 that gives 7 (2), 14 (1) and 21 (1), with a total of 4 and a last slot of 3. The bands
// differ, so commonBand is empty; every mode is CW, so commonMode is CW.
TEST(WorkFileScan, BandsInOrderOfFirstAppearanceWithCounts)
{
    const WorkFileScan s = scanBytes(lines({on("7"), on("14"), on("7"), on("21")}));
    EXPECT_EQ(s.bandNames[0], QStringLiteral("ALL"));
    EXPECT_EQ(s.bandNames[1], QStringLiteral("7"));
    EXPECT_EQ(s.bandNames[2], QStringLiteral("14"));
    EXPECT_EQ(s.bandNames[3], QStringLiteral("21"));
    EXPECT_EQ(s.bandCounts[0], 4);
    EXPECT_EQ(s.bandCounts[1], 2);
    EXPECT_EQ(s.bandCounts[2], 1);
    EXPECT_EQ(s.bandCounts[3], 1);
    EXPECT_EQ(s.lastBandSlot, 3);
    EXPECT_TRUE(s.commonBand.isEmpty());
    EXPECT_EQ(s.commonMode, QStringLiteral("CW"));
    EXPECT_FALSE(s.damage.any());
}

// An empty file reports NON for both common values and a last slot of 1, even though nothing was
// counted. A file on one band reports that band and keeps its last slot at 1.
TEST(WorkFileScan, CommonValuesAndTheEmptyFile)
{
    const WorkFileScan empty = scanBytes(QByteArray());
    EXPECT_EQ(empty.commonBand, QStringLiteral("NON"));
    EXPECT_EQ(empty.commonMode, QStringLiteral("NON"));
    EXPECT_EQ(empty.bandCounts[0], 0);
    EXPECT_EQ(empty.lastBandSlot, 1);

    const WorkFileScan one = scanBytes(lines({on("7", "CW"), on("7", "SSB"), on("7", "CW")}));
    EXPECT_EQ(one.commonBand, QStringLiteral("7"));
    EXPECT_TRUE(one.commonMode.isEmpty()); // once different, it stays empty
    EXPECT_EQ(one.lastBandSlot, 1);
}

// "cw" differs from "CW", and "7.0" opens a slot of its own beside "7", so nothing is normalised
// before comparing.
TEST(WorkFileScan, ComparisonsAreExactAndCaseSensitive)
{
    const WorkFileScan s = scanBytes(lines({on("7", "cw"), on("7.0", "CW")}));
    EXPECT_EQ(s.lastBandSlot, 2);
    EXPECT_TRUE(s.commonMode.isEmpty());
}

// Bands 1 to 23 fill slots 1 to 20 with the first twenty. The remaining three raise bandsNotListed
// and the ALL total (23) but get no slot.
TEST(WorkFileScan, BandsPastTheTwentiethCountOnlyTowardAll)
{
    QByteArray bytes;
    for (int b = 1; b <= 23; ++b)
        bytes += lines({on(QString::number(b))});
    const WorkFileScan s = scanBytes(bytes);
    EXPECT_EQ(s.lastBandSlot, 20);
    EXPECT_EQ(s.bandCounts[0], 23);
    EXPECT_EQ(s.bandNames[20], QStringLiteral("20"));
    EXPECT_EQ(s.bandsNotListed, 3);
}

// 40000 is past 32767, the largest signed 16-bit value, so a narrower counter would wrap here.
TEST(WorkFileScan, CountsBeyondSixteenBits)
{
    QByteArray bytes;
    const QByteArray line = lines({on("7")});
    for (int i = 0; i < 40000; ++i)
        bytes += line;
    const WorkFileScan s = scanBytes(bytes);
    EXPECT_EQ(s.bandCounts[0], 40000);
    EXPECT_EQ(s.bandCounts[1], 40000);
}

// The QTH holds a comma inside quotes. It must stay one field, and the Date and Callsign fields
// must still line up after it.
TEST(RecordReader, ReadsTwentyFieldsWithQuotedCommas)
{
    WorkContact c = on("7");
    c.qth = QStringLiteral("東京都, 千代田区");
    c.date = QStringLiteral("20221211");
    const auto records = readBytes(lines({c}));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][WorkField::Qth], QStringLiteral("東京都, 千代田区"));
    EXPECT_EQ(records[0][WorkField::Date], QStringLiteral("20221211"));
    EXPECT_EQ(records[0][WorkField::Callsign], QStringLiteral("JA1ABC"));
}

// Damaged files: the scan and the record reader must agree on what a record is.
TEST(RecordReader, DamagedLinesAreReadTheSameWayByScanAndRun)
{
    // Expected results for one damaged input: records read, and how many of them had too few or
    // too many fields.
    struct Case {
        const char* name;
        QByteArray bytes;
        int records;
        int shortRecords;
        int longRecords;
    };
    const QByteArray good = lines({on("7")});
    // chopped(2) removes the CRLF, so the quoted extra field lands on the same line as a
    // twenty-first field.
    const QByteArray twentyOne = good.chopped(2) + ",\"extra\"\r\n";
    // Blank or whitespace-only lines are not records. A last line without a line end still counts.
    // A four-field line is one short record, a twenty-one-field line one long record, and a lone
    // LF ends a line like CRLF.
    const Case cases[] = {
        {"blank last line", good + good + "\r\n", 2, 0, 0},
        {"blank lines between", good + "\r\n  \r\n" + good, 2, 0, 0},
        {"no final line end", good + good.chopped(2), 2, 0, 0},
        {"short last record", good + "\"1\",\"\",\"\",\"100110\"", 2, 1, 0},
        {"long record", twentyOne + good, 2, 0, 1},
        {"lone LF ends", QByteArray(good).replace("\r\n", "\n") + good, 2, 0, 0},
    };
    // Both readers see the same bytes, and the scan's ALL count must equal the reader's record
    // count for every case.
    for (const Case& c : cases) {
        RecordDamage damage;
        const auto records = readBytes(c.bytes, &damage);
        const WorkFileScan s = scanBytes(c.bytes);
        EXPECT_EQ(int(records.size()), c.records) << c.name;
        EXPECT_EQ(s.bandCounts[0], c.records) << c.name;
        EXPECT_EQ(damage.shortRecords, c.shortRecords) << c.name;
        EXPECT_EQ(damage.longRecords, c.longRecords) << c.name;
        // No record ever takes fields from the next line.
        for (const Record& r : records)
            EXPECT_TRUE(r[WorkField::Callsign].isEmpty() || r[WorkField::Callsign] == QStringLiteral("JA1ABC")) << c.name;
    }
}

TEST(RecordReader, InvalidBytesAreCountedAndDoNotStopTheRead)
{
    QByteArray bad = lines({on("7")});
    bad.replace("JA1ABC", "JA1\x81\x20X");  // lead byte followed by an invalid trail byte
    const QByteArray bytes = bad + lines({on("14")});
    RecordDamage damage;
    const auto records = readBytes(bytes, &damage);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(damage.invalidBytes, 1);
    EXPECT_EQ(damage.firstDamagedLine, 1);
    EXPECT_EQ(records[1][WorkField::Band], QStringLiteral("14"));
}

// Three contacts with values of differing length and script are read into one reused Record.
TEST(RecordReader, ARecordReadAgainHoldsOnlyTheNewLine)
{
    // The reader reuses the strings of the record it is given: longer, shorter,
    // Japanese and ASCII values in turn must not leave anything behind, and a
    // copy taken earlier must keep its values.
    WorkContact a = on(QStringLiteral("1200"), QStringLiteral("RTTY"));
    a.qth = QStringLiteral("岡山県岡山市北区");
    a.remark1 = QStringLiteral("QSL via bureau");
    WorkContact b = on(QStringLiteral("7"), QStringLiteral("CW"));
    b.qth = QStringLiteral("Tokyo");
    b.callsign = QStringLiteral("JA1A");
    WorkContact c = on(QStringLiteral("430"), QStringLiteral("FM"));
    c.qth = QStringLiteral("北海道札幌市");

    QBuffer buffer;
    buffer.setData(lines({a, b, c}));
    buffer.open(QIODevice::ReadOnly);
    RecordReader reader(&buffer);
    Record r;
    std::vector<Record> copies;
    for (const WorkContact& want : {a, b, c}) {
        ASSERT_TRUE(reader.next(r));
        // The copy is taken before the next call reuses r, and it is checked again after the loop.
        copies.push_back(r);
        EXPECT_EQ(r[WorkField::Band], want.band);
        EXPECT_EQ(r[WorkField::Mode], want.mode);
        EXPECT_EQ(r[WorkField::Qth], want.qth);
        EXPECT_EQ(r[WorkField::Remark1], want.remark1);
        EXPECT_EQ(r[WorkField::Callsign], want.callsign);
    }
    // After the third line the reader reports the end by returning false.
    EXPECT_FALSE(reader.next(r));
    EXPECT_EQ(copies[0][WorkField::Band], a.band);
    EXPECT_EQ(copies[0][WorkField::Qth], a.qth);
    EXPECT_EQ(copies[1][WorkField::Callsign], b.callsign);
}
