/*
 * Checks where the row and page-header printers put each text by printing into a RecordingPrinter
 * and reading back its marks, each with its position, size and font. Each test builds a
 * RowPlacement through placement(), prints one row with PrintRow or one header with
 * PrintPageHeader, and then finds texts by their exact string with findText. The expected numbers
 * follow the page geometry: block left edges at 18 (then 105, or 62, 106 and 150), a first row at
 * 44.5 and a row pitch of 5.25 or 5.1. RemarksText and PageBoxValue are checked directly on
 * strings.
 */
#include "platform/RecordingPrinter.h"
#include "print/RowFormat.h"
#include "support/QtGtest.h"

#include <gtest/gtest.h>

namespace {

using Mark = RecordingPrinter::Mark;

// Fills every field the row printer reads with a different value, so each findText lookup hits
// exactly one column; the date 20221211 is expected back as 11 Dec.'22.
Record sampleRecord()
{
    Record r;
    r[WorkField::Jcc] = QStringLiteral("100110");
    r[WorkField::GridLocator] = QStringLiteral("PM95TQ");
    r[WorkField::Band] = QStringLiteral("7");
    r[WorkField::Mode] = QStringLiteral("CW");
    r[WorkField::HisName] = QStringLiteral("Taro");
    r[WorkField::Date] = QStringLiteral("20221211");
    r[WorkField::Qth] = QStringLiteral("東京都");
    r[WorkField::Remark1] = QStringLiteral("R1");
    r[WorkField::Remark2] = QStringLiteral("R2");
    r[WorkField::QsoNumber] = QStringLiteral("0012");
    r[WorkField::Callsign] = QStringLiteral("JA1ABC");
    return r;
}

// Builds the placement a run would pass. format40 is set only for 40 rows per page, so 80 and 160
// take the multi-block layouts. v and h are the vertical and horizontal corrections, which the
// correction test shows are added to every position.
RowPlacement placement(int rowsPerPage, double pitch = 5.25, double v = 0, double h = 0)
{
    RowPlacement p;
    p.rowsPerPage = rowsPerPage;
    p.format40 = rowsPerPage == 40;
    p.rowPitch = static_cast<float>(pitch); // the window keeps the pitch in single precision
    p.verticalCorrection = v;
    p.horizontalCorrection = h;
    return p;
}

// Returns the first text mark whose string equals text exactly, or null. The pointer points into
// marks, so it is valid only while that vector lives.
const Mark* findText(const std::vector<Mark>& marks, const QString& text)
{
    for (const Mark& m : marks)
        if (m.kind == Mark::Text && m.text == text)
            return &m;
    return nullptr;
}

// Prints one row of the sample record with the printer at ten points and returns only the text
// marks. The column tests expect every row text at that size.
std::vector<Mark> printRow(int rowsPerPage, int row, double pitch = 5.25, RemarkItems items = {}, double v = 0,
                           double h = 0)
{
    RecordingPrinter printer;
    printer.FontName = QStringLiteral("ＭＳ 明朝");
    printer.FontSize = 10;
    Record r = sampleRecord();
    PrintRow(printer, placement(rowsPerPage, pitch, v, h), row, r, items);
    return printer.texts();
}

} // namespace

// A row's y is 44.5 plus its index within its block, less one, times the pitch: row 40 lands at
// 44.5 + 39 × 5.25 = 249.25, or 243.4 at pitch 5.1. Row 41 of the 80 format starts the second
// block again at 44.5 with its edge at 105, and the 160 format has blocks at 18, 62, 106 and 150.
// The callsign sits 28 past the block edge in the 40 format and 20 past it in the others.
TEST(RowFormat, FirstAndLastRowOfEveryBlockInTheThreeFormats)
{
    struct Case {
        int rowsPerPage;
        int row;
        double pitch;
        double callsignX;
        double top;
    } cases[] = {
        {40, 1, 5.25, 18 + 28, 44.5},      {40, 40, 5.25, 18 + 28, 249.25},
        {40, 1, 5.1, 18 + 28, 44.5},       {40, 40, 5.1, 18 + 28, 243.4},
        {80, 1, 5.25, 18 + 20, 44.5},      {80, 40, 5.25, 18 + 20, 249.25},
        {80, 41, 5.25, 105 + 20, 44.5},    {80, 80, 5.25, 105 + 20, 249.25},
        {80, 80, 5.1, 105 + 20, 243.4},    {160, 1, 5.25, 18 + 20, 44.5},
        {160, 40, 5.25, 18 + 20, 249.25},  {160, 41, 5.25, 62 + 20, 44.5},
        {160, 80, 5.25, 62 + 20, 249.25},  {160, 81, 5.25, 106 + 20, 44.5},
        {160, 120, 5.25, 106 + 20, 249.25}, {160, 121, 5.25, 150 + 20, 44.5},
        {160, 160, 5.1, 150 + 20, 243.4},
    };
    for (const Case& c : cases) {
        const auto texts = printRow(c.rowsPerPage, c.row, c.pitch);
        const Mark* call = findText(texts, QStringLiteral("JA1ABC"));
        ASSERT_NE(call, nullptr) << c.rowsPerPage << " row " << c.row;
        EXPECT_NEAR(call->x, c.callsignX, 1e-4) << c.rowsPerPage << " row " << c.row;
        EXPECT_NEAR(call->y, c.top, 1e-4) << c.rowsPerPage << " row " << c.row << " pitch " << c.pitch;
        // Every text of the row, not only the callsign, must share the row's y.
        for (const Mark& m : texts)
            EXPECT_NEAR(m.y, c.top, 1e-4) << "every column on the row's line: " << m.text.toStdString();
    }
}

// In format 40 each column starts at 18 plus its offset40, and in format 80 at 18 plus its
// offset80. The remarks column shows the Qth after a space because Qth is the checked remark item.
TEST(RowFormat, ColumnsOfListA)
{
    RemarkItems qth;
    qth.Qth = true;
    struct Column {
        const char* text;
        double offset40;
        double offset80;
    };
    const Column columns[] = {
        {"JA1ABC", 28, 20}, {"100110", 2, 2}, {"11 Dec.'22", 58, 44}, {" 東京都", 125, 65},
    };
    for (int rows : {40, 80}) {
        const auto texts = printRow(rows, 1, 5.25, qth);
        for (const Column& c : columns) {
            const Mark* m = findText(texts, QString::fromUtf8(c.text));
            ASSERT_NE(m, nullptr) << rows << " " << c.text;
            EXPECT_DOUBLE_EQ(m->x, 18 + (rows == 40 ? c.offset40 : c.offset80)) << rows << " " << c.text;
            EXPECT_EQ(m->size, 10);
        }
        // Band and mode are row columns in the 40-station format only.
        EXPECT_EQ(findText(texts, QStringLiteral("CW")) != nullptr, rows == 40);
    }
    // With no remark item checked, the mode still prints in format 40, 107 past the block edge.
    const auto texts40 = printRow(40, 1);
    EXPECT_DOUBLE_EQ(findText(texts40, QStringLiteral("CW"))->x, 18 + 107);
}

// The band is right-aligned. Its left x plus its measured width must equal the block edge 18, plus
// the horizontal correction −0.5, plus 95, whether the band has one character or four.
TEST(RowFormat, BandEndsAtOffset95WhateverItsWidth)
{
    for (const char* band : {"1.9", "430", "7", "1200"}) {
        RecordingPrinter printer;
        printer.FontName = QStringLiteral("ＭＳ 明朝");
        printer.FontSize = 10;
        Record r = sampleRecord();
        r[WorkField::Band] = QString::fromLatin1(band);
        PrintRow(printer, placement(40, 5.25, 0, -0.5), 7, r, {});
        const auto texts = printer.texts();
        const Mark* m = findText(texts, r[WorkField::Band]);
        ASSERT_NE(m, nullptr) << band;
        EXPECT_NEAR(m->x + printer.TextWidth(r[WorkField::Band]), 18 - 0.5 + 95, 1e-9) << band;
    }
}

// Each remark item yields its field's value with one leading space, and no item yields an empty
// string.
TEST(RowFormat, RemarksTextFollowsTheCheckedItem)
{
    const Record r = sampleRecord();
    struct Case {
        bool RemarkItems::*item;
        const char* text;
    } cases[] = {
        {&RemarkItems::Band, " 7"},      {&RemarkItems::Mode, " CW"},      {&RemarkItems::Qth, " 東京都"},
        {&RemarkItems::Qra, " Taro"},    {&RemarkItems::Rmk1, " R1"},      {&RemarkItems::Rmk2, " R2"},
        {&RemarkItems::GL, " PM95TQ"},   {&RemarkItems::Jcc, " 100110"},   {&RemarkItems::contactNumber, " 0012"},
    };
    EXPECT_EQ(RemarksText(r, {}), QString());
    for (const Case& c : cases) {
        RemarkItems items;
        // Sets only the member this case points at, so each case checks one item on an otherwise
        // untouched RemarkItems.
        items.*c.item = true;
        EXPECT_EQ(RemarksText(r, items), QString::fromUtf8(c.text));
    }
    // Items ticked during a run come in the column's own order.
    RemarkItems two;
    two.contactNumber = true;
    two.Band = true;
    EXPECT_EQ(RemarksText(r, two), QStringLiteral(" 7 0012"));
}

// Row 45 of the 160 format is the fifth row of the second block, whose edge is 62, so its y is
// 44.5 + 4 × 5.25 = 65.5. Without Jcc or GL the row holds the callsign alone. Either item prints
// in the number cell 2 past the edge, and the date and mode never appear.
TEST(RowFormat, ListBNumberCell)
{
    RemarkItems none, jcc, gl, both;
    jcc.Jcc = true;
    gl.GL = true;
    both.Jcc = both.GL = true;

    auto noDateNoRemarks = [](const std::vector<Mark>& texts) {
        return !findText(texts, QStringLiteral("11 Dec.'22")) && !findText(texts, QStringLiteral("CW"));
    };

    const auto plain = printRow(160, 45, 5.25, none);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, QStringLiteral("JA1ABC"));

    const auto withJcc = printRow(160, 45, 5.25, jcc);
    ASSERT_NE(findText(withJcc, QStringLiteral("100110")), nullptr);
    EXPECT_DOUBLE_EQ(findText(withJcc, QStringLiteral("100110"))->x, 62 + 2);
    EXPECT_TRUE(noDateNoRemarks(withJcc));

    const auto withGl = printRow(160, 45, 5.25, gl);
    ASSERT_NE(findText(withGl, QStringLiteral("PM95TQ")), nullptr);
    EXPECT_DOUBLE_EQ(findText(withGl, QStringLiteral("PM95TQ"))->x, 62 + 2);
    EXPECT_NEAR(findText(withGl, QStringLiteral("PM95TQ"))->y, 44.5 + 4 * 5.25, 1e-9);

    // Both: one entry in the number cell of the row, never at the page's edge.
    RecordingPrinter printer;
    printer.FontName = QStringLiteral("ＭＳ 明朝");
    printer.FontSize = 10;
    Record r = sampleRecord();
    // With both items the two values are joined by a space into one text. It is shifted by the
    // corrections 0.3 and 0.7 and set below ten points so that it ends by 62 + 18.
    PrintRow(printer, placement(160, 5.25, 0.7, 0.3), 45, r, both);
    const auto texts = printer.texts();
    const Mark* pair = findText(texts, QStringLiteral("100110 PM95TQ"));
    ASSERT_NE(pair, nullptr);
    EXPECT_DOUBLE_EQ(pair->x, 62 + 2 + 0.3);
    EXPECT_LT(pair->size, 10) << "set smaller to fit";
    EXPECT_GE(pair->y, 44.5 + 4 * 5.25 + 0.7);
    EXPECT_LT(pair->y, 44.5 + 4 * 5.25 + 0.7 + 1.0);
    // Measures the joined text in the font and size it was drawn with, to check where it ends.
    RecordingPrinter measure;
    measure.FontName = pair->font;
    measure.FontSize = pair->size;
    EXPECT_LE(62 + 2 + measure.TextWidth(pair->text), 62 + 18) << "stays left of the callsign column";
    EXPECT_EQ(printer.FontSize, 10) << "the row's size is back for the next row";
    // No text may start at x 1 or less.
    for (const Mark& m : printer.texts())
        EXPECT_GT(m.x, 1.0) << m.text.toStdString();
}

// The callsign, page number and page count keep fixed spots in every format and at both pitches.
// The six-point footer sits at y 260 for pitch 5.25 and 254 for 5.1. The 40 format has just these
// four texts; 80 and 160 add the band with " MHz" at x 105 and the mode at x 160, both at twelve
// points.
TEST(RowFormat, PageHeaderPerFormat)
{
    struct Expected {
        const char* text;
        double x, y, size;
    };
    auto header = [](int rows, double pitch, const QString& band) {
        RecordingPrinter printer;
        printer.FontName = QStringLiteral("ＭＳ 明朝");
        // The page number 3 and the count 12 come back with a leading space, as " 3" and " 12".
        PageTexts page{QStringLiteral("ＪＡ１ＸＹＺ"), band, QStringLiteral("CW"), 3, 12};
        PrintPageHeader(printer, placement(rows, pitch), page);
        return printer.texts();
    };
    const Expected always[] = {
        {"ＪＡ１ＸＹＺ", 45, 22, 12}, {" 3", 163, 11, 10}, {" 12", 180, 11, 10},
    };
    for (int rows : {40, 80, 160}) {
        for (double pitch : {5.25, 5.1}) {
            const auto texts = header(rows, pitch, QStringLiteral("7"));
            for (const Expected& e : always) {
                const Mark* m = findText(texts, QString::fromUtf8(e.text));
                ASSERT_NE(m, nullptr) << rows << " " << e.text;
                EXPECT_DOUBLE_EQ(m->x, e.x);
                EXPECT_DOUBLE_EQ(m->y, e.y);
                EXPECT_EQ(m->size, e.size);
            }
            const Mark* footer = findText(texts, QStringLiteral("Printed by VIZER"));
            ASSERT_NE(footer, nullptr);
            EXPECT_DOUBLE_EQ(footer->x, 175);
            EXPECT_NEAR(footer->y, pitch == 5.25 ? 260 : 254, 1e-4);
            EXPECT_EQ(footer->size, 6);

            const Mark* band = findText(texts, QStringLiteral("7 MHz"));
            const Mark* mode = findText(texts, QStringLiteral("CW"));
            if (rows == 40) {
                EXPECT_EQ(band, nullptr);
                EXPECT_EQ(mode, nullptr);
                EXPECT_EQ(texts.size(), 4u);
            } else {
                ASSERT_NE(band, nullptr);
                ASSERT_NE(mode, nullptr);
                EXPECT_DOUBLE_EQ(band->x, 105);
                EXPECT_DOUBLE_EQ(band->y, 22);
                EXPECT_EQ(band->size, 12);
                EXPECT_DOUBLE_EQ(mode->x, 160);
                EXPECT_EQ(mode->size, 12);
            }
        }
    }
    // Every band: no band text, the mode still.
    const auto all = header(80, 5.25, QString());
    // An empty band must not leave a bare " MHz".
    EXPECT_EQ(findText(all, QStringLiteral(" MHz")), nullptr);
    EXPECT_NE(findText(all, QStringLiteral("CW")), nullptr);
}

// Prints a header and the first, middle and last rows twice, once without and once with
// corrections. Each mark must move by exactly h in x and v in y. Marks are compared by position in
// the list, so both runs must draw them in the same order.
TEST(RowFormat, CorrectionsMoveEveryText)
{
    RemarkItems rmk;
    rmk.Rmk1 = true;
    for (int rows : {40, 80, 160}) {
        auto marks = [&](double v, double h) {
            RecordingPrinter printer;
            printer.FontName = QStringLiteral("ＭＳ 明朝");
            const RowPlacement place = placement(rows, 5.25, v, h);
            PrintPageHeader(printer, place, PageTexts{QStringLiteral("JA1XYZ"), QStringLiteral("7"), QStringLiteral("CW"), 1, 2});
            for (int row : {1, rows / 2, rows}) {
                // Resets the size before each row, as printRow does, since the header texts use 12
                // and 6 points.
                printer.FontSize = 10;
                Record r = sampleRecord();
                RemarkItems items = rmk;
                // Jcc is ticked in the 160 format so that the number cell is moved and checked
                // too.
                items.Jcc = rows == 160;
                PrintRow(printer, place, row, r, items);
            }
            return printer.texts();
        };
        const auto plain = marks(0, 0);
        const auto moved = marks(1.5, -0.5);
        ASSERT_EQ(plain.size(), moved.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            EXPECT_NEAR(moved[i].x - plain[i].x, -0.5, 1e-9) << rows << " " << plain[i].text.toStdString();
            EXPECT_NEAR(moved[i].y - plain[i].y, 1.5, 1e-9) << rows << " " << plain[i].text.toStdString();
        }
    }
}

// PageBoxValue ignores blanks anywhere ("1 2" gives 12, "- 7" gives −7). It takes an optional sign
// and at most one decimal point, stops at the first other character, and gives 0 when no digit
// leads; a full-width ３ counts as another character.
TEST(RowFormat, PageBoxValueReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"3", 3},      {" 3 ", 3},     {"1 2", 12},   {"2abc", 2},  {"abc", 0},    {"", 0},
        {"  ", 0},     {"-1", -1},     {"+4", 4},     {"2.5", 2.5}, {"1.2.3", 1.2}, {".5", 0.5},
        {"- 7", -7},   {"12ページ", 12}, {"３", 0},    {"-", 0},     {"0", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PageBoxValue(QString::fromUtf8(c.text)), c.value) << c.text;
}
