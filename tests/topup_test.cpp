// A logger's CSV log and top-up applications as the user reaches them: the
// command line (--exclude-mark, --new-only, --mark-applied), the window (the
// 申請 row, the Option menu's entries, the question after a save) and the model.

#include "award/ApplicationHistory.h"
#include "award/ApplicationTexts.h"
#include "award/ProgressSummary.h"
#include "award/ReferenceList.h"
#include "cli/CommandLine.h"
#include "cli/CommandLineRun.h"
#include "logread/LogReader.h"
#include "platform/Ansi.h"
#include "records/UserSettings.h"
#include "support/FakePlatform.h"
#include "support/MainWindowControls.h"
#include "support/TempFolder.h"
#include "ui/ApplicationStrip.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "ui/StandaloneSession.h"
#include "ui/SummaryWindow.h"
#include "support/CommandLineCall.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTableView>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kHamlog = QStringLiteral(AWARD_FIXTURES "/hamlog/");

// One HAMLOG line: a JCC city, confirmed unless the QSL column says otherwise.
QByteArray line(const char* call, const char* date, const char* code, const char* qsl = "J**")
{
    return QByteArray(call) + ',' + date + ",12:00J,599,599,7,CW," + code + ",PM95," + qsl + ",,,,,0\r\n";
}

const QByteArray kFirstTwo = line("JA1AAA", "23/01/05", "1002") + line("JA1BBB", "23/01/06", "1003");
const QByteArray kTwoMore = line("JA8CCC", "23/02/01", "0101") + line("JA8DDD", "23/02/02", "0102");

class TopUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.file(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data"))));
    }
    void TearDown() override
    {
        session.reset();
        form.reset();
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    int run(const QStringList& args)
    {
        const int status = CallCommandLine(args, out, err);
        setPlatform(&fake); // the command line's console platform is gone
        return status;
    }

    // The references --pdf lists, read from the pages it prints.
    QStringList listed(const QStringList& args)
    {
        RecordingPrinter printer;
        QString e;
        QTextStream es(&e);
        const bool printed = PrintCommandLinePages(ParseCommandLine(args).options, printer, es);
        setPlatform(&fake); // the command line's console platform is gone
        if (!printed)
            return {QStringLiteral("refused: ") + e};
        return references(printer);
    }

    static QStringList references(const RecordingPrinter& printer)
    {
        static const QStringList known{QStringLiteral("1002"), QStringLiteral("1003"), QStringLiteral("0101"),
                                       QStringLiteral("0102")};
        QStringList refs;
        for (const RecordingPrinter::Mark& m : printer.texts())
            if (known.contains(m.text.trimmed()))
                refs << m.text.trimmed();
        return refs;
    }

    QStringList jcc(const QString& log, const QStringList& more = {})
    {
        return QStringList{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--callsign"),
                           QStringLiteral("JA1XYZ")}
               + more + QStringList{QStringLiteral("--pdf"), dir.file(QStringLiteral("out.pdf")), log};
    }

    QString historyFile() const { return dir.file(QStringLiteral("data/award-log-print/applications-JA1XYZ.json")); }

    void openWindow()
    {
        form = std::make_unique<MainWindow>(dir.file(QStringLiteral("program")), QStringList());
        session = std::make_unique<StandaloneSession>(*form);
        form->setStandalone(UserSettings::dataFolder());
        form->model().setCallsignOption(QStringLiteral("JA1XYZ"));
        ASSERT_TRUE(form->load());
        session->attach();
    }

    FakePlatform fake;
    TempFolder dir;
    QString out, err;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<StandaloneSession> session;
};

} // namespace

TEST_F(TopUpTest, CommandLineOptionsAndStartMode)
{
    struct Row {
        QStringList args;
        bool ok;
        const char* said;
    };
    const QString pdf = QStringLiteral("x.pdf"), log = QStringLiteral("log.csv");
    const Row rows[] = {
        {{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--new-only"), QStringLiteral("--mark-applied"),
          QStringLiteral("--exclude-mark"), QStringLiteral("X"), QStringLiteral("--pdf"), pdf, log},
         true, ""},
        {{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--mark-applied"), log}, false, "--pdf"},
        {{QStringLiteral("--new-only"), QStringLiteral("--pdf"), pdf, log}, false, "--award"},
        {{QStringLiteral("--exclude-mark"), QStringLiteral("XY"), log}, false, "1 文字"},
        {{QStringLiteral("--exclude-mark"), QString(), log}, true, ""},
    };
    for (const Row& r : rows) {
        const CommandLineParse p = ParseCommandLine(r.args);
        EXPECT_EQ(p.ok, r.ok) << r.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(p.error.contains(QString::fromUtf8(r.said))) << p.error.toStdString();
    }
    const CommandLineOptions o = ParseCommandLine(rows[0].args).options;
    EXPECT_TRUE(o.newOnly && o.markApplied && o.excludeMarkGiven);
    EXPECT_EQ(o.excludeMark, QLatin1Char('X'));
    const CommandLineOptions none = ParseCommandLine(rows[4].args).options;
    EXPECT_TRUE(none.excludeMarkGiven);
    EXPECT_TRUE(none.excludeMark.isNull());

    // A single CSV file is a log, not the family's call; the family's call stays as it was.
    EXPECT_EQ(DetectStartMode({QStringLiteral("mylog.csv")}), StartMode::Standalone);
    EXPECT_EQ(DetectStartMode({QStringLiteral("MYLOG.CSV")}), StartMode::Standalone);
    EXPECT_EQ(DetectStartMode({QStringLiteral("@/home/me/VIZER/ZAROZUV.ENV")}), StartMode::Family);
    EXPECT_EQ(DetectStartMode({QStringLiteral("@/home/me/my"), QStringLiteral("logs.csv")}), StartMode::Family);
}

// Apply, add contacts, list only the new ones, take the application back: the
// whole list returns.
TEST_F(TopUpTest, ACycleThroughTheCommandLine)
{
    const QString log = dir.write(QStringLiteral("log.csv"), kFirstTwo);
    ASSERT_EQ(run(jcc(log, {QStringLiteral("--mark-applied")})), ExitOk) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("2 件の照合番号を申請済み"))) << out.toStdString();
    ApplicationHistory history(UserSettings::dataFolder(), QStringLiteral("JA1XYZ"));
    EXPECT_EQ(history.path(), historyFile());
    ASSERT_TRUE(history.load()) << history.error().toStdString();
    ASSERT_EQ(history.applications().size(), 1u);
    EXPECT_EQ(history.applications()[0].award, Award::Jcc);
    EXPECT_EQ(history.applications()[0].band, QString());
    EXPECT_EQ(history.applications()[0].date, QDate::currentDate());
    EXPECT_EQ(history.applications()[0].references.size(), 2u);
    EXPECT_EQ(history.applications()[0].references[0].callsign, QStringLiteral("JA1AAA"));

    // Nothing new yet: --new-only says so and writes nothing.
    EXPECT_EQ(run(jcc(log, {QStringLiteral("--new-only")})), ExitFailed);
    EXPECT_TRUE(err.contains(QStringLiteral("新しい照合番号はありません"))) << err.toStdString();

    dir.write(QStringLiteral("log.csv"), kFirstTwo + kTwoMore);
    EXPECT_EQ(listed(jcc(log, {QStringLiteral("--new-only")})), (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
    EXPECT_EQ(listed(jcc(log)), (QStringList{QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("1002"),
                                             QStringLiteral("1003")}));
    // The second application lists only the new ones.
    ASSERT_EQ(run(jcc(log, {QStringLiteral("--new-only"), QStringLiteral("--mark-applied")})), ExitOk) << err.toStdString();
    ASSERT_TRUE(history.load());
    ASSERT_EQ(history.applications().size(), 2u);
    EXPECT_EQ(history.applications()[1].references.size(), 2u);
    EXPECT_EQ(history.applications()[1].references[0].reference, QStringLiteral("0101"));
    // In a log of one band that band is every band: nothing new there either.
    EXPECT_TRUE(listed(jcc(log, {QStringLiteral("--new-only"), QStringLiteral("--band"), QStringLiteral("7")}))
                    .value(0)
                    .startsWith(QStringLiteral("refused")));

    // Taken back through the model: the second one's references are new again.
    AppModel model(AppModel::Start::CommandLine, QString(), QStringList());
    model.setCallsignOption(QStringLiteral("JA1XYZ"));
    LogReadResult read;
    ASSERT_TRUE(model.openLog(log, read));
    model.chooseAward(Award::Jcc, false);
    ASSERT_TRUE(model.setNewOnly(true));
    EXPECT_EQ(model.listedCount(QStringLiteral("ALL")), 0);
    Application taken;
    ASSERT_TRUE(model.takeBackLastApplication(&taken)) << model.historyError().toStdString();
    EXPECT_EQ(taken.references.size(), 2u);
    EXPECT_EQ(model.listedCount(QStringLiteral("ALL")), 2) << "the list follows at once";
    EXPECT_EQ(listed(jcc(log, {QStringLiteral("--new-only")})), (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
    ASSERT_TRUE(model.takeBackLastApplication());
    EXPECT_EQ(listed(jcc(log, {QStringLiteral("--new-only")})).size(), 4) << "the full list returns";
    EXPECT_FALSE(model.takeBackLastApplication());
    EXPECT_EQ(model.historyError(), QStringLiteral("取り消す申請がありません"));
}

// A history that does not read is left as it is, and nothing is recorded.
TEST_F(TopUpTest, ADamagedHistoryIsToldAndLeftAlone)
{
    const QString log = dir.write(QStringLiteral("log.csv"), kFirstTwo);
    const QByteArray damaged = "{\"applications\": [ {\"award\": \"JCC\", ";
    dir.write(QStringLiteral("data/award-log-print/applications-JA1XYZ.json"), damaged);
    auto fileNow = [this] {
        QFile f(historyFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    for (const QString& option : {QStringLiteral("--mark-applied"), QStringLiteral("--new-only")}) {
        EXPECT_EQ(run(jcc(log, {option})), ExitFailed) << option.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("壊れています"))) << err.toStdString();
        EXPECT_EQ(fileNow(), damaged);
    }

    openWindow();
    ASSERT_TRUE(session->openLog(log));
    session->chooseAward(Award::Jcc, false);
    fake.messages.clear();
    session->applications->newOnlyBox->click();
    EXPECT_FALSE(session->applications->newOnlyBox->isChecked());
    EXPECT_FALSE(session->applications->markApplied());
    fake.yesNo << true;
    EXPECT_FALSE(session->applications->takeBackLast());
    ASSERT_EQ(fake.messages.size(), 3u);
    for (const auto& m : fake.messages)
        EXPECT_TRUE(m.text.contains(QStringLiteral("壊れています"))) << m.text.toStdString();
    EXPECT_EQ(fileNow(), damaged);
}

TEST_F(TopUpTest, ACycleThroughTheWindow)
{
    const QString log = dir.write(QStringLiteral("log.csv"), kFirstTwo);
    openWindow();
    ApplicationStrip& strip = *session->applications;
    EXPECT_EQ(strip.frame->title(), QStringLiteral("申請"));
    EXPECT_EQ(strip.newOnlyBox->text(), QStringLiteral("前回までの申請分を除く"));
    const QList<QAction*> options = ui(*form).optionMenu->actions();
    ASSERT_GE(options.size(), 2);
    EXPECT_EQ(options[options.size() - 2], strip.markAppliedAction);
    EXPECT_EQ(options.last(), strip.takeBackAction);
    EXPECT_EQ(strip.markAppliedAction->text(), QStringLiteral("申請済みにする"));
    EXPECT_EQ(strip.takeBackAction->text(), QStringLiteral("最後の申請を取り消す"));

    // Nothing to apply for with every contact listed.
    ASSERT_TRUE(session->openLog(log));
    EXPECT_FALSE(strip.newOnlyBox->isEnabled());
    EXPECT_FALSE(strip.markAppliedAction->isEnabled());
    session->chooseAward(Award::Jcc, false);
    EXPECT_TRUE(strip.newOnlyBox->isEnabled());
    EXPECT_TRUE(strip.markAppliedAction->isEnabled());

    // A saved PDF file asks; "no" records nothing.
    fake.answers << dir.file(QStringLiteral("first.pdf"));
    form->savePdf();
    ASSERT_EQ(fake.yesNoAsked.size(), 1);
    EXPECT_TRUE(fake.yesNoAsked[0].contains(QStringLiteral("照合番号 2 件"))) << fake.yesNoAsked[0].toStdString();
    EXPECT_FALSE(QFile::exists(historyFile()));
    // 印刷開始 asks too; "yes" records it.
    fake.yesNo << true;
    form->startPrint();
    ASSERT_EQ(fake.yesNoAsked.size(), 2);
    ASSERT_TRUE(QFile::exists(historyFile()));
    EXPECT_TRUE(fake.messages.back().text.contains(QStringLiteral("2 件を申請済み"))) << fake.messages.back().text.toStdString();

    dir.write(QStringLiteral("log.csv"), kFirstTwo + kTwoMore);
    ASSERT_TRUE(session->openLog(log));
    EXPECT_EQ(form->model().scan().bandCounts[0], 4);
    strip.newOnlyBox->click();
    ASSERT_TRUE(strip.newOnlyBox->isChecked());
    EXPECT_EQ(form->model().scan().bandCounts[0], 2);
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(QStringLiteral("印刷する交信 2 件 (JCC)、前回までの申請分を除く")))
        << form->statusBar()->currentMessage().toStdString();
    fake.recorder.reset();
    form->startPrint(); // answered no
    EXPECT_EQ(references(fake.recorder), (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
    EXPECT_EQ(form->pageCount(), 1);

    // 申請済みにする from the menu: nothing new is left.
    strip.markAppliedAction->trigger();
    EXPECT_EQ(form->model().scan().bandCounts[0], 0);
    EXPECT_EQ(ui(*form).endPageEdit->text(), QStringLiteral("0"));

    // Taken back after a "no", then a "yes": the two come back.
    strip.takeBackAction->trigger();
    EXPECT_EQ(form->model().scan().bandCounts[0], 0);
    fake.yesNo << true;
    strip.takeBackAction->trigger();
    EXPECT_TRUE(fake.messages.back().text.contains(QStringLiteral("取り消しました"))) << fake.messages.back().text.toStdString();
    EXPECT_EQ(form->model().scan().bandCounts[0], 2);
    fake.yesNo << true;
    strip.takeBackAction->trigger();
    EXPECT_EQ(form->model().scan().bandCounts[0], 4);
    strip.newOnlyBox->click();
    EXPECT_FALSE(form->model().newOnly());
    EXPECT_FALSE(form->statusBar()->currentMessage().contains(QStringLiteral("前回まで")))
        << form->statusBar()->currentMessage().toStdString();

    // Disabled during a run.
    emit form->runBusy(true);
    EXPECT_FALSE(strip.newOnlyBox->isEnabled());
    EXPECT_FALSE(strip.markAppliedAction->isEnabled());
    EXPECT_FALSE(strip.takeBackAction->isEnabled());
    emit form->runBusy(false);
    EXPECT_TRUE(strip.takeBackAction->isEnabled());
}

// A HAMLOG CSV names no station: recording an application asks for the
// applicant's callsign the way 印刷開始 does, once, and keeps the answer.
TEST_F(TopUpTest, MarkingAppliedAsksForTheCallsignOnceWhenTheLogNamesNone)
{
    const QString log = dir.write(QStringLiteral("log.csv"), kFirstTwo);
    form = std::make_unique<MainWindow>(dir.file(QStringLiteral("program")), QStringList());
    session = std::make_unique<StandaloneSession>(*form);
    form->setStandalone(UserSettings::dataFolder());
    ASSERT_TRUE(form->load());
    session->attach();
    ASSERT_TRUE(session->openLog(log));
    session->chooseAward(Award::Jcc, false);
    ApplicationStrip& strip = *session->applications;

    // Cancelled: nothing is recorded, and the refusal says why.
    strip.markAppliedAction->trigger();
    ASSERT_EQ(fake.questions.size(), 1);
    EXPECT_EQ(fake.questions[0], MainWindowTexts::AskCallsign);
    EXPECT_FALSE(QFile::exists(historyFile()));
    EXPECT_EQ(fake.messages.back().text, ApplicationTexts::NoCallsign);

    // Asked again on a new try (the earlier one was cancelled), answered, kept.
    fake.answers << QStringLiteral("JA1XYZ");
    strip.markAppliedAction->trigger();
    EXPECT_EQ(fake.questions.size(), 2);
    ASSERT_TRUE(QFile::exists(historyFile()));
    EXPECT_TRUE(fake.messages.back().text.contains(QStringLiteral("2 件を申請済み"))) << fake.messages.back().text.toStdString();
    EXPECT_EQ(form->model().applicantCallsign(), QStringLiteral("JA1XYZ"));
    QFile settings(form->model().settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("JA1XYZ"));

    // Known now: taking it back asks no more.
    fake.yesNo << true;
    strip.takeBackAction->trigger();
    EXPECT_EQ(fake.questions.size(), 2);
    EXPECT_TRUE(fake.messages.back().text.contains(QStringLiteral("取り消しました"))) << fake.messages.back().text.toStdString();
}

// The mark keeps a contact out, from the command line and from the window,
// where it is kept in the user's settings file.
TEST_F(TopUpTest, TheExclusionMarkKeepsContactsOut)
{
    const QString log = dir.write(QStringLiteral("log.csv"), kFirstTwo + line("JA8CCC", "23/02/01", "0101", "X**"));
    EXPECT_EQ(listed(jcc(log)).size(), 3);
    EXPECT_EQ(listed(jcc(log, {QStringLiteral("--exclude-mark"), QStringLiteral("X")})).size(), 2);

    openWindow();
    ApplicationStrip& strip = *session->applications;
    ASSERT_TRUE(session->openLog(log));
    session->chooseAward(Award::Jcc, false);
    EXPECT_EQ(form->model().scan().bandCounts[0], 3);
    strip.excludeMarkEdit->setText(QStringLiteral("X"));
    emit strip.excludeMarkEdit->editingFinished();
    EXPECT_EQ(form->model().scan().bandCounts[0], 2);
    QFile env(UserSettings::path());
    ASSERT_TRUE(env.open(QIODevice::ReadOnly));
    EXPECT_TRUE(env.readAll().contains("#EXCLUDEMARK,X\r\n"));
    env.close();
    EXPECT_EQ(UserSettings::excludeMark(UserSettings::path()), QLatin1Char('X'));
    // The command line takes the saved mark unless told otherwise.
    EXPECT_EQ(listed(jcc(log)).size(), 2);
    EXPECT_EQ(listed(jcc(log, {QStringLiteral("--exclude-mark"), QString()})).size(), 3);

    // The next window starts with it.
    session.reset();
    form.reset();
    openWindow();
    EXPECT_EQ(session->applications->excludeMarkEdit->text(), QStringLiteral("X"));
    ASSERT_TRUE(session->openLog(log));
    session->chooseAward(Award::Jcc, false);
    EXPECT_EQ(form->model().scan().bandCounts[0], 2);
    session->applications->setExcludeMark(QString());
    EXPECT_EQ(form->model().scan().bandCounts[0], 3);
    EXPECT_TRUE(UserSettings::excludeMark(UserSettings::path()).isNull());
}

// The same contacts as ADIF and as HAMLOG CSV print the same pages, mark for mark.
TEST_F(TopUpTest, TheSameContactsAsAdifAndAsCsvPrintTheSamePages)
{
    struct Row {
        const char* award;
        const char* format;
        const char* remark;
    };
    const Row rows[] = {
        {"all", "40", "Rmk1"}, {"all", "B", "Jcc"}, {"jcc", "80", "Qth"}, {"jcg", "40", ""}, {"waja", "80", "Band"}, {"jcc", "40", "Rmk2"},
    };
    for (const Row& r : rows) {
        auto pages = [&](const QString& log, RecordingPrinter& printer) {
            QStringList args{QStringLiteral("--award"), QLatin1String(r.award), QStringLiteral("--unconfirmed"),
                             QStringLiteral("--format"), QLatin1String(r.format), QStringLiteral("--callsign"),
                             QStringLiteral("JA1XYZ")};
            if (*r.remark)
                args << QStringLiteral("--remark") << QLatin1String(r.remark);
            args << QStringLiteral("--pdf") << QStringLiteral("x.pdf") << log;
            QString e;
            QTextStream es(&e);
            EXPECT_TRUE(PrintCommandLinePages(ParseCommandLine(args).options, printer, es)) << e.toStdString();
        };
        RecordingPrinter adif, csv;
        pages(kHamlog + QStringLiteral("same_contacts.adi"), adif);
        pages(kHamlog + QStringLiteral("same_contacts.csv"), csv);
        SCOPED_TRACE(r.award);
        ASSERT_GT(adif.marks.size(), 0u);
        EXPECT_EQ(adif.documentsBegun, csv.documentsBegun);
        ASSERT_EQ(adif.marks.size(), csv.marks.size());
        for (size_t i = 0; i < adif.marks.size(); ++i) {
            EXPECT_EQ(adif.marks[i].text, csv.marks[i].text) << i;
            EXPECT_DOUBLE_EQ(adif.marks[i].x, csv.marks[i].x) << i;
            EXPECT_DOUBLE_EQ(adif.marks[i].y, csv.marks[i].y) << i;
            EXPECT_EQ(adif.marks[i].stretch, csv.marks[i].stretch) << i;
        }
    }
}

// A CSV log in the window: the open dialog offers it, what was odd is told
// once, and a file with no readable line is refused with the open log kept.
TEST_F(TopUpTest, ACsvLogInTheWindow)
{
    openWindow();
    fake.answers << kHamlog + QStringLiteral("broken_lines.csv");
    session->openAction->trigger();
    ASSERT_FALSE(fake.questions.isEmpty());
    EXPECT_EQ(form->model().logPath(), kHamlog + QStringLiteral("broken_lines.csv"));
    ASSERT_EQ(fake.messages.size(), 1u) << fake.messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("broken_lines.csv")));
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("2 行目"))) << fake.messages[0].text.toStdString();
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("broken_lines.csv - ")));
    const int before = form->model().scan().bandCounts[0];
    EXPECT_GT(before, 0);

    fake.messages.clear();
    QMimeData data;
    const QString nothing = dir.write(QStringLiteral("nothing.csv"), "JA1AAA,24/01/05\r\n,,\r\n");
    data.setUrls({QUrl::fromLocalFile(nothing)});
    emit form->logDropped(form->droppedLog(data));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("nothing.csv"))) << fake.messages[0].text.toStdString();
    EXPECT_EQ(form->model().logPath(), kHamlog + QStringLiteral("broken_lines.csv")) << "the open log stays";
    EXPECT_EQ(form->model().scan().bandCounts[0], before);
}

// The summary's fourth state: references applied for, with the date, counted
// apart from the confirmed ones not applied for yet.
TEST_F(TopUpTest, TheSummaryShowsWhatWasAppliedFor)
{
    LogReadResult read = ReadLogFile(dir.write(QStringLiteral("log.csv"), kFirstTwo + kTwoMore
                                                                           + line("JA1EEE", "23/03/01", "1004", "J*")));
    ASSERT_TRUE(read.opened) << read.error.toStdString();
    const QHash<QString, QDate> applied{{QStringLiteral("1002"), QDate(2024, 5, 1)},
                                        {QStringLiteral("1003"), QDate(2024, 5, 1)},
                                        {QStringLiteral("0101"), QDate(2025, 1, 10)}};
    const ProgressSummary s = SummarizeProgress(read.contacts, Award::Jcc, QString(), false, ReferenceList::BuiltIn(), applied);
    EXPECT_EQ(s.count(ReferenceState::Applied), 3);
    EXPECT_EQ(s.count(ReferenceState::Confirmed), 1); // 0102
    EXPECT_EQ(s.count(ReferenceState::Worked), 1);    // 1004, no card yet
    EXPECT_EQ(SummaryTotalsLine(s), QStringLiteral("申請済 3 / 確認済 (未申請) 1 / 交信済 1 / 未交信 %1 (全 %2)")
                                        .arg(s.total() - 5)
                                        .arg(s.total()));
    EXPECT_EQ(SummaryClassLine(s), QStringLiteral("JCC-100 まであと 96")) << "applied ones were confirmed";
    const QStringList text = SummaryText(s).split(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("2024-05-01 申請分 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("2025-01-10 申請分 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("未確認の番号 (%1):").arg(s.total() - 4)));

    const QString csv = dir.file(QStringLiteral("summary.csv"));
    QString error;
    ASSERT_TRUE(WriteSummaryCsv(s, csv, &error)) << error.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("\r\n1002,八王子,東京都,申請済,JA1AAA,2023-01-05,,2024-05-01\r\n"))) << written.left(400).toStdString();

    SummaryWindow w;
    w.setSummary(s);
    ASSERT_TRUE(w.stateBoxes[size_t(ReferenceState::Applied)]);
    EXPECT_EQ(w.stateBoxes[size_t(ReferenceState::Applied)]->text(), QStringLiteral("申請済"));
    for (ReferenceState st : {ReferenceState::Confirmed, ReferenceState::Worked, ReferenceState::NotWorked})
        w.stateBoxes[size_t(st)]->setChecked(false);
    QAbstractItemModel* shown = w.table->model();
    ASSERT_EQ(shown->rowCount(), 3);
    EXPECT_EQ(shown->index(0, SummaryTableModel::State).data().toString(), QStringLiteral("申請済 2025-01-10"));
}

// The pages and the page header's count follow the new-only list: 41 applied
// for fill two pages of 40, the three added since one page of its own.
TEST_F(TopUpTest, PagesAndTheirCountFollowTheNewOnlyList)
{
    QStringList cities;
    const ReferenceList& list = ReferenceList::BuiltIn();
    for (const ReferenceList::Entry& e : list.entries())
        if (e.kind == ReferenceKind::City && !e.deleted() && cities.size() < 44)
            cities << list.number(e);
    ASSERT_EQ(cities.size(), 44);
    QByteArray first, more;
    for (int i = 0; i < 44; ++i)
        (i < 41 ? first : more) += line(QStringLiteral("JA1A%1").arg(QChar(u'A' + i % 26)).toLatin1() + QByteArray::number(i / 26).constData(),
                                        "23/01/05", cities[i].toLatin1().constData());
    const QString log = dir.write(QStringLiteral("log.csv"), first);
    ASSERT_EQ(run(jcc(log, {QStringLiteral("--mark-applied")})), ExitOk) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("2 ページ"))) << out.toStdString();

    dir.write(QStringLiteral("log.csv"), first + more);
    ASSERT_EQ(run(jcc(log, {QStringLiteral("--new-only")})), ExitOk) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(": 1 ページ"))) << out.toStdString();
    RecordingPrinter printer;
    QString e;
    QTextStream es(&e);
    ASSERT_TRUE(PrintCommandLinePages(ParseCommandLine(jcc(log, {QStringLiteral("--new-only")})).options, printer, es));
    setPlatform(&fake);
    // The header says page 1 of 1, and the numbers listed are the three new ones.
    QStringList texts;
    for (const RecordingPrinter::Mark& m : printer.texts())
        texts << m.text.trimmed();
    EXPECT_EQ(texts.count(QStringLiteral("1")), 2) << texts.join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < 44; ++i)
        EXPECT_EQ(texts.contains(cities[i]), i >= 41) << cities[i].toStdString();
}

// What can be applied for, without a window: nothing without a log, for
// 全交信 or for the family's work file; a JCC list of a log can.
TEST_F(TopUpTest, TheModelAppliesOnlyForAnAwardListOfALog)
{
    const QString csv = dir.write(QStringLiteral("log.csv"), kFirstTwo);
    WorkContact w;
    w.callsign = QStringLiteral("JA1AAA");
    w.jcc = QStringLiteral("1002");
    const QString work = dir.writeLines(QStringLiteral("Work.Txt"), {workLine(w)});
    struct Row {
        QString log;
        Award award;
        bool can;
    };
    const Row rows[] = {
        {QString(), Award::Jcc, false}, {csv, Award::All, false}, {work, Award::Jcc, false}, {csv, Award::Jcc, true},
    };
    for (const Row& r : rows) {
        AppModel model(AppModel::Start::CommandLine, QString(), QStringList());
        model.setCallsignOption(QStringLiteral("JA1XYZ"));
        LogReadResult read;
        if (!r.log.isEmpty())
            ASSERT_TRUE(model.openLog(r.log, read));
        model.chooseAward(r.award, false);
        EXPECT_EQ(model.canApply(), r.can) << r.log.toStdString() << " " << AwardName(r.award).toStdString();
        EXPECT_EQ(model.markApplied(QString(), QDate(2025, 1, 2)), r.can);
        if (!r.can)
            EXPECT_FALSE(model.historyError().isEmpty());
    }
    AppModel model(AppModel::Start::CommandLine, QString(), QStringList());
    model.setCallsignOption(QStringLiteral("JA1XYZ"));
    EXPECT_EQ(model.historyPath(), historyFile());
    const QHash<QString, QDate> dates = model.appliedDates(Award::Jcc, QStringLiteral("ALL"));
    EXPECT_EQ(dates.value(QStringLiteral("1002")), QDate(2025, 1, 2));
    EXPECT_EQ(dates.size(), 2);
    EXPECT_TRUE(model.appliedDates(Award::Jcg, QString()).isEmpty());
}
