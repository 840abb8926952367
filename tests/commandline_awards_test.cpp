// The League's other awards and the endorsements from the command line and
// the model: the options, the summary, the PDF's name, a top-up of the
// yearly AJA.

#include "award/ApplicationHistory.h"
#include "cli/CommandLine.h"
#include "cli/CommandLineRun.h"
#include "logread/LogReader.h"
#include "model/AppModel.h"
#include "records/UserSettings.h"
#include "sheet/SheetFormat.h"
#include "support/CommandLineCall.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every test below reads this log, and its contents fix the asserted counts: 120 confirmed in the
// 2026 season and one contact in 2025's.
const QString kAjaYear = QStringLiteral(AWARD_FIXTURES "/award/aja-year.adi");

using CommandLineAwardsTest = CommandLineTest;

} // namespace

// For a refused case only a fragment of the message is given, and it is matched as a substring, so
// the start of a long message is enough.
TEST(CommandLineAwards, Options)
{
    const struct {
        QStringList args;
        // The fragment the parse error must contain, or nullptr where the options must parse.
        const char* error; // nullptr: accepted
    } cases[] = {
        {{QStringLiteral("--award"), QStringLiteral("AJA-YEAR")}, nullptr},
        {{QStringLiteral("--award"), QStringLiteral("waga"), QStringLiteral("--mode"), QStringLiteral("usb")}, nullptr},
        {{QStringLiteral("--award"), QStringLiteral("wac")}, "--award には all, jcc, jcg, waja, ajd, aja, aja-year, waca, waga"},
        {{QStringLiteral("--award"), QStringLiteral("aja-year"), QStringLiteral("--season"), QStringLiteral("2025")}, nullptr},
        {{QStringLiteral("--award"), QStringLiteral("aja-year"), QStringLiteral("--season"), QStringLiteral("2024")}, "2025 年以降"},
        {{QStringLiteral("--award"), QStringLiteral("aja"), QStringLiteral("--season"), QStringLiteral("2026")}, "--award aja-year と一緒に"},
        {{QStringLiteral("--band"), QStringLiteral("7"), QStringLiteral("--mode"), QStringLiteral("CW"), QStringLiteral("--qrp")}, nullptr},
        {{QStringLiteral("--band"), QStringLiteral("7"), QStringLiteral("--mode"), QStringLiteral("CW"), QStringLiteral("--qrp"),
          QStringLiteral("--dstar")}, "特記は 3 つまでです (バンド、モード、QRP、衛星、D-STAR から): 7MHz CW QRP D-STAR"},
        {{QStringLiteral("--mode"), QStringLiteral("FT8"), QStringLiteral("--qrp"), QStringLiteral("--satellite"),
          QStringLiteral("--dstar")}, "特記は 3 つまで"},
        {{QStringLiteral("--award"), QStringLiteral("waca"), QStringLiteral("--new-only")}, nullptr},
    };
    // ok must agree with whether an error is expected, and the failure output names the arguments
    // so the broken case can be found.
    for (const auto& c : cases) {
        const CommandLineParse p = ParseCommandLine(c.args);
        EXPECT_EQ(p.ok, c.error == nullptr) << c.args.join(QLatin1Char(' ')).toStdString() << ": " << p.error.toStdString();
        if (c.error)
            EXPECT_TRUE(p.error.contains(QString::fromUtf8(c.error))) << p.error.toStdString();
    }
    // Accepted options also come back normalised: the award keeps the case it was given, while the
    // mode "usb" is stored as "SSB".
    const CommandLineParse p = ParseCommandLine({QStringLiteral("--award"), QStringLiteral("waga"), QStringLiteral("--mode"),
                                                 QStringLiteral("usb"), QStringLiteral("--satellite")});
    EXPECT_EQ(p.options.award, QStringLiteral("waga"));
    EXPECT_EQ(p.options.endorsements.mode, QStringLiteral("SSB"));
    EXPECT_TRUE(p.options.endorsements.satellite);
}

TEST_F(CommandLineAwardsTest, TheYearlyAjaSummaryOfEachSeason)
{
    // run comes from the CommandLineTest fixture and leaves the run's standard output in out and
    // its standard error in err. Without --season the newest season of the log, 2026, is summed
    // up.
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("aja-year"), QStringLiteral("--summary"), kAjaYear}), ExitOk)
        << err.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("年間AJA 2026 年度 集計"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("申請受付 2027-04-01〜2027-04-30")));
    EXPECT_TRUE(out.contains(QStringLiteral("確認済 120 / 交信済 1 /"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("年間AJA-100 達成")));
    // Notes on the list's entries go to standard error and stay out of the summary on standard
    // output.
    EXPECT_TRUE(err.contains(QStringLiteral("JA4SEA/MM"))) << "told with the list's notes";
    EXPECT_TRUE(err.contains(QStringLiteral("2001  政令指定都市の番号で区がない")));

    // The last Japan day of 2025's season has one contact, on one band.
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("aja-year"), QStringLiteral("--season"), QStringLiteral("2025"),
                   QStringLiteral("--summary"), kAjaYear}),
              ExitOk);
    // The 2025 season holds one confirmed contact on one band, so the summary reports that
    // contacts on two or more bands are still needed.
    EXPECT_TRUE(out.contains(QStringLiteral("確認済 1 / 交信済 0 /"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("2 バンド以上の交信が必要")));

    // Every award answers --summary.
    for (const char* award : {"ajd", "aja", "waca", "waga"}) {
        // out is replaced on each run, so after the loop it holds only the last award's summary,
        // waga's, which the check below reads.
        EXPECT_EQ(run({QStringLiteral("--award"), QString::fromLatin1(award), QStringLiteral("--unconfirmed"),
                       QStringLiteral("--summary"), kAjaYear}),
                  ExitOk)
            << award << err.toStdString();
        EXPECT_FALSE(out.isEmpty()) << award;
    }
    EXPECT_TRUE(out.contains(QStringLiteral("存在する 郡"))) << out.toStdString();
}

TEST_F(CommandLineAwardsTest, AFourthEndorsementIsRefusedByTheModel)
{
    // The model is started the way the command line starts it, and openLog reports what the
    // reading found through read.
    AppModel model(AppModel::Start::CommandLine, QString(), QStringList());
    LogReadResult read;
    ASSERT_TRUE(model.openLog(kAjaYear, read));
    model.chooseAward(Award::AjaYear, false);
    // The season defaults to the newest in the log, and seasons lists them newest first.
    EXPECT_EQ(model.season(), 2026) << "the newest season of the log";
    EXPECT_EQ(model.seasons(), (std::vector<int>{2026, 2025}));
    EXPECT_TRUE(model.modes().contains(QStringLiteral("FT8")));
    QString error;
    // A mode given in lower case is stored in upper case, and the band "7" is counted together
    // with the endorsements.
    ASSERT_TRUE(model.chooseEndorsements({.mode = QStringLiteral("cw")}, QStringLiteral("7"), &error));
    EXPECT_EQ(model.endorsements().mode, QStringLiteral("CW"));
    // CW, QRP, satellite and band 7 make four endorsements, one over the limit of three, so the
    // call returns false, fills error and leaves the current endorsements as they were.
    EXPECT_FALSE(model.chooseEndorsements({.mode = QStringLiteral("CW"), .qrp = true, .satellite = true},
                                          QStringLiteral("7"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("特記は 3 つまで")));
    EXPECT_EQ(model.endorsements().mode, QStringLiteral("CW")) << "left as it was";
    EXPECT_FALSE(model.endorsements().qrp);
    // With the band "ALL" the band does not count, so three endorsements pass, and
    // endorsementProblem then reports the limit only once a single band is named.
    ASSERT_TRUE(model.chooseEndorsements({.mode = QStringLiteral("CW"), .qrp = true, .satellite = true}, QStringLiteral("ALL")));
    EXPECT_TRUE(model.endorsementProblem(QStringLiteral("ALL")).isEmpty());
    EXPECT_TRUE(model.endorsementProblem(QStringLiteral("7")).startsWith(QStringLiteral("特記は 3 つまで")))
        << "a band chosen after three endorsements";
    // Back to CW alone, so the names below carry one endorsement.
    ASSERT_TRUE(model.chooseEndorsements({.mode = QStringLiteral("CW")}));

    model.setCallsignOption(QStringLiteral("JA1XYZ"));
    // The file name and the title join callsign, award, season, band, mode and format, while for
    // Award::All only the callsign and the format remain.
    EXPECT_EQ(model.pdfFileName(Format40, QStringLiteral("7")), QStringLiteral("JA1XYZ-AJA-YEAR-2026-7-CW-リストA40局.pdf"));
    EXPECT_EQ(model.pdfTitle(Format40, QStringLiteral("7")), QStringLiteral("JA1XYZ 年間AJA 2026 年度 7MHz CW リストA40局"));
    model.chooseAward(Award::All, false);
    EXPECT_EQ(model.pdfFileName(Format40, QStringLiteral("7")), QStringLiteral("JA1XYZ-リストA40局.pdf"));
}

TEST_F(CommandLineAwardsTest, ATopUpLeavesOutOnlyTheSameAwardAndEndorsements)
{
    // --mark-applied records the application in the callsign's history, which is read back below
    // from the data folder.
    const QString pdf = dir.file(QStringLiteral("a.pdf"));
    const QStringList base{QStringLiteral("--award"), QStringLiteral("aja-year"), QStringLiteral("--callsign"),
                           QStringLiteral("JA1XYZ"), QStringLiteral("--pdf"), pdf};
    ASSERT_EQ(run(base + QStringList{QStringLiteral("--mode"), QStringLiteral("FT8"), QStringLiteral("--mark-applied"), kAjaYear}),
              ExitOk)
        << err.toStdString();
    ApplicationHistory history(UserSettings::dataFolder(), QStringLiteral("JA1XYZ"));
    ASSERT_TRUE(history.load()) << history.error().toStdString();
    ASSERT_EQ(history.applications().size(), 1u);
    const Application& first = history.applications()[0];
    EXPECT_EQ(first.award, Award::AjaYear);
    EXPECT_EQ(first.season, 2026);
    EXPECT_EQ(first.endorsements.mode, QStringLiteral("FT8"));
    // ft8 is the number of references applied for with FT8, and a later summary must show exactly
    // this number as applied.
    const int ft8 = int(first.references.size());
    ASSERT_GT(ft8, 0);

    // The same endorsement: nothing new. Another one, or none: everything again.
    EXPECT_EQ(run(base + QStringList{QStringLiteral("--mode"), QStringLiteral("FT8"), QStringLiteral("--new-only"), kAjaYear}),
              ExitFailed);
    // With the same award, season and endorsement, --new-only has nothing left to print, so the
    // run fails with this message.
    EXPECT_TRUE(err.contains(QStringLiteral("新しい照合番号はありません"))) << err.toStdString();
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("aja-year"), QStringLiteral("--callsign"), QStringLiteral("JA1XYZ"),
                   QStringLiteral("--new-only"), QStringLiteral("--summary"), kAjaYear}),
              ExitOk);
    // The FT8 application does not count against a list without endorsements, so all 120 confirmed
    // references can still be applied for.
    EXPECT_TRUE(out.contains(QStringLiteral("確認済 120 /"))) << "no application without endorsements yet";
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("aja-year"), QStringLiteral("--callsign"), QStringLiteral("JA1XYZ"),
                   QStringLiteral("--mode"), QStringLiteral("FT8"), QStringLiteral("--summary"), kAjaYear}),
              ExitOk);
    // With FT8 chosen again, the summary counts the earlier application's references as applied.
    EXPECT_TRUE(out.contains(QStringLiteral("申請済 %1 /").arg(ft8))) << out.toStdString();
}
