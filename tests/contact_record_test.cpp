// A contact's record held as one block of text: fields read back as written,
// strings taken from it outlive the contact, writing one field keeps the
// others, a record too long for the block's offsets still holds every text;
// and a log read from its file gives the same contacts as its bytes read in
// memory, although the reader hands the file's pages back as it passes them.

#include "logread/LogReader.h"
#include "records/Contact.h"
#include "support/QtGtest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

Record sample()
{
    Record r;
    r[WorkField::Callsign] = QStringLiteral("JA1ABC");
    r[WorkField::Date] = QStringLiteral("20240105");
    r[WorkField::Band] = QStringLiteral("7");
    r[WorkField::HisName] = QStringLiteral("山田 太郎");
    r[WorkField::Remark1] = QStringLiteral("移動運用");
    r[1] = QStringLiteral("first");
    return r;
}

TEST(ContactRecord, HoldsEveryFieldAsWritten)
{
    const Record wide = [] {
        Record r = sample();
        r[WorkField::Remark2] = QString(70000, u'x'); // past what the block's offsets reach
        r[WorkField::Qth] = QStringLiteral("千代田区");
        return r;
    }();
    for (const Record& want : {Record(), sample(), wide}) {
        ContactRecord record(want);
        for (size_t s = 0; s < want.size(); ++s) {
            EXPECT_EQ(std::as_const(record)[s], s ? want[s] : QString()) << "slot " << s;
            EXPECT_EQ(record.view(s), s ? QStringView(want[s]) : QStringView()) << "slot " << s;
            // Taken from the block, the text still ends where every string ends.
            const QString shared = std::as_const(record)[s];
            EXPECT_EQ(shared.utf16()[shared.size()], u'\0') << "slot " << s;
        }
        EXPECT_EQ(record.toRecord(), want);
        EXPECT_TRUE(record == ContactRecord(want));
    }
}

TEST(ContactRecord, TextTakenOutlivesTheContact)
{
    QString call, name;
    {
        ContactList log(1);
        log[0].record = sample();
        call = std::as_const(log[0].record)[WorkField::Callsign];
        name = std::as_const(log[0].record)[WorkField::HisName];
    }
    EXPECT_EQ(call, QStringLiteral("JA1ABC"));
    call += QStringLiteral("/1"); // the only holder left may grow it in place
    EXPECT_EQ(call, QStringLiteral("JA1ABC/1"));
    EXPECT_EQ(name, QStringLiteral("山田 太郎"));
}

TEST(ContactRecord, WritingOneFieldKeepsTheOthers)
{
    Contact c;
    c.record = sample();
    const QString before = std::as_const(c.record)[WorkField::HisName];
    c.record[WorkField::Band] = QStringLiteral("430");
    c.record[WorkField::Jcc] = c.record[WorkField::Band]; // one field from another
    c.record[WorkField::Remark1].clear();
    c.record[WorkField::Qth] = std::as_const(c.record)[WorkField::HisName] + QStringLiteral("様");

    Record want = sample();
    want[WorkField::Band] = QStringLiteral("430");
    want[WorkField::Jcc] = QStringLiteral("430");
    want[WorkField::Remark1].clear();
    want[WorkField::Qth] = QStringLiteral("山田 太郎様");
    EXPECT_EQ(c.record.toRecord(), want);
    EXPECT_EQ(before, QStringLiteral("山田 太郎")); // taken before the writes, unchanged
    EXPECT_FALSE(c.record == ContactRecord(sample()));
}

TEST(ContactRecord, TheContactsOtherTextsStayWhenItsRecordIsWritten)
{
    // The time and modes live in the record's block after its fields; a
    // record written whole or a field at a time leaves them, in a record of
    // the usual size and in one too long for the block's offsets.
    for (const QString& remark : {QStringLiteral("short"), QString(70000, u'x')}) {
        Contact c;
        c.setTimeOn(QStringLiteral("1234"));
        c.setMode(QStringLiteral("MFSK"));
        c.setSubmode(QStringLiteral("FT4"));
        c.setPropMode(QStringLiteral("SAT"));
        Record r = sample();
        r[WorkField::Remark2] = remark;
        c.record = r;
        c.record[WorkField::Jcc] = QStringLiteral("1001");
        c.setMode(c.submode()); // one text from another in the same block
        EXPECT_EQ(c.timeOn(), QStringLiteral("1234"));
        EXPECT_EQ(c.mode(), QStringLiteral("FT4"));
        EXPECT_EQ(c.submode(), QStringLiteral("FT4"));
        EXPECT_EQ(c.propMode(), QStringLiteral("SAT"));
        r[WorkField::Jcc] = QStringLiteral("1001");
        EXPECT_EQ(c.record.toRecord(), r); // the record alone, without them
        EXPECT_EQ(c.record.size(), r.size());
        EXPECT_FALSE(c.record == ContactRecord(r)); // they count when records are held together
    }
}

TEST(ContactRecord, LogFromItsFileAsFromItsBytes)
{
    // Several megabytes, so that the reader gives pages back in the middle of
    // records and of multi-byte characters.
    for (const char* suffix : {".adi", ".csv"}) {
        QByteArray bytes;
        const bool csv = QByteArray(suffix) == ".csv";
        for (int i = 0; i < 30000; ++i) {
            const QByteArray call = "JA" + QByteArray::number(i % 10) + QByteArray::number(100000 + i);
            const QByteArray qth = QStringLiteral("東京都千代田区%1丁目").arg(i % 97).toUtf8();
            if (csv)
                bytes += call + ",24/01/05,12:34U,599,599,7M,CW,1001,PM95,J**," + qth + "," + qth
                    + ",remark " + QByteArray::number(i) + ",,0\r\n";
            else
                bytes += "<CALL:" + QByteArray::number(call.size()) + '>' + call + "<QSO_DATE:8>20240105<BAND:3>40m"
                    + "<QTH:" + QByteArray::number(qth.size()) + '>' + qth + "<COMMENT:"
                    + QByteArray::number(7 + QByteArray::number(i).size()) + ">remark " + QByteArray::number(i)
                    + "<EOR>\r\n";
        }
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("log") + QLatin1String(suffix));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        const LogReadResult fromFile = ReadLogFile(path);
        const LogReadResult fromBytes = csv ? ReadHamlogCsv(bytes) : ReadAdi(bytes);
        ASSERT_EQ(fromFile.contacts.size(), size_t(30000)) << suffix;
        ASSERT_EQ(fromBytes.contacts.size(), size_t(30000)) << suffix;
        EXPECT_EQ(fromFile.problemCount, 0) << suffix;
        for (size_t i = 0; i < fromFile.contacts.size(); ++i)
            ASSERT_TRUE(fromFile.contacts[i].record == fromBytes.contacts[i].record) << suffix << " contact " << i;
    }
}

} // namespace
