/*
 * Tests the code-page conversions fromAnsi and toAnsi, and the damage report of RecordReader. A
 * failed conversion must clear the ok flag only for its own call. Bytes that cannot be decoded
 * must come out as U+FFFD. A record file with one damaged field must still yield every record, and
 * only that line may be named as damaged.
 */
#include "records/WorkFile.h"
#include "platform/Ansi.h"
#include "support/QtGtest.h"

#include <QBuffer>
#include <gtest/gtest.h>

// One unreadable text must not make every later text count as unreadable.
TEST(CodePage, AFailureDoesNotCarryOverToTheNextText)
{
    const QByteArray tokyo("\x93\x8c\x8b\x9e"); // 東京
    // Each bad input is followed by a good one that reuses the same flag, so a failure that stuck
    // would show up as ok staying false on the good text.
    for (const QByteArray& bad : {QByteArray("\xff"), QByteArray("a\x81"), QByteArray("\x85\x40")}) {
        bool ok = true;
        fromAnsi(bad, &ok);
        EXPECT_FALSE(ok) << bad.toHex().constData();
        EXPECT_EQ(fromAnsi(tokyo, &ok), QStringLiteral("東京"));
        EXPECT_TRUE(ok) << "after " << bad.toHex().constData();
    }

    bool ok = true;
    // A character outside the code page makes the conversion fail, and the next call, with text
    // the code page can hold, must set ok back to true.
    toAnsi(u"\U0001F600", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(toAnsi(u"東京", &ok), tokyo);
    EXPECT_TRUE(ok);
}

TEST(CodePage, UnreadableBytesBecomeTheReplacementCharacterNotControlZ)
{
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("a\xff" "b"), QStringLiteral("a\uFFFDb")},
        {QByteArray("\x80\xa0\xfd"), QStringLiteral("\uFFFD\uFFFD\uFFFD")},
        {QByteArray("\x85\x40"), QStringLiteral("\uFFFD")}, // unassigned double byte
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(fromAnsi(c.bytes, &ok), c.text) << c.bytes.toHex().constData();
    }
}

TEST(CodePage, OnlyTheDamagedRecordIsReportedAsUnreadable)
{
    // Line 1 has a cut-off character in its QTH; lines 2 and 3 are sound Japanese.
    QByteArray bytes;
    for (const QByteArray& qth : {QByteArray("\x93\x8c\x93"), QByteArray("\x93\x8c\x8b\x9e"), QByteArray("\x91\xe5\x8d\xe3")})
        bytes += "1,,,100110,PM95,7,CW,,,,,20221211,,,," + qth + ",,,1,JA1ABC\r\n";
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    RecordReader reader(&b);
    Record r;
    int n = 0;
    while (reader.next(r))
        ++n;
    EXPECT_EQ(n, 3);
    // The single cut-off character counts as one invalid byte, and lines are counted from 1 in the
    // report.
    EXPECT_EQ(reader.damage().invalidBytes, 1);
    EXPECT_EQ(reader.damage().firstDamagedLine, 1);
}
