// AJD, AJA, the yearly AJA, WACA and WAGA, the rules every League award
// keeps, and the endorsements.

#include "award/ApplicationHistory.h"
#include "award/AwardList.h"
#include "award/AwardSelection.h"
#include "award/ProgressSummary.h"
#include "award/ReferenceCheck.h"
#include "award/ReferenceList.h"
#include "logread/LogReader.h"
#include "support/QtGtest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Tests how SelectContacts decides, for each League award, which logged contacts count and for
// which reference, and what reason it reports for a contact it turns down. It also covers how
// endorsements narrow the log before the choice, how SummarizeProgress counts progress, classes
// and seasons, and how ApplicationHistory keeps past applications apart. Logged holds one
// contact's test values, with defaults for a confirmed 7 MHz CW contact on 2023-01-01 at 12:00
// UTC. contactOf turns a Logged into a Contact, and optionsFor builds selection options against
// the built-in reference list. The parameterised LeagueRules suite sends one contact at a time
// through SelectContacts and checks its single pick and note.
struct Logged {
    // The city, gun or ward number; an empty string means the contact has none.
    const char16_t* county = u"";
    // The two-digit prefecture code, as 10 in the WAJA and AJD cases.
    const char16_t* state = u"";
    // The date as YYYYMMDD and the time as HHMM, read as UTC unless offset says otherwise.
    const char* date = "20230101";
    const char* time = "1200";
    // 540 is nine hours, so 00:00 on 1952-07-29 with offset 540 is 15:00 UTC on the 28th.
    int offset = 0; // minutes east of UTC
    const char* call = "JA1ABC";
    // -1 stands for no DXCC entity, as in the foreign call without DXCC.
    int dxcc = 339;
    // The band in MHz as the log writes it, such as 7, 14 or 3.5.
    const char* band = "7";
    bool confirmed = true;
    const char* mode = "CW";
    const char* submode = "";
    // Transmit power in watts; -1 means no TX_PWR, which is also what ReadAdi gives for a value
    // that is not a number.
    float power = -1;
    // The propagation mode; SAT and sat both count as satellite in the endorsement cases.
    const char* prop = "";
};

// Fills both the typed fields and the raw record. The county is copied into the Jcc field, and the
// Mode field takes the submode when one is set, so an MFSK contact with FT4 is listed as FT4, the
// same as ReadAdi does.
Contact contactOf(const Logged& l)
{
    Contact c;
    c.county = QString::fromUtf16(l.county);
    c.state = QString::fromUtf16(l.state);
    c.record[WorkField::Jcc] = c.county;
    c.record[WorkField::Band] = QString::fromLatin1(l.band);
    c.record[WorkField::Date] = QString::fromLatin1(l.date);
    c.record[WorkField::Callsign] = QString::fromLatin1(l.call);
    c.setMode(QString::fromLatin1(l.mode));
    c.setSubmode(QString::fromLatin1(l.submode));
    c.record[WorkField::Mode] = c.submode().isEmpty() ? c.mode() : c.submode();
    c.txPower = l.power;
    c.setPropMode(QString::fromLatin1(l.prop));
    c.setTimeOn(QString::fromLatin1(l.time));
    c.utcOffsetMinutes = l.offset;
    c.dxcc = l.dxcc;
    c.confirmed = l.confirmed;
    return c;
}

// A season of 0 means none is chosen, and with it the yearly AJA counts nothing.
SelectionOptions optionsFor(Award award, int season = 0)
{
    SelectionOptions o;
    o.award = award;
    o.references = &ReferenceList::BuiltIn();
    o.season = season;
    return o;
}

// The references of the picks, in the order SelectContacts returns them.
QStringList references(const Selection& s)
{
    QStringList refs;
    for (const Pick& p : s.picks)
        refs << p.reference;
    return refs;
}

} // namespace

// ---- the rules, one contact each --------------------------------------------

struct AwardCase {
    const char* what;
    Award award;
    Logged contact;
    const char* counts; // the reference it counts for; nullptr: it does not
    const char16_t* note = nullptr; // the reason reported, when one is
    // The yearly AJA season, named by its starting year; 0 for every other award.
    int season = 0;
};

// Lets gtest print a case by its what text instead of its raw bytes.
void PrintTo(const AwardCase& c, std::ostream* os) { *os << c.what; }

class LeagueRules : public testing::TestWithParam<AwardCase> {};

// Each case logs exactly one contact. A pick means the contact counted, and a note means it was
// turned down for that reason. A contact turned down silently, such as an unconfirmed AJA contact,
// gives neither.
TEST_P(LeagueRules, CountsOnTheJapanDate)
{
    const AwardCase& c = GetParam();
    const ContactList log{contactOf(c.contact)};
    const Selection s = SelectContacts(log, optionsFor(c.award, c.season));
    if (c.counts) {
        ASSERT_EQ(s.picks.size(), 1u);
        EXPECT_EQ(s.picks[0].reference, QString::fromLatin1(c.counts));
    } else {
        EXPECT_TRUE(s.picks.empty()) << s.picks[0].reference.toStdString();
    }
    if (c.note) {
        ASSERT_EQ(s.notes.size(), 1u);
        EXPECT_EQ(s.notes[0].reason, QString::fromUtf16(c.note));
        EXPECT_EQ(s.notes[0].callsign, QString::fromLatin1(c.contact.call));
    } else {
        EXPECT_TRUE(s.notes.empty()) << s.notes[0].reason.toStdString();
    }
}

// 1952-07-29 is the first day; 14:59 UTC on the 28th is 23:59 in Japan.
INSTANTIATE_TEST_SUITE_P(General, LeagueRules, testing::Values(
    AwardCase{"JCC, the day before the first day in Japan", Award::Jcc, {.county = u"1002", .date = "19520728", .time = "1459"}, nullptr, u"1952-07-29 より前の交信は数えません"},
    AwardCase{"JCC, the first day in Japan (15:00 UTC the day before)", Award::Jcc, {.county = u"1002", .date = "19520728", .time = "1500"}, "1002"},
    AwardCase{"WAJA, logged in Japan time on the first day", Award::Waja, {.state = u"10", .date = "19520729", .time = "0000", .offset = 540}, "10"},
    AwardCase{"AJD before the first day", Award::Ajd, {.date = "19500101"}, nullptr, u"1952-07-29 より前の交信は数えません"},
    AwardCase{"maritime mobile", Award::Jcc, {.county = u"1002", .call = "JA1ABC/MM"}, nullptr, u"海上移動 (/MM)・航空移動 (/AM) の局との交信は数えません"},
    AwardCase{"aeronautical mobile, lower case", Award::Ajd, {.call = "ja1abc/am"}, nullptr, u"海上移動 (/MM)・航空移動 (/AM) の局との交信は数えません"},
    AwardCase{"land mobile counts", Award::Jcc, {.county = u"1002", .call = "JA1ABC/M"}, "1002"}));

// The prefecture decides the area even against the call's digit: 01 with JA1AAA gives 8, and 10
// with JA8AAA gives 1. Without a prefecture, the city's leading digits decide (2501 is in 25, area
// 3), then a portable /digit suffix, then the call's own digit. A foreign call gives no area and
// no note.
INSTANTIATE_TEST_SUITE_P(Ajd, LeagueRules, testing::Values(
    AwardCase{"01 北海道 is area 8", Award::Ajd, {.state = u"01", .call = "JA1AAA"}, "8"},
    AwardCase{"02 青森県 is area 7", Award::Ajd, {.state = u"02"}, "7"},
    AwardCase{"07 福島県 is area 7", Award::Ajd, {.state = u"07"}, "7"},
    AwardCase{"08 新潟県 is area 0", Award::Ajd, {.state = u"08"}, "0"},
    AwardCase{"09 長野県 is area 0", Award::Ajd, {.state = u"09"}, "0"},
    AwardCase{"10 東京都 is area 1", Award::Ajd, {.state = u"10", .call = "JA8AAA"}, "1"},
    AwardCase{"17 山梨県 is area 1", Award::Ajd, {.state = u"17"}, "1"},
    AwardCase{"18 静岡県 is area 2", Award::Ajd, {.state = u"18"}, "2"},
    AwardCase{"21 三重県 is area 2", Award::Ajd, {.state = u"21"}, "2"},
    AwardCase{"22 京都府 is area 3", Award::Ajd, {.state = u"22"}, "3"},
    AwardCase{"27 兵庫県 is area 3", Award::Ajd, {.state = u"27"}, "3"},
    AwardCase{"28 富山県 is area 9", Award::Ajd, {.state = u"28"}, "9"},
    AwardCase{"30 石川県 is area 9", Award::Ajd, {.state = u"30"}, "9"},
    AwardCase{"31 岡山県 is area 4", Award::Ajd, {.state = u"31"}, "4"},
    AwardCase{"35 広島県 is area 4", Award::Ajd, {.state = u"35"}, "4"},
    AwardCase{"36 香川県 is area 5", Award::Ajd, {.state = u"36"}, "5"},
    AwardCase{"39 高知県 is area 5", Award::Ajd, {.state = u"39"}, "5"},
    AwardCase{"40 福岡県 is area 6", Award::Ajd, {.state = u"40"}, "6"},
    AwardCase{"47 沖縄県 is area 6", Award::Ajd, {.state = u"47"}, "6"},
    AwardCase{"the city's prefecture before the call", Award::Ajd, {.county = u"2501", .call = "JA1ABC"}, "3"},
    AwardCase{"a portable suffix without a reference", Award::Ajd, {.call = "JA1ABC/3"}, "3"},
    AwardCase{"portable in area 0", Award::Ajd, {.call = "JA1ABC/0"}, "0"},
    AwardCase{"the call's digit", Award::Ajd, {.call = "JH8XYZ"}, "8"},
    AwardCase{"a 7K call", Award::Ajd, {.call = "7K4ABC"}, "4"},
    AwardCase{"a foreign call has no area", Award::Ajd, {.call = "W1AW", .dxcc = 291}, nullptr},
    AwardCase{"a foreign call without DXCC has no area", Award::Ajd, {.call = "W1AW", .dxcc = -1}, nullptr}));

// 1101 (横浜) has had wards since 1956-09-01, 1110 (相模原) since 2010-04-01;
// 1001 is Tokyo's 23 wards, 270110 a ward deleted after 1980-11-30.
INSTANTIATE_TEST_SUITE_P(Aja, LeagueRules, testing::Values(
    AwardCase{"a ward counts as itself", Award::Aja, {.county = u"110101"}, "110101"},
    AwardCase{"a designated city without its ward", Award::Aja, {.county = u"1101"}, nullptr, u"政令指定都市の番号で区がないので AJA には数えません"},
    AwardCase{"the day before the city had wards", Award::Aja, {.county = u"1110", .date = "20100331", .time = "1459"}, "1110"},
    AwardCase{"the day the city had wards", Award::Aja, {.county = u"1110", .date = "20100331", .time = "1500"}, nullptr, u"政令指定都市の番号で区がないので AJA には数えません"},
    AwardCase{"Tokyo ward in 2009 counts as a ward", Award::Aja, {.county = u"100105", .date = "20090601"}, "100105"},
    AwardCase{"Tokyo's 1001 in 2009 names no ward", Award::Aja, {.county = u"1001", .date = "20090601"}, nullptr, u"政令指定都市の番号で区がないので AJA には数えません"},
    AwardCase{"a city", Award::Aja, {.county = u"1002"}, "1002"},
    AwardCase{"a town-coded gun", Award::Aja, {.county = u"01001A"}, "01001"},
    AwardCase{"a deleted ward the day after", Award::Aja, {.county = u"270110", .date = "19801130", .time = "1500"}, nullptr, u"1980-11-30 に消滅"},
    AwardCase{"a ward not on the list", Award::Aja, {.county = u"010199"}, nullptr, u"連盟のリストにありません"},
    AwardCase{"unconfirmed does not count", Award::Aja, {.county = u"1002", .confirmed = false}, nullptr}));

// The 2025 season: 2025-04-01 to 2026-03-31 in Japan; QSL cards not needed.
INSTANTIATE_TEST_SUITE_P(AjaYear, LeagueRules, testing::Values(
    AwardCase{"the day before the season", Award::AjaYear, {.county = u"1002", .date = "20250331", .time = "1459"}, nullptr, nullptr, 2025},
    AwardCase{"the season's first day (15:00 UTC the day before)", Award::AjaYear, {.county = u"1002", .date = "20250331", .time = "1500"}, "1002", nullptr, 2025},
    AwardCase{"the season's last day in Japan time", Award::AjaYear, {.county = u"1002", .date = "20260331", .time = "2359", .offset = 540}, "1002", nullptr, 2025},
    AwardCase{"the day after the season", Award::AjaYear, {.county = u"1002", .date = "20260331", .time = "1500"}, nullptr, nullptr, 2025},
    AwardCase{"unconfirmed counts", Award::AjaYear, {.county = u"1002", .date = "20250601", .confirmed = false}, "1002", nullptr, 2025},
    AwardCase{"no season chosen", Award::AjaYear, {.county = u"1002", .date = "20250601"}, nullptr, nullptr, 0}));

// JA1AAA/1 counts as the same station as JA1AAA. The choice therefore moves 1002 to JA1BBB's later
// contact, index 2, and keeps both places. Picks come in reference order, and index is the
// contact's position in the log.
TEST(AjaChoice, TheMostPlacesWithEachStationOnce)
{
    // Earliest per place gives 1002 and 1003 both to JA1AAA: one place lost.
    const ContactList log{
        contactOf({.county = u"1002", .date = "20230101", .call = "JA1AAA"}),
        contactOf({.county = u"1003", .date = "20230102", .call = "JA1AAA/1"}),
        contactOf({.county = u"1002", .date = "20230103", .call = "JA1BBB", .band = "14"}),
    };
    const Selection s = SelectContacts(log, optionsFor(Award::Aja));
    ASSERT_EQ(s.picks.size(), 2u);
    EXPECT_EQ(s.picks[0].reference, QStringLiteral("1002"));
    EXPECT_EQ(s.picks[0].index, 2);
    EXPECT_EQ(s.picks[1].reference, QStringLiteral("1003"));
    EXPECT_EQ(s.picks[1].index, 1);
    EXPECT_TRUE(s.messages.isEmpty()) << "two bands";
}

// The two contacts have one station between them, so only one place counts. The earlier contact,
// index 1 on 2023-01-01, wins even though it is second in the log.
TEST(AjaChoice, APortableStationMetInTwoPlacesCountsOnce)
{
    const ContactList log{
        contactOf({.county = u"1002", .date = "20230102", .call = "JA1AAA"}),
        contactOf({.county = u"2503", .date = "20230101", .call = "JA1AAA/3", .band = "14"}),
    };
    const Selection s = SelectContacts(log, optionsFor(Award::Aja));
    ASSERT_EQ(s.picks.size(), 1u);
    EXPECT_EQ(s.picks[0].index, 1) << "the earlier";
}

// Two places with distinct stations can be had several ways. The earliest contacts that still give
// two are taken: JA1AAA for 1002 on 01-01 (index 1) and JA1CCC for 1003 on 01-02 (index 3).
TEST(AjaChoice, WithinTheMostTheEarliest)
{
    const ContactList log{
        contactOf({.county = u"1002", .date = "20230105", .call = "JA1BBB"}),
        contactOf({.county = u"1002", .date = "20230101", .call = "JA1AAA"}),
        contactOf({.county = u"1003", .date = "20230103", .call = "JA1BBB", .band = "14"}),
        contactOf({.county = u"1003", .date = "20230102", .call = "JA1CCC"}),
    };
    const Selection s = SelectContacts(log, optionsFor(Award::Aja));
    ASSERT_EQ(s.picks.size(), 2u);
    EXPECT_EQ(s.picks[0].index, 1);
    EXPECT_EQ(s.picks[1].index, 3);
}

TEST(AjaChoice, AChainOfStationsIsFollowed)
{
    // Each place's earliest station is the next place's only one: the
    // augmenting path moves every place to its later contact.
    ContactList log;
    const char* calls[] = {"JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD", "JA1EEE"};
    const char16_t* places[] = {u"1002", u"1003", u"1004", u"1005", u"1006"};
    // For i from 0 to 3, place i is logged first with station i+1 and a month later with station
    // i. Place 4 has only station 4, so all five places fit only if each place takes its later
    // contact.
    for (int i = 0; i < 4; ++i) {
        log.push_back(contactOf({.county = places[i], .date = "20230101", .call = calls[i + 1]}));
        log.push_back(contactOf({.county = places[i], .date = "20230201", .call = calls[i]}));
    }
    log.push_back(contactOf({.county = places[4], .date = "20230301", .call = calls[4], .band = "14"}));
    const Selection s = SelectContacts(log, optionsFor(Award::Aja));
    EXPECT_EQ(s.picks.size(), 5u);
}

TEST(AjaChoice, OneBandOnlyIsToldAndListed)
{
    // The AJA needs two or more bands. With everything on one band a message says so, but both
    // places are still listed.
    const struct {
        const char* what;
        const char* second;
        bool told;
    } cases[] = {{"both on 7", "7", true}, {"3.8 counts as 3.5", "3.8", true}, {"7 and 14", "14", false}};
    // The first contact's band is 3.5 when the second is 3.8, and 7 otherwise, so the first two
    // cases share one band and the third uses two.
    for (const auto& c : cases) {
        const ContactList log{
            contactOf({.county = u"1002", .call = "JA1AAA", .band = c.second[0] == '3' ? "3.5" : "7"}),
            contactOf({.county = u"1003", .call = "JA1BBB", .band = c.second}),
        };
        const Selection s = SelectContacts(log, optionsFor(Award::Aja));
        EXPECT_EQ(s.picks.size(), 2u) << c.what;
        EXPECT_EQ(s.messages.size(), c.told ? 1 : 0) << c.what;
        if (c.told)
            EXPECT_TRUE(s.messages[0].contains(QStringLiteral("2 バンド以上"))) << c.what;
    }
}

// Areas are listed 1 through 9 and then 0. Within an area the earliest contact is taken, so area 1
// gets JA1BBB on 01-02 at index 3.
TEST(AjdChoice, InAreaOrderOneToZero)
{
    const ContactList log{
        contactOf({.call = "JA0AAA"}),
        contactOf({.call = "JA3AAA"}),
        contactOf({.date = "20230105", .call = "JA1AAA"}),
        contactOf({.date = "20230102", .call = "JA1BBB"}),
    };
    const Selection s = SelectContacts(log, optionsFor(Award::Ajd));
    EXPECT_EQ(references(s), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0")}));
    EXPECT_EQ(s.picks[0].index, 3) << "the earliest of area 1";
    // The listed record carries the area number in place of the Jcc field.
    EXPECT_EQ(ListedRecord(log, s.picks[2])[WorkField::Jcc], QStringLiteral("0"));
}

// WACA counts on the date of the last counted contact, kept in countedOn. A city deleted before
// that date is dropped with a note that begins with its deletion date, while one deleted after
// that very day is still listed.
TEST(WacaChoice, ACityDeletedBeforeTheLastContactIsLeftOut)
{
    // 1301 (浦和) was deleted after 2001-04-30.
    const ContactList worked{
        contactOf({.county = u"1301", .date = "20000101", .call = "JA1AAA"}),
        contactOf({.county = u"1002", .date = "20230101", .call = "JA1BBB"}),
    };
    Selection s = SelectContacts(worked, optionsFor(Award::Waca));
    EXPECT_EQ(references(s), QStringList{QStringLiteral("1002")});
    EXPECT_EQ(s.countedOn, 20230101);
    ASSERT_EQ(s.notes.size(), 1u);
    EXPECT_TRUE(s.notes[0].reason.startsWith(QStringLiteral("2001-04-30 に消滅"))) << s.notes[0].reason.toStdString();

    // The last contact on the city's last day: it still exists.
    const ContactList before{
        contactOf({.county = u"1301", .date = "20000101", .call = "JA1AAA"}),
        contactOf({.county = u"1002", .date = "20010430", .call = "JA1BBB"}),
    };
    s = SelectContacts(before, optionsFor(Award::Waca));
    EXPECT_EQ(references(s), (QStringList{QStringLiteral("1002"), QStringLiteral("1301")}));

    // The summary counts on the same date. Its total is the number of places existing then, so the
    // deleted city is outside it, and every place but the one confirmed is not worked.
    const ProgressSummary summary = SummarizeProgress(worked, optionsFor(Award::Waca), ReferenceList::BuiltIn());
    EXPECT_EQ(summary.countedOn, 20230101);
    EXPECT_EQ(summary.count(ReferenceState::Confirmed), 1);
    EXPECT_EQ(summary.total(), summary.existing);
    EXPECT_EQ(summary.count(ReferenceState::NotWorked), summary.existing - 1);
    // The class line names that date.
    EXPECT_TRUE(SummaryClassLine(summary).contains(QStringLiteral("2023-01-01 現在")));
}

// WAGA does the same for guns: 01004 ended after 2005-09-30, before the last contact on
// 2005-10-01, so only 01001 is listed.
TEST(WagaChoice, GunsExistingOnTheLastDay)
{
    // 01004 was deleted after 2005-09-30.
    const ContactList log{
        contactOf({.county = u"01004", .date = "20050101", .call = "JA8AAA"}),
        contactOf({.county = u"01001", .date = "20051001", .call = "JA8BBB"}),
    };
    const Selection s = SelectContacts(log, optionsFor(Award::Waga));
    EXPECT_EQ(references(s), QStringList{QStringLiteral("01001")});
}

// ---- endorsements -----------------------------------------------------------

TEST(Endorsements, NarrowTheContactsBeforeTheChoice)
{
    // Four JCC contacts: FT4 under MFSK at 5 W, USB at 5.1 W, D-STAR by SAT with no power, and
    // plain DIGITALVOICE at 1 W by sat in lower case.
    const ContactList log{
        contactOf({.county = u"1002", .call = "JA1AAA", .mode = "MFSK", .submode = "FT4", .power = 5}),
        contactOf({.county = u"1003", .call = "JA1BBB", .mode = "USB", .power = 5.1f}),
        contactOf({.county = u"1004", .call = "JA1CCC", .mode = "DIGITALVOICE", .submode = "DSTAR", .prop = "SAT"}),
        contactOf({.county = u"1005", .call = "JA1DDD", .mode = "DIGITALVOICE", .power = 1, .prop = "sat"}),
    };
    // toldNoPower is the number of messages expected. A QRP filter reports the contacts it dropped
    // for lacking TX_PWR, here the D-STAR one, as 1 件.
    const struct {
        const char* what;
        Endorsements e;
        QStringList listed;
        int toldNoPower;
    } cases[] = {
        {"FT4 is the submode", {.mode = QStringLiteral("FT4")}, {QStringLiteral("1002")}, 0},
        {"USB is SSB", {.mode = QStringLiteral("SSB")}, {QStringLiteral("1003")}, 0},
        {"QRP: 5 W, not 5.1 W, not without TX_PWR", {.qrp = true}, {QStringLiteral("1002"), QStringLiteral("1005")}, 1},
        {"satellite", {.satellite = true}, {QStringLiteral("1004"), QStringLiteral("1005")}, 0},
        {"D-STAR needs the submode", {.dstar = true}, {QStringLiteral("1004")}, 0},
        {"satellite and QRP", {.qrp = true, .satellite = true}, {QStringLiteral("1005")}, 1},
    };
    // Endorsements are applied before the choice, so only the contacts they keep can be picked.
    for (const auto& c : cases) {
        SelectionOptions o = optionsFor(Award::Jcc);
        o.endorsements = c.e;
        const Selection s = SelectContacts(log, o);
        EXPECT_EQ(references(s), c.listed) << c.what;
        EXPECT_EQ(s.messages.size(), c.toldNoPower) << c.what;
        if (c.toldNoPower)
            EXPECT_TRUE(s.messages[0].contains(QStringLiteral("1 件"))) << c.what;
    }
    // Each mode appears once, sorted, with the submode where one is set (FT4, DSTAR), SSB for USB,
    // and MFSK nowhere.
    EXPECT_EQ(ModesInLog(log), (QStringList{QStringLiteral("DIGITALVOICE"), QStringLiteral("DSTAR"),
                                            QStringLiteral("FT4"), QStringLiteral("SSB")}));
}

TEST(Endorsements, AtMostThreeWithTheBand)
{
    // With CW and QRP, count is 3 on band 7 and 2 on ALL, since ALL adds no band. Adding satellite
    // makes 3 with no band and 4 on 7. The caption and the tag both run band, mode, QRP,
    // satellite.
    Endorsements e{.mode = QStringLiteral("CW"), .qrp = true};
    EXPECT_EQ(e.count(QStringLiteral("7")), 3);
    EXPECT_EQ(e.count(QStringLiteral("ALL")), 2);
    e.satellite = true;
    EXPECT_EQ(e.count(QString()), 3);
    EXPECT_EQ(e.count(QStringLiteral("7")), 4);
    EXPECT_EQ(EndorsementCaption(QStringLiteral("7"), e), QStringLiteral("7MHz CW QRP 衛星"));
    EXPECT_EQ(EndorsementTag(QStringLiteral("7"), e), QStringLiteral("7-CW-QRP-SAT"));
}

// ---- summaries --------------------------------------------------------------

TEST(LeagueSummaries, AjdTellsEachArea)
{
    // Rows run 1 to 9 and then 0, so row 9 is area 0 and row 5 is area 6. The unconfirmed JA6
    // contact leaves its area Worked. Two areas are confirmed, which leaves 8 to reach AJD-10.
    ContactList log{contactOf({.call = "JA1AAA"}), contactOf({.call = "JA0AAA"}),
                    contactOf({.call = "JA6AAA", .confirmed = false})};
    const ProgressSummary s = SummarizeProgress(log, optionsFor(Award::Ajd), ReferenceList::BuiltIn());
    ASSERT_EQ(s.rows.size(), 10u);
    EXPECT_EQ(s.rows[0].number, QStringLiteral("1"));
    EXPECT_EQ(s.rows[9].number, QStringLiteral("0"));
    EXPECT_EQ(s.rows[0].state, ReferenceState::Confirmed);
    EXPECT_EQ(s.rows[9].state, ReferenceState::Confirmed);
    EXPECT_EQ(s.rows[5].state, ReferenceState::Worked);
    EXPECT_EQ(s.rows[1].state, ReferenceState::NotWorked);
    EXPECT_TRUE(s.rows[9].prefecture.contains(QStringLiteral("新潟県")));
    EXPECT_EQ(s.byPrefecture[10], 1);
    EXPECT_EQ(SummaryClassLine(s), QStringLiteral("AJD-10 まであと 8"));
}

TEST(LeagueSummaries, YearlyAjaCountsByPrefectureAndTellsTheSeason)
{
    // Four unconfirmed contacts in the 2026 season, all counted as confirmed because the yearly
    // AJA needs no QSL. The leading two digits give the prefecture: 1002 and 1003 are in 10, the
    // ward 110101 is in 11, and 0102 is in 1.
    ContactList log;
    const char16_t* places[] = {u"1002", u"1003", u"110101", u"0102"};
    for (int i = 0; i < 4; ++i) {
        const char* calls[] = {"JA1AAA", "JA1BBB", "JA1CCC", "JA8DDD"};
        log.push_back(contactOf({.county = places[i], .date = "20260501", .call = calls[i], .band = i ? "7" : "14",
                                 .confirmed = false}));
    }
    const ProgressSummary s = SummarizeProgress(log, optionsFor(Award::AjaYear, 2026), ReferenceList::BuiltIn());
    EXPECT_EQ(s.count(ReferenceState::Confirmed), 4);
    EXPECT_EQ(s.byPrefecture[10], 2);
    EXPECT_EQ(s.byPrefecture[11], 1);
    EXPECT_EQ(s.byPrefecture[1], 1);
    const auto row = std::find_if(s.rows.begin(), s.rows.end(), [](const SummaryRow& r) { return r.number == QLatin1String("110101"); });
    ASSERT_NE(row, s.rows.end());
    EXPECT_EQ(row->prefectureCode, 11);
    EXPECT_TRUE(std::none_of(s.rows.begin(), s.rows.end(), [](const SummaryRow& r) { return r.number == QLatin1String("1101"); }))
        << "a designated city's own number is no place";
    const QString text = SummaryText(s);
    EXPECT_TRUE(text.contains(QStringLiteral("年間AJA 2026 年度"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("申請受付 2027-04-01〜2027-04-30"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("QSL は不要"))) << text.toStdString();
    // 100 minus the 4 counted places leaves 96. Applications for season 2026 are accepted in April
    // 2027.
    EXPECT_TRUE(text.contains(QStringLiteral("年間AJA-100 まであと 96"))) << text.toStdString();
}

TEST(LeagueSummaries, AjaClassesAndStickers)
{
    // Places with distinct stations, as many as each case needs.
    const ReferenceList& list = ReferenceList::BuiltIn();
    // Deleted places worked on their last day.
    std::vector<std::pair<QString, int>> places;
    // Designated cities are skipped, since their own numbers are no AJA place, and so are places
    // deleted before the first counting day. A deleted place is logged on its deletion date, when
    // it still counted.
    for (const ReferenceList::Entry& e : list.entries())
        if (e.kind != ReferenceKind::DesignatedCity && (!e.deleted() || e.deletedDate >= kFirstCountingDay))
            places.emplace_back(list.number(e), e.deletedDate ? e.deletedDate : 20230101);
    ASSERT_GE(places.size(), 1500u);
    // Each case logs this many places, with distinct stations JA10000, JA10001 and so on, on
    // alternating bands, at 00:00 Japan time. AJA-1000 is reached at 1000 places, and stickers
    // follow every 500: 1499 places still needs 1 to reach 1500.
    const struct {
        int places, reached, next;
        const char16_t* line;
    } cases[] = {{999, 0, 1000, u"AJA-1000 まであと 1"},
                 {1000, 1000, 1500, u"AJA-1000 達成、次のステッカー (1500) まであと 500"},
                 {1499, 1000, 1500, u"AJA-1000 達成、次のステッカー (1500) まであと 1"},
                 {1500, 1500, 2000, u"AJA-1500 達成、次のステッカー (2000) まであと 500"}};
    for (const auto& c : cases) {
        ContactList log;
        for (int i = 0; i < c.places; ++i) {
            Contact contact = contactOf({.time = "0000", .offset = 540, .band = i % 2 ? "7" : "14"});
            contact.county = places[size_t(i)].first;
            contact.record[WorkField::Date] = QString::number(places[size_t(i)].second);
            contact.record[WorkField::Callsign] = QStringLiteral("JA1%1").arg(i, 4, 10, QLatin1Char('0'));
            log.push_back(std::move(contact));
        }
        const ProgressSummary s = SummarizeProgress(log, optionsFor(Award::Aja), list);
        EXPECT_EQ(s.classReached, c.reached) << c.places;
        EXPECT_EQ(s.nextClass, c.next) << c.places;
        EXPECT_EQ(SummaryClassLine(s), QString::fromUtf16(c.line)) << c.places;
    }
}

TEST(Seasons, OfTheLogNewestFirst)
{
    const ContactList log{contactOf({.date = "20250331", .time = "1459"}), contactOf({.date = "20250331", .time = "1500"}),
                          contactOf({.date = "20270101"}), contactOf({.date = "20240101"})};
    // Only 2026 and 2025 come back, newest first. 15:00 UTC on 2025-03-31 is 04-01 in Japan and so
    // belongs to season 2025, while the contacts at 14:59 and in 2024 add no season to the list.
    EXPECT_EQ(SeasonsInLog(log), (std::vector<int>{2026, 2025}));
    EXPECT_EQ(SeasonOf(20260331), 2025);
    // A season starts on 1 April, so 2026-03-31 still belongs to 2025.
    EXPECT_EQ(SeasonOf(20260401), 2026);
}

// ---- what the endorsements read from ADIF -----------------------------------

TEST(EndorsementFields, ReadFromAdif)
{
    // Each tag's length is the exact character count of its value. TX_PWR lots is not a number,
    // and PROP_MODE is absent from the second record.
    const LogReadResult r = ReadAdi(
        "<EOH>\n"
        "<CALL:6>JA1AAA<QSO_DATE:8>20260501<TIME_ON:4>1200<BAND:3>40m<MODE:4>MFSK<SUBMODE:3>FT4"
        "<TX_PWR:3>4.5<PROP_MODE:3>SAT<EOR>\n"
        "<CALL:6>JA1BBB<QSO_DATE:8>20260501<TIME_ON:4>1201<BAND:3>40m<MODE:12>DIGITALVOICE<SUBMODE:5>DSTAR"
        "<TX_PWR:4>lots<EOR>\n");
    ASSERT_EQ(r.contacts.size(), 2u);
    const Contact& a = r.contacts[0];
    EXPECT_EQ(a.record[WorkField::Mode], QStringLiteral("FT4"));
    EXPECT_EQ(a.mode(), QStringLiteral("MFSK"));
    EXPECT_EQ(a.submode(), QStringLiteral("FT4"));
    EXPECT_FLOAT_EQ(a.txPower, 4.5f);
    EXPECT_EQ(a.propMode(), QStringLiteral("SAT"));
    const Contact& b = r.contacts[1];
    EXPECT_EQ(b.txPower, -1) << "not a number";
    EXPECT_TRUE(b.propMode().isEmpty());
    // The D-STAR endorsement keeps DIGITALVOICE with the submode DSTAR and not the FT4 contact.
    EXPECT_TRUE(KeptByEndorsements(b, {.dstar = true}));
    EXPECT_FALSE(KeptByEndorsements(a, {.dstar = true}));
}

// ---- the application history ------------------------------------------------

TEST(LeagueHistory, EndorsementsAndSeasonKeepApplicationsApart)
{
    TempFolder dir;
    const ContactList log{contactOf({.county = u"1002", .date = "20260501", .call = "JA1AAA"}),
                          contactOf({.county = u"1003", .date = "20260502", .call = "JA1BBB", .band = "14"})};
    SelectionOptions o = optionsFor(Award::AjaYear, 2026);
    o.endorsements.mode = QStringLiteral("CW");
    const Selection s = SelectContacts(log, o);
    ASSERT_EQ(s.picks.size(), 2u);
    {
        // Scoped so that this object is gone before a second one reads the same folder and
        // callsign back from the file.
        ApplicationHistory history(dir.path(), QStringLiteral("JA1ZZZ"));
        ASSERT_TRUE(history.record(MakeApplication(Award::AjaYear, QString(), QDate(2027, 4, 2), log, s,
                                                   o.endorsements, 2026)));
    }
    ApplicationHistory again(dir.path(), QStringLiteral("JA1ZZZ"));
    ASSERT_TRUE(again.load()) << again.error().toStdString();
    ASSERT_EQ(again.applications().size(), 1u);
    EXPECT_EQ(again.applications()[0].endorsements.mode, QStringLiteral("CW"));
    EXPECT_EQ(again.applications()[0].season, 2026);
    // A kind is award, band, endorsements and season. Earlier applications match only when all
    // four agree, as the three empty results below show.
    const ApplicationKind same{Award::AjaYear, QString(), {.mode = QStringLiteral("CW")}, 2026};
    const AppliedBefore before = again.appliedBefore(same);
    EXPECT_EQ(before.references.size(), 2);
    EXPECT_TRUE(before.stations.contains(QStringLiteral("JA1AAA")));
    EXPECT_TRUE(again.appliedBefore({Award::AjaYear, QString(), {}, 2026}).isEmpty()) << "no endorsement";
    EXPECT_TRUE(again.appliedBefore({Award::AjaYear, QString(), {.mode = QStringLiteral("CW")}, 2025}).isEmpty())
        << "another season";
    EXPECT_TRUE(again.appliedBefore({Award::Aja, QString(), {.mode = QStringLiteral("CW")}, 0}).isEmpty())
        << "another award";

    // A top-up of the same kind leaves out the places and, for AJA, the stations.
    const ContactList more{log[0], log[1], contactOf({.county = u"1004", .date = "20260503", .call = "JA1AAA/1"}),
                           contactOf({.county = u"1005", .date = "20260504", .call = "JA1CCC"})};
    // With the earlier application passed as applied, the top-up drops 1002 and 1003, and also
    // 1004, because JA1AAA/1 is JA1AAA, whose station was already applied. Only 1005 is new.
    SelectionOptions topUp = o;
    topUp.applied = &before;
    EXPECT_EQ(references(SelectContacts(more, topUp)), QStringList{QStringLiteral("1005")});
}

TEST(LeagueHistory, AFileWithoutEndorsementsStillReads)
{
    TempFolder dir;
    // A file with no endorsement or season fields loads with no endorsements set. Its references
    // count for a kind without endorsements and not for a QRP one.
    dir.write(ApplicationHistory::FileName(QStringLiteral("JA1ZZZ")),
              R"({"format":1,"callsign":"JA1ZZZ","applications":[{"award":"jcc","band":"","date":"2026-01-10",
                  "references":[{"reference":"1002","callsign":"JA1AAA","date":"20240105","time":"1200",
                  "utcOffsetMinutes":0,"band":"7","mode":"CW"}]}]})");
    ApplicationHistory history(dir.path(), QStringLiteral("JA1ZZZ"));
    ASSERT_TRUE(history.load()) << history.error().toStdString();
    ASSERT_EQ(history.applications().size(), 1u);
    EXPECT_FALSE(history.applications()[0].endorsements.any());
    EXPECT_EQ(history.appliedReferences(Award::Jcc, QString()).size(), 1);
    EXPECT_TRUE(history.appliedReferences({Award::Jcc, QString(), {.qrp = true}, 0}).isEmpty());

    // A qrp value given as the string yes makes load fail and marks the history damaged.
    dir.write(ApplicationHistory::FileName(QStringLiteral("JA1ZZZ")),
              R"({"format":1,"applications":[{"award":"aja","date":"2026-01-10","qrp":"yes","references":[]}]})");
    EXPECT_FALSE(history.load());
    EXPECT_TRUE(history.damaged());
}
