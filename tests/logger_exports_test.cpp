// Logs as loggers and services export them, read and listed for an award:
// a confirmation report with comments after the values and upper-case bands,
// and a digital-mode program's log with lower-case tags and no confirmations.

#include "award/AwardList.h"
#include "logread/LogReader.h"

#include <gtest/gtest.h>

namespace {
const QString kFixtures = QStringLiteral(AWARD_FIXTURES "/logread/");
}

TEST(LoggerExports, ConfirmationReportWithCommentsIsReadWholeAndCounts)
{
    const LogReadResult r = ReadLogFile(kFixtures + QStringLiteral("lotwreport.adi"));
    ASSERT_TRUE(r.opened) << r.error.toStdString();
    EXPECT_EQ(r.summary(), QString()) << r.summary().toStdString();
    ASSERT_EQ(r.contacts.size(), 2u);
    EXPECT_EQ(r.stationCallsign, QStringLiteral("JA1XYZ"));
    const Contact& a = r.contacts[0];
    EXPECT_EQ(a.record[WorkField::Callsign], QStringLiteral("JA1ABC"));
    EXPECT_EQ(a.record[WorkField::Band], QStringLiteral("7"));
    EXPECT_EQ(a.record[WorkField::Jcc], QStringLiteral("100101"));
    EXPECT_EQ(a.state, QStringLiteral("10"));
    EXPECT_EQ(a.dxcc, 339);
    EXPECT_TRUE(a.confirmed);
    EXPECT_EQ(r.contacts[1].record[WorkField::Mode], QStringLiteral("FT4"));
    EXPECT_EQ(r.contacts[1].record[WorkField::Band], QStringLiteral("14"));

    AwardList list;
    list.setLog(r.contacts, false);
    list.choose(Award::Waja, false);
    EXPECT_EQ(list.scan().bandCounts[0], 2);
    list.choose(Award::Jcc, false);
    EXPECT_EQ(list.scan().bandCounts[0], 1) << "the second contact names no city";
}

TEST(LoggerExports, DigitalModeLogWithoutConfirmationsListsOnlyForAll)
{
    const LogReadResult r = ReadLogFile(kFixtures + QStringLiteral("wsjtx_log.adi"));
    ASSERT_TRUE(r.opened) << r.error.toStdString();
    EXPECT_EQ(r.summary(), QString()) << r.summary().toStdString();
    ASSERT_EQ(r.contacts.size(), 2u);
    EXPECT_EQ(r.stationCallsign, QStringLiteral("JA1XYZ"));
    EXPECT_EQ(r.contacts[0].record[WorkField::GridLocator], QStringLiteral("PM95"));
    EXPECT_EQ(r.contacts[1].record[WorkField::Mode], QStringLiteral("FT4"));
    EXPECT_EQ(r.contacts[1].record[WorkField::Band], QStringLiteral("14"));

    AwardList list;
    list.setLog(r.contacts, false);
    EXPECT_EQ(list.scan().bandCounts[0], 2);
    list.choose(Award::Jcc, true);
    EXPECT_EQ(list.scan().bandCounts[0], 0);
    EXPECT_TRUE(AwardNeeds(Award::Jcc).contains(QStringLiteral("CNTY")));
}
