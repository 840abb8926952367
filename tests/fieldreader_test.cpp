/*
 * Tests FieldReader, which splits bytes from a QIODevice into raw fields at commas and line ends,
 * and parseDecimal, the number check for field text. readAll runs the bytes through a QBuffer and
 * records each field together with whether it ended its line, so the tests compare whole field
 * sequences.
 */
#include "records/FieldReader.h"
#include "support/QtGtest.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {
struct Read {
    QByteArray field;
    bool lineEnded;
};

// Reads until atEnd. A last field with no line end still comes out, and it is marked as ending its
// line.
std::vector<Read> readAll(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    FieldReader reader(&buffer);
    std::vector<Read> out;
    while (!reader.atEnd()) {
        bool ended = false;
        QByteArray f = reader.readRawField(&ended);
        out.push_back({f, ended});
    }
    return out;
}
} // namespace

TEST(FieldReader, SplitsAtCommasAndLineEnds)
{
    const auto r = readAll("#90,JA1ABC\r\n#91,  1.5\r\nlast");
    // The five fields are #90, JA1ABC, #91, 1.5 and last.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].field, "#90");
    EXPECT_FALSE(r[0].lineEnded);
    EXPECT_EQ(r[1].field, "JA1ABC");
    EXPECT_TRUE(r[1].lineEnded);
    EXPECT_EQ(r[3].field, "1.5"); // leading blanks skipped
    EXPECT_EQ(r[4].field, "last");
    EXPECT_TRUE(r[4].lineEnded);
}

TEST(FieldReader, QuotedFieldsKeepCommasAndLoseQuotes)
{
    // Inside quotes, a comma or a CR LF is field text, and the empty quoted pair gives an empty
    // field. Blanks before the third field's quote are skipped.
    const auto r = readAll("\"a,b\",\"\",  \"x\"junk,c\r\n\"multi\r\nline\"\n");
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].field, "a,b");
    EXPECT_EQ(r[1].field, "");
    EXPECT_EQ(r[2].field, "x"); // text after the closing quote is not part of the field
    EXPECT_EQ(r[3].field, "c");
    EXPECT_EQ(r[4].field, "multi\r\nline");
    EXPECT_TRUE(r[4].lineEnded);
}

TEST(FieldReader, LoneLineFeedsAndCarriageReturnsEndLines)
{
    // A lone LF and a lone CR each end a line, and CR LF counts as one ending, so no empty field
    // appears after c.
    const auto r = readAll("a\nb\rc\r\n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].field, "b");
    EXPECT_EQ(r[2].field, "c");
}

TEST(FieldReader, ShiftJisTrailBytesNeverSplitAField)
{
    // 0x835C ("ソ") and 0x815C have a trail byte of '\\'; 0x8240 ... no trail byte is ',' or '"'.
    QByteArray sjis("\x83\x5c\x95\x5c,\x93\x8c\x8b\x9e");
    // Exactly two fields come out, so no byte inside the first field's text is taken as a comma or
    // a quote.
    const auto r = readAll(sjis);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].field, QByteArray("\x83\x5c\x95\x5c"));
}

TEST(ParseDecimal, AcceptsDecimalsAndRejectsTheRest)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5}, {"-0.3", true, -0.3}, {"+1.50", true, 1.5}, {"  2 ", true, 2},
        {"", true, 0}, {"   ", true, 0}, {".5", true, 0.5}, {"5.", true, 5}, {"1e1", true, 10},
        {"abc", false, 0}, {"1.5mm", false, 0}, {"--1", false, 0}, {".", false, 0},
        {"1e", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"1,5", false, 0},
    };
    // An empty or all-blank text is a valid 0, and blanks around a number are allowed. A unit, a
    // comma used as the decimal point, a lone point, a bare exponent and the inf and nan words are
    // rejected.
    for (const Case& c : cases) {
        // v is checked only for accepted texts, so a rejected one may leave it at -99 or change
        // it.
        double v = -99;
        EXPECT_EQ(parseDecimal(c.text, &v), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}
