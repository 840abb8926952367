// --summary, --summary-csv and --dates, the list's notes on standard error,
// and the League's list the program itself takes from the user's data folder.

#include "cli/CommandLine.h"
#include "cli/CommandLineRun.h"
#include "model/AppModel.h"
#include "logread/LogReader.h"
#include "platform/Ansi.h"
#include "print/LogDate.h"
#include "support/TempFolder.h"
#include "support/CommandLineCall.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Fixture log inside the source tree; each summary test below compares the program's output with
// what `summaryOf` computes from this same file.
const QString kSample = QStringLiteral(AWARD_SOURCE_DIR "/tools/demo/sample.adi");
// Fixture whose contacts carry one reference absent from the built-in list (1992) and one lapsed
// reference (0306); the notes tests and the user's-list test rely on both.
const QString kMistyped = QStringLiteral(AWARD_FIXTURES "/award/mistyped.adi");

// Unlike `run`, the helper `program` starts the built binary as a separate process, so start-up
// steps such as loading a user's list from the data folder also happen.
class CommandLineSummaryTest : public CommandLineTest {
protected:
    // The program itself, with the user's folders in the test's folder.
    int program(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the config and data folders at subfolders of the test's folder, so a list written
        // under `data/award-log-print` is the one the program finds at start-up.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
        // Windows needs no display; wine, which plays it here, draws on X.
#if !defined(Q_OS_WIN)
        env.remove(QStringLiteral("DISPLAY"));
#endif
        p.setProcessEnvironment(env);
        // The texts held against are the Japanese ones, whatever the locale.
        p.start(QStringLiteral(AWARD_BINARY), QStringList{QStringLiteral("--lang"), QStringLiteral("ja")} + args);
        // Waits up to 60 seconds; on a timeout the failure is only recorded, and output and exit
        // code are still read from the process as it stands.
        EXPECT_TRUE(p.waitForFinished(60000));
        out = QString::fromUtf8(p.readAllStandardOutput());
        err = QString::fromUtf8(p.readAllStandardError());
        // Callers compare this raw exit code with 0, not with the `Exit*` constants used for
        // `run`.
        return p.exitCode();
    }

    // The summary the model makes of a log, to hold the output against.
    static ProgressSummary summaryOf(const QString& log, Award award, bool unconfirmed, const QString& band = QString())
    {
        // Builds the expected value through the model alone, without the command line: open the
        // log, choose the award with the unconfirmed flag, then summarise; an empty band means the
        // summary without a band filter.
        AppModel model(AppModel::Start::CommandLine, QString(), {});
        LogReadResult read;
        EXPECT_TRUE(model.openLog(log, read));
        model.chooseAward(award, unconfirmed);
        return model.summary(band);
    }

};

// The built-in list with 1992 added, as the League might publish it.
QByteArray newerList()
{
    // The source tree's own list file is the base, so the newer list differs from the built-in one
    // only by what is added below.
    QFile builtIn(QStringLiteral(AWARD_SOURCE_DIR "/data/jarl-refs/no_list.json"));
    EXPECT_TRUE(builtIn.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(builtIn.readAll()).object();
    // Copies the existing entry 1002 under the new key 1992 and changes only its Japanese name, so
    // 1992 becomes a valid reference.
    QJsonObject entry = root.value(QStringLiteral("1002")).toObject();
    entry.insert(QStringLiteral("ja_name"), QStringLiteral("新市"));
    root.insert(QStringLiteral("1992"), entry);
    // The `_meta.last_update` value is what the user's-list test later expects to see printed in
    // the summary.
    root.insert(QStringLiteral("_meta"), QJsonObject{{QStringLiteral("last_update"), QStringLiteral("2031-04-01")}});
    return QJsonDocument(root).toJson();
}

} // namespace

TEST_F(CommandLineSummaryTest, OptionsAreTakenAndMistakesNamed)
{
    const CommandLineParse p = ParseCommandLine({QStringLiteral("--dates"), QStringLiteral("UTC"), QStringLiteral("--summary"),
                                                 QStringLiteral("--summary-csv"), QStringLiteral("s.csv"), QStringLiteral("l.adi")});
    ASSERT_TRUE(p.ok) << p.error.toStdString();
    EXPECT_EQ(p.options.dates, DateChoice::Utc);
    EXPECT_TRUE(p.options.summary);
    EXPECT_EQ(p.options.summaryCsvPath, QStringLiteral("s.csv"));
    // A summary counts as a batch action by itself, even when no `--pdf` or `--elog` is given.
    EXPECT_TRUE(p.options.batch()) << "the summary is an action of its own";
    // Without `--dates`, the default is `JapanForJapanese`; the dates test below checks what that
    // means for each contact.
    EXPECT_EQ(ParseCommandLine({QStringLiteral("l.adi")}).options.dates, DateChoice::JapanForJapanese);
    // The `--opt=value` form is accepted for `--summary-csv` as well.
    EXPECT_TRUE(ParseCommandLine({QStringLiteral("--summary-csv=s.csv"), QStringLiteral("l.adi")}).options.batch());

    struct Case {
        QStringList args;
        const char* named;
    } cases[] = {
        {{QStringLiteral("--dates"), QStringLiteral("local"), QStringLiteral("l.adi")}, "local"},
        {{QStringLiteral("--dates")}, "--dates"},
        {{QStringLiteral("--summary")}, "--summary"},
        {{QStringLiteral("--summary-csv"), QStringLiteral("s.csv")}, "--summary-csv"},
        {{QStringLiteral("--summary-csv="), QStringLiteral("l.adi")}, "--summary-csv"},
    };
    // Each case is a usage error: an unknown `--dates` value, a missing value, a summary without a
    // log, or an empty CSV path. Each must exit with `ExitUsage` and name the offending word on
    // standard error.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), ExitUsage) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.named))) << err.toStdString();
    }
    // The usage text must list the new options in exactly these spellings.
    EXPECT_TRUE(CommandLineUsage().contains(QStringLiteral("--dates auto|utc|jst")));
    EXPECT_TRUE(CommandLineUsage().contains(QStringLiteral("--summary-csv FILE")));
}

TEST_F(CommandLineSummaryTest, SummaryOfTheSampleLogOnStandardOutput)
{
    struct Case {
        QStringList args;
        Award award;
        bool unconfirmed;
        QString band;
    } cases[] = {
        {{QStringLiteral("--award"), QStringLiteral("jcc")}, Award::Jcc, false, {}},
        {{}, Award::Jcc, false, {}}, // every contact listed: JCC is counted
        {{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--unconfirmed"), QStringLiteral("--band"), QStringLiteral("7")}, Award::Jcc, true, QStringLiteral("7")},
        {{QStringLiteral("--award"), QStringLiteral("waja")}, Award::Waja, false, {}},
        {{QStringLiteral("--award"), QStringLiteral("jcg")}, Award::Jcg, false, {}},
    };
    // `--summary` and the log are added to each case, so only the award, band and unconfirmed
    // choices vary.
    for (const Case& c : cases) {
        const QStringList args = c.args + QStringList{QStringLiteral("--summary"), kSample};
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        ASSERT_EQ(run(args), ExitOk) << err.toStdString();
        const ProgressSummary expected = summaryOf(kSample, c.award, c.unconfirmed, c.band);
        // Standard output must be exactly the summary text, with nothing before or after it.
        EXPECT_EQ(out, SummaryText(expected));
        EXPECT_TRUE(out.contains(SummaryTotalsLine(expected)));
        EXPECT_TRUE(out.startsWith(AwardCaption(c.award))) << out.toStdString();
        // At least one confirmed reference in the expected summary, so that the equal comparisons
        // above cannot pass with an empty summary.
        EXPECT_GT(expected.count(ReferenceState::Confirmed), 0);
    }
    // Nothing printed, no callsign needed: a log without one is summed up too.
    const QString noStation = dir.write(QStringLiteral("nocall.adi"),
        "<CALL:6>JA1ABC <QSO_DATE:8>20230415 <TIME_ON:4>0312 <BAND:3>40m <MODE:2>CW <CNTY:4>1002 <DXCC:3>339 <QSL_RCVD:1>Y <EOR>\n");
    // This log has no header, so no station callsign; the summary must still succeed and count its
    // one confirmed contact.
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--summary"), noStation}), ExitOk) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("確認済 1 /"))) << out.toStdString();

    // The summary, then the PDF, in one command.
    const QString pdf = dir.file(QStringLiteral("jcc.pdf"));
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--summary"), QStringLiteral("--pdf"), pdf, kSample}), ExitOk) << err.toStdString();
    // The summary comes first on standard output, followed by the PDF's report line giving its
    // file name and page count.
    EXPECT_TRUE(out.startsWith(SummaryText(summaryOf(kSample, Award::Jcc, false))));
    EXPECT_TRUE(out.contains(QStringLiteral("jcc.pdf: 1 ページ")));
    EXPECT_TRUE(QFileInfo::exists(pdf));

    // A work file is a list already chosen: no summary.
    WorkContact w;
    w.callsign = QStringLiteral("JA1ABC");
    const QString work = dir.writeLines(QStringLiteral("Work.Txt"), {workLine(w)});
    // A work file is refused for `--summary` with `ExitFailed`; the error names the file and
    // standard output stays empty.
    EXPECT_EQ(run({QStringLiteral("--summary"), work}), ExitFailed);
    EXPECT_TRUE(err.contains(QStringLiteral("Work.Txt"))) << err.toStdString();
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(CommandLineSummaryTest, SummaryCsvReadsBackAndAFileThatCannotBeWrittenFails)
{
    // A CSV path alone, without `--summary`, is enough for a batch run; standard output then names
    // the written file.
    const QString csv = dir.file(QStringLiteral("jcc.csv"));
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--summary-csv"), csv, kSample}), ExitOk) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("jcc.csv"))) << out.toStdString();
    const ProgressSummary expected = summaryOf(kSample, Award::Jcc, false);

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte-order mark for spreadsheet programs";
    // Skips the three mark bytes, then splits on CRLF, dropping empty pieces such as the one after
    // the final line break.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One header line plus one line per counted reference.
    ASSERT_EQ(lines.size(), expected.total() + 1);
    EXPECT_EQ(lines[0], QStringLiteral("番号,名称,都道府県,状態,コールサイン,日付,消滅日,申請日"));
    int confirmed = 0;
    for (size_t i = 0; i < expected.rows.size(); ++i) {
        const SummaryRow& r = expected.rows[i];
        // A plain split on commas, so the test relies on no field in the sample holding a comma;
        // the size check below catches it if one does.
        const QStringList fields = lines[int(i) + 1].split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), 8) << lines[int(i) + 1].toStdString();
        EXPECT_EQ(fields[0], r.number);
        EXPECT_EQ(fields[3], ReferenceStateCaption(r.state));
        EXPECT_EQ(fields[4], r.callsign);
        // A true comparison adds 1, so this counts the rows whose state column carries the
        // confirmed caption.
        confirmed += fields[3] == QStringLiteral("確認済");
    }
    EXPECT_EQ(confirmed, expected.count(ReferenceState::Confirmed));
    EXPECT_GT(confirmed, 0);

    // A path under folders that do not exist: the run must fail, name the path in native form, and
    // leave no file behind.
    const QString nowhere = dir.file(QStringLiteral("no/such/folder/s.csv"));
    EXPECT_EQ(run({QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--summary-csv"), nowhere, kSample}), ExitFailed);
    EXPECT_TRUE(err.contains(QDir::toNativeSeparators(nowhere))) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST_F(CommandLineSummaryTest, DatesChooseTheDateInTheElectronicLog)
{
    // 15:30 UTC on 15 April is 00:30 on the 16th in Japan.
    const QString log = dir.write(QStringLiteral("late.adi"),
        "<STATION_CALLSIGN:6>JA1XYZ <EOH>\n"
        "<CALL:6>JA1ABC <QSO_DATE:8>20230415 <TIME_ON:4>1530 <BAND:3>40m <MODE:2>CW <DXCC:3>339 <CNTY:4>1002 <QSL_RCVD:1>Y <EOR>\n"
        "<CALL:4>W1AW <QSO_DATE:8>20230415 <TIME_ON:4>1530 <BAND:3>40m <MODE:2>CW <DXCC:3>291 <QSL_RCVD:1>Y <EOR>\n");
    // The expected texts are built by the same date formatter the program uses, so only the choice
    // of day is tested, not the format.
    const QString d15 = MakeLogDate(QStringLiteral("20230415"));
    const QString d16 = MakeLogDate(QStringLiteral("20230416"));
    struct Case {
        const char* dates; // null: not given
        QString ja, w;
    } cases[] = {
        {nullptr, d16, d15}, {"auto", d16, d15}, {"utc", d15, d15}, {"jst", d16, d16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dates ? c.dates : "default");
        QStringList args{QStringLiteral("--elog"), dir.file(QStringLiteral("JARL.txt")), log};
        // With no `--dates` given, the argument list is left as is, so the program's default is
        // what gets tested.
        if (c.dates)
            args = QStringList{QStringLiteral("--dates"), QString::fromLatin1(c.dates)} + args;
        ASSERT_EQ(run(args), ExitOk) << err.toStdString();
        QString ja, w;
        // The electronic log is read back through `fromAnsi` and split on CRLF. If a callsign
        // appeared on more than one line, the last such line would be kept.
        for (const QString& line : fromAnsi(dir.read(QStringLiteral("JARL.txt"))).split(QStringLiteral("\r\n"))) {
            if (line.contains(QStringLiteral("JA1ABC")))
                ja = line;
            if (line.contains(QStringLiteral("W1AW")))
                w = line;
        }
        // Tabs on both sides check the date as a whole field, not as part of some other text.
        EXPECT_TRUE(ja.contains(QLatin1Char('\t') + c.ja + QLatin1Char('\t'))) << ja.toStdString();
        EXPECT_TRUE(w.contains(QLatin1Char('\t') + c.w + QLatin1Char('\t'))) << w.toStdString();
    }
}

TEST_F(CommandLineSummaryTest, TheListsNotesGoToStandardError)
{
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--summary"), kMistyped}), ExitOk) << err.toStdString();
    // Each note gives the callsign, the date, the reference and the reason, separated by two
    // blanks.
    EXPECT_TRUE(err.contains(QStringLiteral("JA1BBB  2023-04-15  1992  連盟のリストにありません"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("JA7CCC  2010-01-01  0306  2006-02-19 に消滅"))) << err.toStdString();
    // The notes must not leak into standard output, so a summary piped elsewhere stays clean.
    EXPECT_FALSE(out.contains(QStringLiteral("連盟のリストにありません"))) << "standard output stays the summary";

    // Every contact listed: no number is checked, nothing to say.
    ASSERT_EQ(run({QStringLiteral("--elog"), dir.file(QStringLiteral("j.txt")), kMistyped}), ExitOk) << err.toStdString();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
}

// The program installs the user's list from the data folder at start-up.
TEST_F(CommandLineSummaryTest, TheUsersListInTheDataFolderTakesEffectAndADamagedOneIsRefused)
{
    const QStringList args{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--summary"), kMistyped};
    ASSERT_EQ(program(args), 0) << err.toStdString();
    // With no user's list in the data folder, the summary says it counted with the built-in list.
    EXPECT_TRUE(out.contains(QStringLiteral("内蔵の連盟リスト"))) << out.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("1992"))) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("確認済 2 /"))) << out.toStdString();
    // The third line of output, kept to compare with the run where the user's list is damaged.
    const QString builtInTotals = out.section(QLatin1Char('\n'), 2, 2);

    // A newer list: 1992 is a city now, and the summary names the list and its date.
    const QString userList = dir.write(QStringLiteral("data/award-log-print/no_list.json"), newerList());
    // Same arguments again; only the data folder has changed.
    ASSERT_EQ(program(args), 0) << err.toStdString();
    EXPECT_TRUE(out.contains(QDir::toNativeSeparators(userList))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("2031-04-01"))) << out.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("1992"))) << err.toStdString();
    // One more confirmed contact: the 1992 contact now counts instead of being noted.
    EXPECT_TRUE(out.contains(QStringLiteral("確認済 3 /"))) << out.toStdString();

    // A damaged one: said on standard error, and the built-in list counts.
    dir.write(QStringLiteral("data/award-log-print/no_list.json"), "{\"_meta\": {\"last_update\": \"2031");
    ASSERT_EQ(program(args), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("連盟のリスト %1 を読めませんでした").arg(QDir::toNativeSeparators(userList)))) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("内蔵の連盟リスト"))) << out.toStdString();
    // The damaged list changes nothing: the totals line matches the built-in run.
    EXPECT_EQ(out.section(QLatin1Char('\n'), 2, 2), builtInTotals);
    EXPECT_TRUE(err.contains(QStringLiteral("1992"))) << err.toStdString();
}
