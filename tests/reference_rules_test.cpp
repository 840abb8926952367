/*
 * Tests how contacts become award references. SelectContacts takes a log and SelectionOptions
 * (award, whether unconfirmed contacts count, band, reference list, and the kind of notes wanted)
 * and returns picks plus notes explaining contacts that did not count or counted with a caveat.
 * Deletion dates are compared against the contact's date in Japan, derived from the logged date,
 * time and UTC offset. PrintedDate applies the same conversion for each DateChoice,
 * AwardList::listed hands records on with the chosen date, and ReferenceList::Load takes a user
 * folder's list or falls back to the built-in one with a message.
 */
#include "award/AwardList.h"
#include "award/AwardSelection.h"
#include "award/ContactDate.h"
#include "award/ReferenceList.h"
#include "support/QtGtest.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <string_view>

namespace {

struct Logged {
    // The defaults describe 2023-01-01 12:00 UTC on band 7 from a Japanese call. Each case
    // overrides only the fields it needs with designated initializers.
    const char16_t* county = u"";
    const char16_t* state = u"";
    const char* date = "20230101";
    const char* time = "1200";
    int offset = 0; // minutes east of UTC the date and time were logged in
    const char* call = "JA1ABC";
    int dxcc = 339;
};

Contact contactOf(const Logged& l)
{
    // Every contact built here is confirmed, so selections that count only confirmed contacts
    // still see it.
    Contact c;
    c.county = QString::fromUtf16(l.county);
    c.state = QString::fromUtf16(l.state);
    c.record[WorkField::Jcc] = c.county;
    c.record[WorkField::Band] = QStringLiteral("7");
    c.record[WorkField::Date] = QString::fromLatin1(l.date);
    c.record[WorkField::Callsign] = QString::fromLatin1(l.call);
    c.setTimeOn(QString::fromLatin1(l.time));
    // Without the offset, a time logged in Japan time would be read as UTC.
    c.utcOffsetMinutes = l.offset;
    c.dxcc = l.dxcc;
    c.confirmed = true;
    return c;
}

} // namespace

// ---- the rules, one contact each --------------------------------------------

struct RuleCase {
    // One contact and the outcome expected for it. A case can both count and carry a note, as a
    // contact without TIME_ON does.
    const char* what;
    Award award;
    Logged contact;
    const char* counts; // the reference it counts for; nullptr: it does not
    const char16_t* note = nullptr; // the reason reported, when one is
};

// Gives the case's description to gtest for failure output.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class ReferenceRules : public testing::TestWithParam<RuleCase> {};

TEST_P(ReferenceRules, CountsOnTheJapanDate)
{
    const RuleCase& c = GetParam();
    const ContactList log{contactOf(c.contact)};
    // false counts only confirmed contacts, and the empty band means every band.
    const Selection s = SelectContacts(log, {c.award, false, QString(), &ReferenceList::BuiltIn()});
    if (c.counts) {
        ASSERT_EQ(s.picks.size(), 1u);
        EXPECT_EQ(s.picks[0].reference, QString::fromLatin1(c.counts));
    } else {
        EXPECT_TRUE(s.picks.empty());
    }
    if (c.note) {
        ASSERT_EQ(s.notes.size(), 1u);
        EXPECT_EQ(s.notes[0].reason, QString::fromUtf16(c.note));
        EXPECT_EQ(s.notes[0].callsign, QString::fromLatin1(c.contact.call));
        // A note marks whether its contact still counted, and that must match whether a reference
        // is expected.
        EXPECT_EQ(s.notes[0].counted, c.counts != nullptr);
    } else {
        // The streamed message reads notes[0] only when the expectation fails, which is exactly
        // when a note exists.
        EXPECT_TRUE(s.notes.empty()) << s.notes[0].reason.toStdString();
    }
}

// 1301 (浦和) was valid until 2001-04-30; 1001 (Tokyo's 23 wards) until
// 2010-03-31; ward 270110 of 2701 until 1980-11-30; gun 01004 until 2005-09-30.
INSTANTIATE_TEST_SUITE_P(Jcc, ReferenceRules, testing::Values(
    RuleCase{"deleted city, last day in Japan (14:59 UTC)", Award::Jcc, {.county = u"1301", .date = "20010430", .time = "1459"}, "1301"},
    RuleCase{"deleted city, 15:00 UTC is the next day in Japan", Award::Jcc, {.county = u"1301", .date = "20010430", .time = "1500"}, nullptr, u"2001-04-30 に消滅"},
    RuleCase{"deleted city, 15:30 UTC on the last day", Award::Jcc, {.county = u"1301", .date = "20010430", .time = "153000"}, nullptr, u"2001-04-30 に消滅"},
    RuleCase{"deleted city, logged in Japan time, 23:59 on the last day", Award::Jcc, {.county = u"1301", .date = "20010430", .time = "2359", .offset = 540}, "1301"},
    RuleCase{"deleted city, logged in Japan time, the next day", Award::Jcc, {.county = u"1301", .date = "20010501", .time = "0000", .offset = 540}, nullptr, u"2001-04-30 に消滅"},
    RuleCase{"deleted city, UTC date before, Japan date after", Award::Jcc, {.county = u"1301", .date = "20010430", .time = "2300"}, nullptr, u"2001-04-30 に消滅"},
    RuleCase{"Tokyo ward in 2009 counts for 1001", Award::Jcc, {.county = u"100105", .date = "20090601"}, "1001"},
    RuleCase{"Tokyo ward, 2010-03-31 14:59 UTC", Award::Jcc, {.county = u"100105", .date = "20100331", .time = "1459"}, "1001"},
    RuleCase{"Tokyo ward, 2010-03-31 15:00 UTC is April 1st in Japan", Award::Jcc, {.county = u"100105", .date = "20100331", .time = "1500"}, "100105"},
    RuleCase{"Tokyo ward in 2011 counts on its own", Award::Jcc, {.county = u"100105", .date = "20110101"}, "100105"},
    RuleCase{"1001 on 2010-03-31 in Japan", Award::Jcc, {.county = u"1001", .date = "20100331", .time = "1400"}, "1001"},
    RuleCase{"1001 after 2010-03-31 does not count", Award::Jcc, {.county = u"1001", .date = "20100331", .time = "1500"}, nullptr, u"2010-03-31 に消滅"},
    RuleCase{"Tokyo has 23 wards only", Award::Jcc, {.county = u"100124"}, nullptr, u"連盟のリストにありません"},
    RuleCase{"ward of another city counts for the city", Award::Jcc, {.county = u"010103"}, "0101"},
    RuleCase{"deleted ward on its last day", Award::Jcc, {.county = u"270110", .date = "19801130", .time = "0000", .offset = 540}, "2701"},
    RuleCase{"deleted ward the day after", Award::Jcc, {.county = u"270110", .date = "19801130", .time = "1500"}, nullptr, u"1980-11-30 に消滅"},
    RuleCase{"ward number not on the list", Award::Jcc, {.county = u"010199"}, nullptr, u"連盟のリストにありません"},
    RuleCase{"city number not on the list", Award::Jcc, {.county = u"4799"}, nullptr, u"連盟のリストにありません"},
    RuleCase{"3 digits get their zero back", Award::Jcc, {.county = u"602"}, "0602"},
    RuleCase{"a gun number is no JCC number", Award::Jcc, {.county = u"01001"}, nullptr},
    RuleCase{"letters are no number", Award::Jcc, {.county = u"TOKYO"}, nullptr},
    RuleCase{"no time: the date as logged decides", Award::Jcc, {.county = u"1301", .date = "20010430", .time = ""}, "1301",
             u"TIME_ON がないので、日付は記録のままです"}));

// A trailing town-code letter of either case is dropped to give the gun. 01004 ended on
// 2005-09-30: 14:59 UTC is still 23:59 that day in Japan, while 15:30 UTC is already the next day.
// A four-digit city number gives neither a pick nor a note.
INSTANTIATE_TEST_SUITE_P(Jcg, ReferenceRules, testing::Values(
    RuleCase{"gun", Award::Jcg, {.county = u"01001"}, "01001"},
    RuleCase{"town-coded gun drops the letter", Award::Jcg, {.county = u"01001A"}, "01001"},
    RuleCase{"town-coded gun, lower case", Award::Jcg, {.county = u"01001c"}, "01001"},
    RuleCase{"deleted gun, last day in Japan", Award::Jcg, {.county = u"01004", .date = "20050930", .time = "1459"}, "01004"},
    RuleCase{"deleted gun, next day in Japan", Award::Jcg, {.county = u"01004", .date = "20050930", .time = "1530"}, nullptr, u"2005-09-30 に消滅"},
    RuleCase{"gun not on the list", Award::Jcg, {.county = u"01999"}, nullptr, u"連盟のリストにありません"},
    RuleCase{"town code of a gun not on the list", Award::Jcg, {.county = u"01999B"}, nullptr, u"連盟のリストにありません"},
    RuleCase{"a city is no gun", Award::Jcg, {.county = u"1002"}, nullptr}));

// A one-digit STATE is padded to two digits. Without STATE, the prefecture is taken from the
// county, even for a deleted city, a town-coded gun or a ward. A county that is on no list, or a
// STATE that names no prefecture, gives no pick and no note. When STATE and county disagree, STATE
// counts and a note says so.
INSTANTIATE_TEST_SUITE_P(Waja, ReferenceRules, testing::Values(
    RuleCase{"STATE", Award::Waja, {.state = u"10"}, "10"},
    RuleCase{"STATE one digit", Award::Waja, {.state = u"8"}, "08"},
    RuleCase{"no STATE: the city's prefecture", Award::Waja, {.county = u"1002"}, "10"},
    RuleCase{"no STATE: a deleted city still names its prefecture", Award::Waja, {.county = u"1301"}, "13"},
    RuleCase{"no STATE: a town-coded gun", Award::Waja, {.county = u"01001A"}, "01"},
    RuleCase{"no STATE: a ward", Award::Waja, {.county = u"100105"}, "10"},
    RuleCase{"no STATE, CNTY not on the list", Award::Waja, {.county = u"4799"}, nullptr},
    RuleCase{"STATE and CNTY agree", Award::Waja, {.county = u"1002", .state = u"10"}, "10"},
    RuleCase{"STATE and CNTY disagree: STATE counts, reported", Award::Waja, {.county = u"1002", .state = u"13"}, "13",
             u"STATE (13) と CNTY の都道府県 (10) が違います。STATE で数えました"},
    RuleCase{"STATE not a prefecture", Award::Waja, {.county = u"1002", .state = u"48"}, nullptr}));

TEST(ReferenceRules, EarliestContactByJapanTime)
{
    // 23:30 UTC on the 1st is 08:30 on the 2nd in Japan, after the second
    // contact logged in Japan time at 08:00 on the 2nd.
    const ContactList log{
        contactOf({.county = u"1002", .date = "20230101", .time = "2330", .call = "JA1AAA"}),
        contactOf({.county = u"1002", .date = "20230102", .time = "0800", .offset = 540, .call = "JA1BBB"}),
    };
    // Offset 540 minutes is nine hours, so 23:30 UTC on the 1st becomes 08:30 on the 2nd, later
    // than JA1BBB's 08:00.
    const Selection s = SelectContacts(log, {Award::Jcc, false, QString(), &ReferenceList::BuiltIn()});
    ASSERT_EQ(s.picks.size(), 1u);
    // index is the contact's position in the log, so 1 is the second contact, JA1BBB.
    EXPECT_EQ(s.picks[0].index, 1);
}

TEST(ReferenceRules, NotesMessageListsEveryContact)
{
    ContactList log;
    for (int i = 0; i < 5; ++i)
        log.push_back(contactOf({.county = u"4799", .call = "JA1ZZZ"}));
    const Selection s = SelectContacts(log, {Award::Jcc, false, QString(), &ReferenceList::BuiltIn()});
    ASSERT_EQ(s.notes.size(), 5u);
    // Notes carry the date in ISO form and the reference as it was logged.
    EXPECT_EQ(s.notes[0].date, QStringLiteral("2023-01-01"));
    EXPECT_EQ(s.notes[0].logged, QStringLiteral("4799"));
    // With a limit of 3 there are five lines: a heading, three contacts, and a last line counting
    // the other 2. Four newlines join them.
    const QString message = ListNotesMessage(s.notes, 3);
    EXPECT_TRUE(message.contains(QStringLiteral("JA1ZZZ  2023-01-01  4799  連盟のリストにありません")));
    EXPECT_EQ(message.count(QLatin1Char('\n')), 4); // heading, 3 lines, the rest counted
    EXPECT_TRUE(message.endsWith(QStringLiteral("ほか 2 件")));
    EXPECT_TRUE(ListNotesMessage({}).isEmpty());
}

TEST(ReferenceRules, NotesKeepEachContactsOwnDateAndReason)
{
    // Notes share their texts: each must still carry its own date, number and reason.
    const ContactList log{
        contactOf({.county = u"4799", .date = "20230101", .call = "JA1AAA"}),
        contactOf({.county = u"1301", .date = "20100101", .call = "JA1BBB"}),
        contactOf({.county = u"4799", .date = "20230102", .call = "JA1CCC"}),
        contactOf({.county = u"0306", .date = "20100101", .call = "JA7DDD"}),
        contactOf({.county = u"1002", .date = "20230415", .time = "", .call = "JA1EEE"}),
        contactOf({.county = u"1301", .date = "20100102", .call = "JA1FFF"}),
    };
    struct Expected {
        const char* call;
        const char* date;
        const char* logged;
        const char16_t* reason;
        bool counted;
    };
    const Expected expected[] = {
        {"JA1AAA", "2023-01-01", "4799", u"連盟のリストにありません", false},
        {"JA1BBB", "2010-01-01", "1301", u"2001-04-30 に消滅", false},
        {"JA1CCC", "2023-01-02", "4799", u"連盟のリストにありません", false},
        {"JA7DDD", "2010-01-01", "0306", u"2006-02-19 に消滅", false},
        {"JA1FFF", "2010-01-02", "1301", u"2001-04-30 に消滅", false},
        {"JA1EEE", "20230415", "20230415", u"TIME_ON がないので、日付は記録のままです", true}, // listed ones last
    };
    SelectionOptions options{Award::Jcc, false, QString(), &ReferenceList::BuiltIn()};
    const Selection s = SelectContacts(log, options);
    ASSERT_EQ(s.notes.size(), std::size(expected));
    for (size_t i = 0; i < s.notes.size(); ++i) {
        const ListNote& n = s.notes[i];
        EXPECT_EQ(n.callsign, QString::fromLatin1(expected[i].call)) << i;
        EXPECT_EQ(n.date, QString::fromLatin1(expected[i].date)) << i;
        EXPECT_EQ(n.logged, QString::fromLatin1(expected[i].logged)) << i;
        EXPECT_EQ(n.reason, QString::fromUtf16(expected[i].reason)) << i;
        EXPECT_EQ(n.counted, expected[i].counted) << i;
    }

    // Kept small, the same notes once made.
    options.notes = SelectionOptions::Notes::Compact;
    const Selection compact = SelectContacts(log, options);
    EXPECT_TRUE(compact.notes.empty());
    const std::vector<ListNote> made = ListNotesOf(log, compact.compactNotes);
    ASSERT_EQ(made.size(), s.notes.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].index, s.notes[i].index);
        EXPECT_EQ(made[i].callsign, s.notes[i].callsign);
        EXPECT_EQ(made[i].date, s.notes[i].date);
        EXPECT_EQ(made[i].logged, s.notes[i].logged);
        EXPECT_EQ(made[i].reason, s.notes[i].reason);
        EXPECT_EQ(made[i].counted, s.notes[i].counted);
    }
    QStringList lines;
    // ListNotesLines hands each line to the callback. Joined with newlines, they must equal the
    // message built from the full notes with the same limit.
    ListNotesLines(log, compact.compactNotes, 2, [&](const QString& line) { lines << line; });
    EXPECT_EQ(lines.join(QLatin1Char('\n')), ListNotesMessage(s.notes, 2));

    // Asked for none, the same choice without them.
    options.notes = SelectionOptions::Notes::None;
    const Selection quiet = SelectContacts(log, options);
    EXPECT_TRUE(quiet.notes.empty());
    EXPECT_TRUE(quiet.compactNotes.empty());
    ASSERT_EQ(quiet.picks.size(), s.picks.size());
    for (size_t i = 0; i < s.picks.size(); ++i) {
        EXPECT_EQ(quiet.picks[i].index, s.picks[i].index);
        EXPECT_EQ(quiet.picks[i].reference, s.picks[i].reference);
    }
}

// ---- dates ------------------------------------------------------------------

struct DateCase {
    const char* what;
    Logged contact;
    const char* autoDate; // Japan time for Japanese stations, UTC for the others
    const char* utcDate;
    const char* japanDate;
    bool keptAsLogged = false;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.what; }

class DateChoices : public testing::TestWithParam<DateCase> {};

TEST_P(DateChoices, PrintedDate)
{
    const DateCase& c = GetParam();
    const Contact contact = contactOf(c.contact);
    const struct {
        DateChoice choice;
        const char* expected;
    } choices[] = {{DateChoice::JapanForJapanese, c.autoDate}, {DateChoice::Utc, c.utcDate}, {DateChoice::Japan, c.japanDate}};
    for (const auto& k : choices) {
        // kept starts as the opposite of the expected answer, so a PrintedDate that never writes
        // it is caught whenever the date was moved.
        bool kept = !c.keptAsLogged;
        EXPECT_EQ(PrintedDate(contact, k.choice, &kept), QString::fromLatin1(k.expected))
            << c.what << " / " << DateChoiceName(k.choice).toStdString();
        // Whenever the printed date differs from the logged one, the date was moved and kept must
        // be false.
        if (k.expected != std::string_view(c.contact.date))
            EXPECT_FALSE(kept);
    }
}

// Japan is 540 minutes ahead of UTC, so 15:30 UTC becomes 00:30 the next day, 14:59:59 stays on
// the same day, and 15:00 on 2023-12-31 becomes 2024-01-01. 20:00 on 2024-02-28 lands on the leap
// day. A time logged in Japan time at 00:30 on the 16th goes back to 15:30 UTC on the 15th.
INSTANTIATE_TEST_SUITE_P(All, DateChoices, testing::Values(
    DateCase{"Japanese station, 15:30 UTC", {.date = "20230415", .time = "1530"}, "20230416", "20230415", "20230416"},
    DateCase{"Japanese station, 14:59 UTC", {.date = "20230415", .time = "145959"}, "20230415", "20230415", "20230415"},
    DateCase{"year's end", {.date = "20231231", .time = "1500"}, "20240101", "20231231", "20240101"},
    DateCase{"leap day", {.date = "20240228", .time = "2000"}, "20240229", "20240228", "20240229"},
    DateCase{"foreign station keeps UTC", {.date = "20230415", .time = "1530", .call = "W1AW", .dxcc = 291}, "20230415", "20230415", "20230416"},
    DateCase{"logged in Japan time", {.date = "20230416", .time = "0030", .offset = 540}, "20230416", "20230415", "20230416"},
    DateCase{"logged in Japan time, foreign station", {.date = "20230416", .time = "0030", .offset = 540, .call = "W1AW", .dxcc = 291}, "20230415", "20230415", "20230416"}));

TEST(DateChoices, WithoutTimeTheDateStaysAndIsReported)
{
    const Contact c = contactOf({.county = u"1002", .date = "20230415", .time = ""});
    bool kept = false;
    // Without a time, the automatic choice keeps the logged date and reports that it did.
    EXPECT_EQ(PrintedDate(c, DateChoice::JapanForJapanese, &kept), QStringLiteral("20230415"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(PrintedDate(c, DateChoice::Utc, &kept), QStringLiteral("20230415"));
    EXPECT_FALSE(kept); // logged in UTC: nothing to move

    // The same contact still counts in a selection, with a note saying that its date was taken as
    // logged.
    const Selection s = SelectContacts({c}, {Award::Jcc, false, QString(), &ReferenceList::BuiltIn()});
    ASSERT_EQ(s.notes.size(), 1u);
    EXPECT_TRUE(s.notes[0].counted);
    EXPECT_EQ(s.notes[0].reason, QStringLiteral("TIME_ON がないので、日付は記録のままです"));
}

TEST(DateChoices, IsoDateWritesEveryDigit)
{
    const std::pair<int, const char*> cases[] = {
        {20230101, "2023-01-01"}, {20100331, "2010-03-31"}, {19991231, "1999-12-31"},
        {99991231, "9999-12-31"}, {10203, "0001-02-03"}, {0, "0000-00-00"},
    };
    // The year is padded to four digits and the month and day to two, with no check that the date
    // is valid. So 10203 becomes 0001-02-03 and 0 becomes 0000-00-00.
    for (const auto& [date, text] : cases)
        EXPECT_EQ(IsoDate(date), QLatin1String(text)) << date;
}

TEST(DateChoices, ParseAndName)
{
    for (DateChoice d : {DateChoice::JapanForJapanese, DateChoice::Utc, DateChoice::Japan}) {
        EXPECT_EQ(ParseDateChoice(DateChoiceName(d)), d);
        EXPECT_EQ(ParseDateChoice(DateChoiceCaption(d)), d);
    }
    // Both the name and the caption are accepted, surrounding spaces are trimmed, and anything
    // unknown gives an empty optional.
    EXPECT_EQ(ParseDateChoice(QStringLiteral(" JST ")), DateChoice::Japan);
    EXPECT_FALSE(ParseDateChoice(QStringLiteral("local")).has_value());
}

// The sheet and the electronic log both read AwardList::listed().
TEST(DateChoices, ListedRecordsCarryTheChosenDate)
{
    // A Japanese and a foreign station, both at 15:30 UTC, so only the Japan-time choices move the
    // date to the 16th.
    const ContactList log{
        contactOf({.county = u"1002", .date = "20230415", .time = "1530"}),
        contactOf({.county = u"1003", .date = "20230415", .time = "1530", .call = "W1AW", .dxcc = 291}),
    };
    const struct {
        DateChoice choice;
        bool fixedOrder;
        const char* first;
        const char* second;
    } cases[] = {
        {DateChoice::JapanForJapanese, false, "20230416", "20230415"},
        {DateChoice::Utc, false, "20230415", "20230415"},
        {DateChoice::Japan, false, "20230416", "20230416"},
        {DateChoice::Japan, true, "20230415", "20230415"}, // the family's work file: as written
    };
    for (const auto& c : cases) {
        AwardList list;
        // With fixedOrder set, dates pass through as written whatever the date choice is.
        list.setLog(log, c.fixedOrder);
        list.setDateChoice(c.choice);
        list.choose(Award::All, false);
        auto source = list.listed(QString());
        Record r;
        // The listed source yields records one at a time through next, which returns false once
        // they are used up.
        ASSERT_TRUE(source->next(r));
        EXPECT_EQ(r[WorkField::Date], QString::fromLatin1(c.first)) << DateChoiceName(c.choice).toStdString();
        ASSERT_TRUE(source->next(r));
        EXPECT_EQ(r[WorkField::Date], QString::fromLatin1(c.second)) << DateChoiceName(c.choice).toStdString();
        EXPECT_FALSE(source->next(r));
    }
}

// ---- the list ---------------------------------------------------------------

TEST(ReferenceListLoad, BuiltInList)
{
    const ReferenceList& list = ReferenceList::BuiltIn();
    EXPECT_TRUE(list.isBuiltIn());
    EXPECT_EQ(list.entries().size(), 1720u);
    EXPECT_EQ(list.lastUpdate(), QStringLiteral("2024-01-01"));
    EXPECT_TRUE(list.message().isEmpty());
    // Entries are counted by kind. Wards belong to neither total, and they account for the other
    // 1720 - 1536 = 184 entries.
    int jcc = 0, jccDeleted = 0, jcg = 0, jcgDeleted = 0;
    for (const ReferenceList::Entry& e : list.entries()) {
        if (e.kind == ReferenceKind::Gun)
            ++(e.deleted() ? jcgDeleted : jcg);
        else if (e.kind != ReferenceKind::Ku)
            ++(e.deleted() ? jccDeleted : jcc);
    }
    EXPECT_EQ(jcc, 815); // the League's own totals
    EXPECT_EQ(jccDeleted, 99);
    EXPECT_EQ(jcg, 379);
    EXPECT_EQ(jcgDeleted, 243);

    // Only four-digit entries are looked up here, as shown, and an unknown or empty number gives
    // nullptr.
    const ReferenceList::Entry* tokyo = list.find(QStringView(u"1001"));
    ASSERT_NE(tokyo, nullptr);
    EXPECT_EQ(tokyo->kind, ReferenceKind::DesignatedCity);
    EXPECT_EQ(tokyo->deletedDate, 20100331);
    EXPECT_EQ(list.name(*tokyo), QStringLiteral("東京23区"));
    const ReferenceList::Entry* ward = list.find(QStringView(u"100105"));
    ASSERT_NE(ward, nullptr);
    EXPECT_EQ(ward->kind, ReferenceKind::TokyoWardCity);
    EXPECT_EQ(list.find(QStringView(u"010103"))->kind, ReferenceKind::Ku);
    EXPECT_EQ(list.find(QStringView(u"01001"))->kind, ReferenceKind::Gun);
    EXPECT_EQ(list.name(*list.find(QStringView(u"0101"))), QStringLiteral("札幌"));
    // prefectureOf derives the prefecture number from an entry's key, so the deleted 1301 still
    // names its prefecture.
    EXPECT_EQ(list.prefectureName(ReferenceList::prefectureOf(list.find(QStringView(u"1301"))->key)), QStringLiteral("埼玉県"));
    EXPECT_EQ(list.prefectureName(47), QStringLiteral("沖縄県"));
    EXPECT_EQ(list.find(QStringView(u"4799")), nullptr);
    EXPECT_EQ(list.find(QStringView(u"")), nullptr);
    EXPECT_TRUE(list.description().contains(QStringLiteral("2024-01-01")));
}

TEST(ReferenceListLoad, NewerListInTheUsersFolderTakesEffect)
{
    TempFolder folder;
    folder.write(QStringLiteral("no_list.json"), R"({
  "_meta": {"last_update": "2026-10-01"},
  "1002": {"type": "city", "ja_name": "八王子", "deleted": false, "deleted_date": ""},
  "4799": {"type": "city", "ja_name": "新市", "deleted": false, "deleted_date": ""},
  "4701": {"type": "city", "ja_name": "旧市", "deleted": true, "deleted_date": "20260930"}
})");
    // A valid no_list.json in the folder replaces the built-in entries entirely, so only its three
    // numbers exist.
    const ReferenceList list = ReferenceList::Load(folder.path());
    EXPECT_FALSE(list.isBuiltIn());
    EXPECT_TRUE(list.message().isEmpty()) << list.message().toStdString();
    EXPECT_EQ(list.lastUpdate(), QStringLiteral("2026-10-01"));
    EXPECT_TRUE(list.description().contains(QStringLiteral("no_list.json")));
    EXPECT_TRUE(list.description().contains(QStringLiteral("2026-10-01")));
    EXPECT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(list.prefectureName(47), QStringLiteral("沖縄県")); // no pref_list.json: the built-in one

    const ContactList log{contactOf({.county = u"4799", .date = "20261005"}),
                          contactOf({.county = u"4701", .date = "20261005"}),
                          contactOf({.county = u"1003", .date = "20261005"})};
    // 4799 counts because the new list has it. 4701 ended before the contact's date. 1003, which
    // the new list lacks, is not on the list. The notes follow log order.
    const Selection s = SelectContacts(log, {Award::Jcc, false, QString(), &list});
    ASSERT_EQ(s.picks.size(), 1u);
    EXPECT_EQ(s.picks[0].reference, QStringLiteral("4799"));
    ASSERT_EQ(s.notes.size(), 2u);
    EXPECT_EQ(s.notes[0].reason, QStringLiteral("2026-09-30 に消滅"));
    EXPECT_EQ(s.notes[1].reason, QStringLiteral("連盟のリストにありません"));

    // Without a list in the folder, the built-in one.
    TempFolder empty;
    // An empty folder gives the built-in list with no message.
    EXPECT_TRUE(ReferenceList::Load(empty.path()).isBuiltIn());
    EXPECT_TRUE(ReferenceList::Load(empty.path()).message().isEmpty());
}

TEST(ReferenceListLoad, DamagedListIsRefusedWithPathAndReason)
{
    const struct {
        const char* what;
        const char* noList;
        const char* prefList; // nullptr: none
        const char16_t* reason;
    } cases[] = {
        {"not JSON", R"({"0101": {"type": "city", )", nullptr, u"JSON の形式が正しくありません"},
        {"an array", "[1, 2]", nullptr, u"JSON のオブジェクトではありません"},
        {"a number with letters", R"({"01A1": {"type": "city", "ja_name": "x", "deleted": false}})", nullptr, u"01A1"},
        {"unknown type", R"({"0101": {"type": "village", "ja_name": "x", "deleted": false}})", nullptr, u"type"},
        {"a gun with 4 digits", R"({"0101": {"type": "gun", "ja_name": "x", "deleted": false}})", nullptr, u"type"},
        {"deleted without a date", R"({"0101": {"type": "city", "ja_name": "x", "deleted": true, "deleted_date": ""}})", nullptr, u"deleted_date"},
        {"no name", R"({"0101": {"type": "city", "deleted": false}})", nullptr, u"ja_name"},
        {"nothing in it", R"({"_meta": {"last_update": "2026-01-01"}})", nullptr, u"番号が一つもありません"},
        {"damaged prefectures", R"({"0101": {"type": "city", "ja_name": "x", "deleted": false}})", R"({"48": {"kanji": "x"}})", u"pref_list.json"},
    };
    // Every damaged file gives the built-in list back, with a message saying so and the reason.
    // The path is checked only when no_list.json itself is at fault.
    for (const auto& c : cases) {
        TempFolder folder;
        const QString path = folder.write(QStringLiteral("no_list.json"), c.noList);
        if (c.prefList)
            folder.write(QStringLiteral("pref_list.json"), c.prefList);
        const ReferenceList list = ReferenceList::Load(folder.path());
        EXPECT_TRUE(list.isBuiltIn()) << c.what;
        EXPECT_EQ(list.entries().size(), 1720u) << c.what;
        EXPECT_TRUE(list.message().contains(QStringLiteral("内蔵のリストを使います"))) << c.what;
        EXPECT_TRUE(list.message().contains(QString::fromUtf16(c.reason))) << c.what << ": " << list.message().toStdString();
        if (!c.prefList)
            EXPECT_TRUE(list.message().contains(QDir::toNativeSeparators(path))) << c.what;

        // LoadFolder reports the same failures directly: it returns false with a non-empty error.
        ReferenceList direct;
        QString error;
        EXPECT_FALSE(ReferenceList::LoadFolder(folder.path(), direct, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}
