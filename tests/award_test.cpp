#include "award/AwardReference.h"
#include "award/AwardSelection.h"
#include "award/ReferenceList.h"
#include "support/QtGtest.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <random>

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
    c.setTimeOn(q.time);
    c.county = q.county;
    c.state = q.state;
    c.dxcc = q.dxcc;
    c.confirmed = q.confirmed;
    return c;
}

ContactList logOf(std::initializer_list<Qso> qsos)
{
    ContactList list;
    for (const Qso& q : qsos)
        list.push_back(make(q));
    return list;
}

std::vector<int> indexes(const Selection& s)
{
    std::vector<int> out;
    for (const Pick& p : s.picks)
        out.push_back(p.index);
    return out;
}

QStringList references(const Selection& s)
{
    QStringList out;
    for (const Pick& p : s.picks)
        out << p.reference;
    return out;
}

Selection select(const ContactList& log, Award award, bool unconfirmed = false, const QString& band = QString())
{
    return SelectContacts(log, {award, unconfirmed, band});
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

// ---- selection --------------------------------------------------------------

TEST(AwardSelection, AllListsEveryContactInLogOrder)
{
    const ContactList log = logOf({
        {.county = QStringLiteral("1002"), .date = QStringLiteral("20230105")},
        {.call = QStringLiteral("W1AW"), .county = QStringLiteral("602"), .dxcc = 291, .confirmed = false},
        {.county = QStringLiteral("1002"), .band = QStringLiteral("14"), .date = QStringLiteral("20220101")},
        {.county = QStringLiteral("1002"), .date = QStringLiteral("20220101")},
    });
    const Selection all = select(log, Award::All);
    EXPECT_EQ(indexes(all), (std::vector<int>{0, 1, 2, 3}));
    for (const Pick& p : all.picks)
        EXPECT_TRUE(p.reference.isNull());
    EXPECT_EQ(all.zerosRestored, 0);
    EXPECT_EQ(ListedRecord(log, all.picks[1])[WorkField::Jcc], QStringLiteral("602")); // CNTY as written

    EXPECT_EQ(indexes(select(log, Award::All, false, QStringLiteral("7"))), (std::vector<int>{0, 1, 3}));
}

TEST(AwardSelection, OnlyConfirmedContactsWithJapaneseStationsCount)
{
    const ContactList log = logOf({
        {.county = QStringLiteral("1002"), .date = QStringLiteral("20200101"), .confirmed = false},
        {.county = QStringLiteral("1002"), .date = QStringLiteral("20210101")},
        {.county = QStringLiteral("1201"), .confirmed = false},
        {.call = QStringLiteral("KH0/JA1ABC"), .county = QStringLiteral("1301"), .dxcc = -1},
        {.county = QStringLiteral("1401"), .dxcc = 291},
    });
    const Selection confirmed = select(log, Award::Jcc);
    EXPECT_EQ(indexes(confirmed), (std::vector<int>{1}));
    EXPECT_EQ(references(confirmed), QStringList{QStringLiteral("1002")});

    const Selection any = select(log, Award::Jcc, true);
    EXPECT_EQ(indexes(any), (std::vector<int>{0, 2}));
    EXPECT_EQ(references(any), (QStringList{QStringLiteral("1002"), QStringLiteral("1201")}));
}

TEST(AwardSelection, EarliestContactOfEachReference)
{
    const ContactList log = logOf({
        // 1002: the date decides over the log's order
        {.county = QStringLiteral("1002"), .date = QStringLiteral("20230102"), .time = QStringLiteral("0000")},
        {.county = QStringLiteral("1002"), .date = QStringLiteral("20230101"), .time = QStringLiteral("2359")},
        // 1101: same day, the time decides; "0930" is 09:30:00, before 09:30:15
        {.county = QStringLiteral("1101"), .time = QStringLiteral("093015")},
        {.county = QStringLiteral("1101"), .time = QStringLiteral("0930")},
        {.county = QStringLiteral("1101"), .time = QStringLiteral("1000")},
        // 1201: same date and time ("1200" = "120000"): the first in the log
        {.county = QStringLiteral("1201"), .time = QStringLiteral("120000")},
        {.county = QStringLiteral("1201"), .time = QStringLiteral("1200")},
        // 1302: a missing date or time cannot be the earliest; odd dates compare as text
        {.county = QStringLiteral("1302"), .date = QString(), .time = QStringLiteral("0000")},
        {.county = QStringLiteral("1302"), .time = QString()},
        {.county = QStringLiteral("1302"), .date = QStringLiteral("20230101"), .time = QStringLiteral("2300")},
        {.county = QStringLiteral("1401"), .date = QStringLiteral("20230101")},
        {.county = QStringLiteral("1401"), .date = QStringLiteral("2023-01-01")},
    });
    const Selection s = select(log, Award::Jcc);
    EXPECT_EQ(references(s), (QStringList{QStringLiteral("1002"), QStringLiteral("1101"), QStringLiteral("1201"),
                                          QStringLiteral("1302"), QStringLiteral("1401")}));
    EXPECT_EQ(indexes(s), (std::vector<int>{1, 3, 5, 9, 11}));
}

TEST(AwardSelection, ListedInTheLeaguesOrderAndZerosRestoredCounted)
{
    const ContactList log = logOf({
        {.county = QStringLiteral("1002")},
        {.county = QStringLiteral("100123")},
        {.county = QStringLiteral("602")},
        {.county = QStringLiteral("100101")},
        {.county = QStringLiteral("010103")},
        {.county = QStringLiteral("602"), .date = QStringLiteral("20240101")},
        {.county = QStringLiteral("602"), .confirmed = false}, // not a candidate
        {.county = QStringLiteral("01001")},                   // JCG, not JCC
    });
    const Selection s = select(log, Award::Jcc);
    EXPECT_EQ(references(s), (QStringList{QStringLiteral("0101"), QStringLiteral("0602"), QStringLiteral("100101"),
                                          QStringLiteral("100123"), QStringLiteral("1002")}));
    EXPECT_EQ(s.zerosRestored, 2);

    const Selection jcg = select(log, Award::Jcg);
    EXPECT_EQ(references(jcg), QStringList{QStringLiteral("01001")});
    EXPECT_EQ(jcg.zerosRestored, 0);
}

TEST(AwardSelection, BandNarrowsBeforeTheSelection)
{
    const ContactList log = logOf({
        {.county = QStringLiteral("1002"), .band = QStringLiteral("14"), .date = QStringLiteral("20200101")},
        {.county = QStringLiteral("1002"), .band = QStringLiteral("7"), .date = QStringLiteral("20230101")},
        {.county = QStringLiteral("1201"), .band = QStringLiteral("144")},
        {.county = QStringLiteral("1302"), .band = QStringLiteral("2m")},
    });
    EXPECT_EQ(indexes(select(log, Award::Jcc)), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(indexes(select(log, Award::Jcc, false, QStringLiteral("7"))), (std::vector<int>{1}));
    EXPECT_EQ(indexes(select(log, Award::Jcc, false, QStringLiteral("14"))), (std::vector<int>{0}));
    EXPECT_TRUE(select(log, Award::Jcc, false, QStringLiteral("2M")).picks.empty()); // exact match
    EXPECT_TRUE(select(log, Award::Jcc, false, QStringLiteral("21")).picks.empty());
}

TEST(AwardSelection, ListedRecordCarriesTheReference)
{
    const ContactList log = logOf({
        {.call = QStringLiteral("JA1XYZ"), .county = QStringLiteral("602"), .state = QStringLiteral("8")},
        {.call = QStringLiteral("JA1QQQ"), .county = QStringLiteral("01001A"), .state = QStringLiteral("01")},
    });
    const struct {
        Award award;
        int index;
        const char* slot4;
    } cases[] = {
        {Award::Jcc, 0, "0602"}, {Award::Jcg, 1, "01001"}, {Award::Waja, 0, "08"}, {Award::All, 1, "01001A"},
    };
    for (const auto& c : cases) {
        const Selection s = select(log, c.award);
        const auto pick = std::find_if(s.picks.begin(), s.picks.end(), [&](const Pick& p) { return p.index == c.index; });
        ASSERT_NE(pick, s.picks.end()) << AwardName(c.award).toStdString();
        Record expected = log[size_t(c.index)].record;
        expected[WorkField::Jcc] = QString::fromLatin1(c.slot4);
        EXPECT_EQ(ListedRecord(log, *pick), expected) << AwardName(c.award).toStdString();
    }
}

// ---- band table -------------------------------------------------------------

TEST(AwardScan, CountsWhatEachBandWouldList)
{
    const ContactList log = logOf({
        {.county = QStringLiteral("1002"), .band = QStringLiteral("7")},
        {.county = QStringLiteral("1002"), .band = QStringLiteral("14"), .mode = QStringLiteral("SSB")},
        {.county = QStringLiteral("1002"), .band = QStringLiteral("7"), .date = QStringLiteral("20240101")},
        {.county = QStringLiteral("1201"), .band = QStringLiteral("7"), .confirmed = false},
        {.county = QStringLiteral("1301"), .band = QStringLiteral("21"), .dxcc = 291}, // nothing listed on 21
        {.county = QStringLiteral("1401"), .band = QString()},                        // ALL only
    });
    const WorkFileScan s = ScanSelection(log, Award::Jcc, false);
    EXPECT_EQ(s.bandNames[0], QStringLiteral("ALL"));
    EXPECT_EQ(s.bandNames[1], QStringLiteral("7"));
    EXPECT_EQ(s.bandNames[2], QStringLiteral("14"));
    EXPECT_EQ(s.bandNames[3], QStringLiteral("21"));
    EXPECT_EQ(s.lastBandSlot, 3);
    EXPECT_EQ(s.bandCounts[0], 2); // 1002 and 1401
    EXPECT_EQ(s.bandCounts[1], 1);
    EXPECT_EQ(s.bandCounts[2], 1);
    EXPECT_EQ(s.bandCounts[3], 0);
    EXPECT_TRUE(s.commonBand.isEmpty()); // 7 and no band
    EXPECT_EQ(s.commonMode, QStringLiteral("CW"));
    EXPECT_EQ(s.bandsNotListed, 0);

    const WorkFileScan any = ScanSelection(log, Award::Jcc, true);
    EXPECT_EQ(any.bandCounts[0], 3);
    EXPECT_EQ(any.bandCounts[1], 2);

    const WorkFileScan all = ScanSelection(log, Award::All, false);
    EXPECT_EQ(all.bandCounts[0], 6);
    EXPECT_EQ(all.bandCounts[1], 3);
    EXPECT_EQ(all.bandCounts[3], 1);
    EXPECT_TRUE(all.commonMode.isEmpty());
}

TEST(AwardScan, NonWhenNothingIsListedAndCommonValuesOtherwise)
{
    const ContactList none = logOf({{.county = QStringLiteral("1002"), .confirmed = false}});
    for (Award a : {Award::Jcc, Award::Jcg, Award::Waja}) {
        const WorkFileScan s = ScanSelection(none, a, false);
        EXPECT_EQ(s.bandCounts[0], 0);
        EXPECT_EQ(s.commonBand, QStringLiteral("NON"));
        EXPECT_EQ(s.commonMode, QStringLiteral("NON"));
    }
    const WorkFileScan empty = ScanSelection({}, Award::All, false);
    EXPECT_EQ(empty.commonBand, QStringLiteral("NON"));
    EXPECT_EQ(empty.lastBandSlot, 1);

    // Only what is listed decides: the 14 MHz SSB contact is not the earliest.
    const ContactList log = logOf({
        {.county = QStringLiteral("1002"), .band = QStringLiteral("14"), .mode = QStringLiteral("SSB"),
         .date = QStringLiteral("20240101")},
        {.county = QStringLiteral("1002")},
    });
    const WorkFileScan s = ScanSelection(log, Award::Jcc, false);
    EXPECT_EQ(s.commonBand, QStringLiteral("7"));
    EXPECT_EQ(s.commonMode, QStringLiteral("CW"));
}

TEST(AwardScan, BandsPastTheTwentiethCountForAllOnly)
{
    // A current city of the League's list on each band.
    ContactList log;
    for (const ReferenceList::Entry& e : ReferenceList::BuiltIn().entries()) {
        if (e.kind != ReferenceKind::City || e.deleted())
            continue;
        const int b = int(log.size()) + 1;
        log.push_back(make({.county = ReferenceList::BuiltIn().number(e), .band = QString::number(b)}));
        if (b == kBandSlots + 2)
            break;
    }
    const WorkFileScan s = ScanSelection(log, Award::Jcc, false);
    EXPECT_EQ(s.lastBandSlot, kBandSlots);
    EXPECT_EQ(s.bandNames[kBandSlots], QString::number(kBandSlots));
    EXPECT_EQ(s.bandsNotListed, 2);
    EXPECT_EQ(s.bandCounts[0], kBandSlots + 2);
}

// Each band's count is what SelectContacts lists for that band, on a mixed log.
TEST(AwardScan, AgreesWithTheSelectionOnEveryBand)
{
    std::mt19937 rng(7);
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char* bands[] = {"7", "14", "21", "430", ""};
    const char* counties[] = {"1002", "100105", "602", "010101", "01001", "01001A", "13003", "4711", "x"};
    ContactList log;
    for (int i = 0; i < 2000; ++i) {
        log.push_back(make({
            .call = num(0, 9) ? QStringLiteral("JA1ABC") : QStringLiteral("W1AW"),
            .county = QString::fromLatin1(counties[num(0, 8)]),
            .state = QString::number(num(0, 50)),
            .band = QString::fromLatin1(bands[num(0, 4)]),
            .date = QStringLiteral("2023%1").arg(num(101, 130)),
            .time = QStringLiteral("%1").arg(num(0, 2359), 4, 10, QLatin1Char('0')),
            .dxcc = num(0, 3) ? -1 : 339,
            .confirmed = num(0, 2) != 0,
        }));
    }
    for (Award a : {Award::All, Award::Jcc, Award::Jcg, Award::Waja}) {
        for (bool unconfirmed : {false, true}) {
            const WorkFileScan s = ScanSelection(log, a, unconfirmed);
            EXPECT_EQ(s.lastBandSlot, 4);
            for (int k = 0; k <= s.lastBandSlot; ++k) {
                const QString band = k ? s.bandNames[size_t(k)] : QString();
                EXPECT_EQ(s.bandCounts[size_t(k)], int(select(log, a, unconfirmed, band).picks.size()))
                    << AwardName(a).toStdString() << " band " << band.toStdString();
            }
        }
    }
}
