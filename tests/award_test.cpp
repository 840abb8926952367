#include "award/AwardReference.h"
#include "support/QtGtest.h"

#include <gtest/gtest.h>


namespace {

// The fields a selection looks at; the rest of the record stays empty.
struct Qso {
    QString call = QStringLiteral("JA1ABC");
    QString county;
    QString state;
    QString band = QStringLiteral("7");
    QString mode = QStringLiteral("CW");
    QString date = QStringLiteral("20230101");
    QString time = QStringLiteral("1200");
    int dxcc = 339;
    bool confirmed = true;
};

Contact make(const Qso& q)
{
    Contact c;
    c.record[WorkField::Jcc] = q.county;
    c.record[WorkField::Band] = q.band;
    c.record[WorkField::Mode] = q.mode;
    c.record[WorkField::Date] = q.date;
    c.record[WorkField::Callsign] = q.call;
    c.timeOn = q.time;
    c.county = q.county;
    c.state = q.state;
    c.dxcc = q.dxcc;
    c.confirmed = q.confirmed;
    return c;
}

} // namespace

// ---- references -------------------------------------------------------------

struct ReferenceCase {
    Award award;
    const char16_t* field; // CNTY, or STATE for WAJA
    const char16_t* reference; // nullptr: does not count
    bool zeroRestored = false;
};

void PrintTo(const ReferenceCase& c, std::ostream* os)
{
    *os << AwardName(c.award).toStdString() << " '" << QString::fromUtf16(c.field).toStdString() << "'";
}

class AwardReferenceRules : public testing::TestWithParam<ReferenceCase> {};

TEST_P(AwardReferenceRules, FieldGivesReference)
{
    const ReferenceCase& c = GetParam();
    Contact contact;
    (c.award == Award::Waja ? contact.state : contact.county) = QString::fromUtf16(c.field);
    bool restored = !c.zeroRestored;
    const QString ref = ContactReference(c.award, contact, &restored);
    if (c.reference) {
        EXPECT_EQ(ref, QString::fromUtf16(c.reference));
    } else {
        EXPECT_TRUE(ref.isNull()) << ref.toStdString();
    }
    EXPECT_EQ(restored, c.zeroRestored);
}

INSTANTIATE_TEST_SUITE_P(AwardJcc, AwardReferenceRules, testing::Values(
    ReferenceCase{Award::Jcc, u"1002", u"1002"},
    ReferenceCase{Award::Jcc, u" 1002 ", u"1002"},
    ReferenceCase{Award::Jcc, u"１００２", u"1002"},          // full-width digits
    ReferenceCase{Award::Jcc, u"100101", u"100101"},          // Tokyo's first ward
    ReferenceCase{Award::Jcc, u"100123", u"100123"},          // and its last
    ReferenceCase{Award::Jcc, u"100124", u"1001"},
    ReferenceCase{Award::Jcc, u"010101", u"0101"},            // a ward of Sapporo counts for Sapporo
    ReferenceCase{Award::Jcc, u"270128", u"2701"},
    ReferenceCase{Award::Jcc, u"602", u"0602", true},
    ReferenceCase{Award::Jcc, u"01001", nullptr},             // a gun number
    ReferenceCase{Award::Jcc, u"10021", nullptr},
    ReferenceCase{Award::Jcc, u"1002A", nullptr},
    ReferenceCase{Award::Jcc, u"12", nullptr},
    ReferenceCase{Award::Jcc, u"1234567", nullptr},
    ReferenceCase{Award::Jcc, u"", nullptr}));

INSTANTIATE_TEST_SUITE_P(AwardJcg, AwardReferenceRules, testing::Values(
    ReferenceCase{Award::Jcg, u"01001", u"01001"},
    ReferenceCase{Award::Jcg, u"01001A", u"01001"},           // town letter dropped
    ReferenceCase{Award::Jcg, u"01001b", u"01001"},
    ReferenceCase{Award::Jcg, u"1002", nullptr},
    ReferenceCase{Award::Jcg, u"100101", nullptr},
    ReferenceCase{Award::Jcg, u"01001AB", nullptr},
    ReferenceCase{Award::Jcg, u"0100A", nullptr},
    ReferenceCase{Award::Jcg, u"", nullptr}));

INSTANTIATE_TEST_SUITE_P(AwardWaja, AwardReferenceRules, testing::Values(
    ReferenceCase{Award::Waja, u"01", u"01"},
    ReferenceCase{Award::Waja, u"47", u"47"},
    ReferenceCase{Award::Waja, u" 13", u"13"},
    ReferenceCase{Award::Waja, u"1", u"01"},
    ReferenceCase{Award::Waja, u"9", u"09"},
    ReferenceCase{Award::Waja, u"0", nullptr},
    ReferenceCase{Award::Waja, u"00", nullptr},
    ReferenceCase{Award::Waja, u"48", nullptr},
    ReferenceCase{Award::Waja, u"013", nullptr},
    ReferenceCase{Award::Waja, u"TK", nullptr},
    ReferenceCase{Award::Waja, u"", nullptr}));

INSTANTIATE_TEST_SUITE_P(AwardAll, AwardReferenceRules, testing::Values(
    ReferenceCase{Award::All, u"1002", nullptr}));

struct StationCase {
    const char* call;
    int dxcc;
    bool japanese;
};

class AwardJapaneseStation : public testing::TestWithParam<StationCase> {};

TEST_P(AwardJapaneseStation, DxccOrCallsignDecides)
{
    const StationCase& c = GetParam();
    Contact contact = make({.call = QString::fromLatin1(c.call), .dxcc = c.dxcc});
    EXPECT_EQ(IsJapaneseStation(contact), c.japanese) << c.call << " dxcc " << c.dxcc;
}

INSTANTIATE_TEST_SUITE_P(AwardCalls, AwardJapaneseStation, testing::Values(
    StationCase{"W1AW", 339, true},          // the DXCC entity decides when known
    StationCase{"JA1ABC", 291, false},
    StationCase{"JA1ABC", -1, true},
    StationCase{"js3xyz", -1, true},
    StationCase{"JT1ABC", -1, false},        // Mongolia
    StationCase{"7K1ABC", -1, true},
    StationCase{"7N4ABC", -1, true},
    StationCase{"7O1ABC", -1, false},
    StationCase{"8J1RL", -1, true},
    StationCase{"8P6AB", -1, false},
    StationCase{"JA1ABC/1", -1, true},       // call area
    StationCase{"JA1ABC/P", -1, true},
    StationCase{"JA1ABC/QRP", -1, true},
    StationCase{"KH0/JA1ABC", -1, false},    // operating from the Marianas
    StationCase{"JA1ABC/KH0", -1, false},
    StationCase{"JA1ABC/JD1", -1, true},
    StationCase{"JA1/W1AW", -1, true},
    StationCase{"W1AW", -1, false},
    StationCase{"", -1, false},
    StationCase{"/", -1, false}));

TEST(AwardNames, ParseAndFormat)
{
    const struct {
        const char16_t* text;
        std::optional<Award> award;
    } cases[] = {
        {u"all", Award::All}, {u"JCC", Award::Jcc}, {u"Jcg", Award::Jcg}, {u"waja", Award::Waja},
        {u"全交信", Award::All}, {u" WAJA ", Award::Waja}, {u"jca", std::nullopt}, {u"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAward(QString::fromUtf16(c.text)), c.award) << QString::fromUtf16(c.text).toStdString();
    for (Award a : {Award::All, Award::Jcc, Award::Jcg, Award::Waja}) {
        EXPECT_EQ(ParseAward(AwardName(a)), a);
        EXPECT_EQ(ParseAward(AwardCaption(a)), a);
    }
    EXPECT_EQ(AwardCaption(Award::All), QStringLiteral("全交信"));
    EXPECT_EQ(AwardName(Award::Jcg), QStringLiteral("jcg"));
}
