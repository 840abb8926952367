/*
 * Startup tests for the award log print window, run against a FakePlatform that records message
 * boxes, started processes, help closes and process-end calls instead of acting on them. Each test
 * builds a temporary program folder, passes MainWindow that folder and an argument list, then
 * calls load() and checks what the fake recorded. Load drops the first character of the arguments
 * joined by blanks, reads the settings file the rest names, then the work file. When load fails it
 * starts the menu program with the same arguments and ends the process. Later tests cover the
 * return to the menu, the menu's path and closing the window.
 */
#include "platform/RawCommandLine.h"
#include "support/MainWindowControls.h"
#include "ui/MainWindow.h"
#include "platform/MenuProgram.h"
#include "platform/FileTest.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Title expected on the messages about a missing or too short settings path, set apart from
// kApplicationTitle, which the path and work-file messages carry.
const QString kVizer = QStringLiteral("VIZER");

// A folder laid out as load() expects it: a settings file, by default a one-contact work file
// under data/, and a menu program so that returning to the menu has something to start.
struct ProgramFolder {
    TempFolder dir;
    ProgramFolder(bool withWorkFile = true, bool withMenu = true)
    {
        // Settings lines hold the applicant callsign (#90), the vertical correction (#91) and the
        // horizontal correction (#92), as the first test reads them back.
        dir.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,JA1XYZ"), QStringLiteral("#91,1.5"), QStringLiteral("#92,-0.5")});
        if (withWorkFile) {
            WorkContact c;
            c.callsign = QStringLiteral("JA1ABC");
            dir.writeLines(QStringLiteral("data/Work.Txt"), {workLine(c)});
        }
        // Without the menu program, ReturnToMenu reports that it cannot go back, which would add a
        // message to tests that count them.
        if (withMenu)
            dir.addMenuProgram();
    }
    QString env() const { return dir.file(QStringLiteral("ZAROZUV.ENV")); }
};
} // namespace

TEST(Startup, ReadsSettingsAndShowsTheWindow)
{
    FakePlatform fake;
    ProgramFolder folder;
    // The leading '@' is the character load() throws away, so the settings path is exactly the
    // rest.
    MainWindow form(folder.dir.path(), {QLatin1Char('@') + folder.env()});
    ASSERT_TRUE(form.load());
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ｱﾜｰﾄﾞログの印刷 (A4)  Ver4.6 a"));
    EXPECT_EQ(form.model().settingsPath(), folder.env());
    EXPECT_EQ(form.model().applicantCallsign(), QStringLiteral("JA1XYZ"));
    EXPECT_FLOAT_EQ(form.model().verticalCorrection(), 1.5f);
    EXPECT_FLOAT_EQ(form.model().horizontalCorrection(), -0.5f);
    EXPECT_EQ(form.model().workFilePath(), QDir(folder.dir.path()).filePath(QStringLiteral("data/Work.Txt")));
    EXPECT_EQ(form.model().helpFilePath(), QDir(folder.dir.path()).filePath(QStringLiteral("dizuroR4.html")));
    EXPECT_EQ(fake.endProcessCalls, 0);
    // The central widget keeps a fixed size of 534 by 340 once loaded.
    EXPECT_EQ(form.centralWidget()->size(), QSize(534, 340));
}

TEST(Startup, CommandLineFirstCharacterIsDroppedWhateverItIs)
{
    ProgramFolder folder;
    // A blank, a slash, a letter and a dash are all dropped alike, so nothing checks which
    // character leads.
    for (const QString& lead : {QStringLiteral(" "), QStringLiteral("/"), QStringLiteral("x"), QStringLiteral("-")}) {
        FakePlatform fake;
        MainWindow form(folder.dir.path(), {lead + folder.env()});
        EXPECT_TRUE(form.load()) << lead.toStdString();
        EXPECT_EQ(form.model().settingsPath(), folder.env());
    }
}

TEST(Startup, ArgumentsAreJoinedBySingleBlanks)
{
    TempFolder dir;
    dir.addMenuProgram();
    dir.writeLines(QStringLiteral("my env.ENV"), {QStringLiteral("#90,JA1XYZ")});
    FakePlatform fake;
    const QString path = dir.file(QStringLiteral("my env.ENV"));
    const int blank = path.lastIndexOf(QLatin1Char(' '));
    // The path is split at its last blank into two arguments; load() rejoins them with one blank,
    // giving back the path with its space. The result of load() is not checked because only the
    // path matters here.
    MainWindow form(dir.path(), {QLatin1Char('@') + path.left(blank), path.mid(blank + 1)});
    form.load();
    EXPECT_EQ(form.model().settingsPath(), path);
}

// The Windows command line as the system keeps it: the menu program's text
// after our name and one blank, its leading character whatever it is.
TEST(Startup, RawCommandLineLosesOnlyTheProgramNameAndOneBlank)
{
    struct Case {
        const char* commandLine;
        const char* rest;
    } cases[] = {
        {R"(award-log-print.exe @C:\VIZER\ZAROZUV.ENV)", R"(@C:\VIZER\ZAROZUV.ENV)"},
        {R"(award-log-print.exe  C:\VIZER\ZAROZUV.ENV)", R"( C:\VIZER\ZAROZUV.ENV)"},
        {R"("C:\Program Files\VIZER\award-log-print.exe" @C:\A B\ZAROZUV.ENV)", R"(@C:\A B\ZAROZUV.ENV)"},
        {R"("C:\VIZER\award-log-print.exe"  C:\A B\ZAROZUV.ENV)", R"( C:\A B\ZAROZUV.ENV)"},
        {R"(C:\"VI ZER"\award-log-print.exe /C:\ZAROZUV.ENV)", R"(/C:\ZAROZUV.ENV)"},
        {R"(award-log-print.exe "@C:\A B\ZAROZUV.ENV")", R"("@C:\A B\ZAROZUV.ENV")"},
        {"award-log-print.exe\t@C:\\ZAROZUV.ENV", R"(@C:\ZAROZUV.ENV)"},
        {R"(award-log-print.exe @C:\VIZER\ZAROZUV.ENV  )", R"(@C:\VIZER\ZAROZUV.ENV  )"},
        {"award-log-print.exe", ""},
        {R"("C:\VIZER\award-log-print.exe")", ""},
        {"award-log-print.exe ", ""},
        {"", ""},
    };
    // The cases show the rules: a quoted name may hold blanks, a tab also separates, only one
    // blank goes, so a second blank stays as the first character, trailing blanks are kept, and a
    // line with nothing after the name gives an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(CommandLineAfterProgramName(QString::fromUtf8(c.commandLine)), QString::fromUtf8(c.rest)) << c.commandLine;

    // What follows from it at start-up: a blank leading character is dropped
    // like any other.
    ProgramFolder folder;
    FakePlatform fake;
    // Two blanks after the name leave " path"; load() then drops that blank as the first
    // character, and the path comes out whole.
    MainWindow form(folder.dir.path(), {CommandLineAfterProgramName(QStringLiteral("award-log-print.exe  ") + folder.env())});
    EXPECT_TRUE(form.load());
    EXPECT_EQ(form.model().settingsPath(), folder.env());
}

// The line that starts the menu program gives it back exactly what followed
// our own name: one blank between, whatever the line starts with.
TEST(Startup, TheMenuProgramsCommandLineHandsTheLineBackUnchanged)
{
    // A menu path with a blank, so CommandLineFor must quote it for CommandLineAfterProgramName to
    // find where the name ends.
    const QString menu = QStringLiteral("C:\\VIZER folder\\zarozuv.exe");
    // The tails include a leading blank, a tab, trailing blanks, embedded quotes and a lone "@";
    // each must survive the round trip exactly.
    for (const QString& rest : {QStringLiteral(" C:\\A B\\ZAROZUV.ENV"), QStringLiteral("@C:\\VIZER\\ZAROZUV.ENV"),
                                QStringLiteral("@\"C:\\A B\\ZAROZUV.ENV\""), QStringLiteral("\tC:\\ZAROZUV.ENV  "),
                                QStringLiteral("@")}) {
        const QString line = CommandLineFor(menu, rest);
        EXPECT_TRUE(line.startsWith(QStringLiteral("\"C:\\VIZER folder\\zarozuv.exe\" "))) << line.toStdString();
        EXPECT_EQ(CommandLineAfterProgramName(line), rest) << line.toStdString();
    }
}

TEST(Startup, TooShortCommandLineIsRefused)
{
    ProgramFolder folder;
    // An empty list and a single character both leave nothing once the first character is dropped,
    // so no settings path exists.
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("@")}}) {
        FakePlatform fake;
        MainWindow form(folder.dir.path(), args);
        EXPECT_FALSE(form.load());
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, QStringLiteral("環境変数がない為実行できません"));
        EXPECT_EQ(fake.messages[0].title, kVizer);
        // Even the refusal starts the menu program, with the arguments unchanged, then ends the
        // process.
        ASSERT_EQ(fake.started.size(), 1u);
        EXPECT_EQ(fake.started[0].arguments, args);
        EXPECT_EQ(fake.endProcessCalls, 1);
    }
}

TEST(Startup, TwoCharactersGiveAOneCharacterPath)
{
    ProgramFolder folder;
    FakePlatform fake;
    // Two characters are the shortest accepted line: "@Z" gives the path "Z", which load() still
    // records before failing to find that file.
    MainWindow form(folder.dir.path(), {QStringLiteral("@Z")});
    EXPECT_FALSE(form.load()); // no file "Z" here
    EXPECT_EQ(form.model().settingsPath(), QStringLiteral("Z"));
}

TEST(Startup, MissingEnvironmentFileShowsTwoMessagesThenReturnsToTheMenu)
{
    ProgramFolder folder;
    FakePlatform fake;
    const QString missing = folder.dir.file(QStringLiteral("NONE.ENV"));
    // The lead is '#' here to show that it is dropped too. The two messages are a fixed text under
    // kVizer, then the missing path alone under the application title.
    MainWindow form(folder.dir.path(), {QLatin1Char('#') + missing});
    EXPECT_FALSE(form.load());
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("環境ﾌｧｲﾙが見当たりません"));
    EXPECT_EQ(fake.messages[0].title, kVizer);
    EXPECT_EQ(fake.messages[1].text, missing);
    EXPECT_EQ(fake.messages[1].title, kApplicationTitle);
    EXPECT_EQ(fake.started.size(), 1u);
    EXPECT_EQ(fake.endProcessCalls, 1);
}

TEST(Startup, EnvironmentPathThatIsAFolderCountsAsMissing)
{
    ProgramFolder folder;
    FakePlatform fake;
    // A folder is not taken as the settings file, giving the same two messages as a missing path.
    MainWindow form(folder.dir.path(), {QLatin1Char('@') + folder.dir.path()});
    EXPECT_FALSE(form.load());
    EXPECT_EQ(fake.messages.size(), 2u);
}

TEST(Startup, MissingWorkFileIsReportedAndTheWindowOpensEmpty)
{
    // Without the work file, one message names its native path with error number 01, yet load()
    // succeeds, the end page shows "0" and the band frame stays disabled.
    ProgramFolder folder(false);
    FakePlatform fake;
    MainWindow form(folder.dir.path(), {QLatin1Char('@') + folder.env()});
    EXPECT_TRUE(form.load());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, QDir::toNativeSeparators(form.model().workFilePath())
                                         + QStringLiteral(" ファイルが見つかりません\nエラー番号  01 です"));
    EXPECT_EQ(fake.messages[0].title, kApplicationTitle);
    EXPECT_EQ(fake.endProcessCalls, 0);
    EXPECT_EQ(ui(form).endPageEdit->text(), QStringLiteral("0"));
    EXPECT_FALSE(ui(form).bandFrame->isEnabled());
}

TEST(Startup, DamagedWorkFileIsReportedOnceAndStillRead)
{
    ProgramFolder folder(false);
    WorkContact c;
    c.callsign = QStringLiteral("JA1ABC");
    folder.dir.writeLines(QStringLiteral("data/Work.Txt"), {workLine(c), QStringLiteral("\"short\",\"line\""), workLine(c)});
    FakePlatform fake;
    MainWindow form(folder.dir.path(), {QLatin1Char('@') + folder.env()});
    EXPECT_TRUE(form.load());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("2 行目"))) << fake.messages[0].text.toStdString();
    EXPECT_EQ(form.model().scan().bandCounts[0], 3);
}

// Start-up reads what it can and opens the window; a print must not guess
// the position, so every print asks for a good value first.
TEST(Startup, CorrectionThatIsNoNumberOpensTheWindowWithZeroAndEveryPrintRefuses)
{
    // Each case spoils one correction. Load still succeeds without a message, the spoiled value
    // reads as 0 and the other keeps its number.
    struct Case {
        const char* line91;
        const char* line92;
        const char* bad;
        float vertical, horizontal;
    } cases[] = {{"#91,abc", "#92,-0.5", "#91,abc", 0.0f, -0.5f},
                 {"#91,1.5", "#92,1.5mm", "#92,1.5mm", 1.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        ProgramFolder folder;
        folder.dir.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,JA1XYZ"), QString::fromLatin1(c.line91),
                                                              QString::fromLatin1(c.line92)});
        FakePlatform fake;
        MainWindow form(folder.dir.path(), {QLatin1Char('@') + folder.env()});
        ASSERT_TRUE(form.load());
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_FLOAT_EQ(form.model().verticalCorrection(), c.vertical);
        EXPECT_FLOAT_EQ(form.model().horizontalCorrection(), c.horizontal);

        // All three print paths must refuse alike: one message quoting the bad settings line, no
        // document begun, no process end, and the start button left enabled.
        const std::pair<const char*, std::function<void()>> prints[] = {
            {"print run", [&] { form.startPrint(); }},
            {"ruled-line test print", [&] { form.printRuledLineTest(); }},
            {"position test print", [&] { form.printPositionTest(); }},
        };
        for (const auto& [name, print] : prints) {
            // Messages are cleared before each print so each refusal is counted alone.
            fake.messages.clear();
            print();
            ASSERT_EQ(fake.messages.size(), 1u) << name;
            EXPECT_TRUE(fake.messages[0].text.contains(QString::fromLatin1(c.bad))) << name << ": " << fake.messages[0].text.toStdString();
            EXPECT_EQ(fake.recorder.documentsBegun, 0) << name;
            EXPECT_EQ(fake.endProcessCalls, 0) << name;
            EXPECT_TRUE(ui(form).startButton->isEnabled()) << name;
        }
    }
}

TEST(ReturnToMenu, StartsTheMenuWithTheSameArgumentsAndEnds)
{
    TempFolder dir;
    // The menu program's path, compared below with what was started.
    const QString menu = dir.addMenuProgram();
    FakePlatform fake;
    const QStringList args{QStringLiteral("@C:\\A B\\ZAROZUV.ENV"), QStringLiteral("x y")};
    // Help is closed once, the menu starts with the exact arguments given, including ones with
    // blanks, and the process ends without a message.
    ReturnToMenu(dir.path(), args);
    EXPECT_EQ(fake.helpClosed, 1);
    ASSERT_EQ(fake.started.size(), 1u);
    EXPECT_EQ(fake.started[0].program, menu);
    EXPECT_EQ(fake.started[0].arguments, args);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.endProcessCalls, 1);
}

TEST(ReturnToMenu, MissingOrUnstartableMenuProgramIsReported)
{
    TempFolder dir;
    {
        FakePlatform fake;
        // With no menu program, nothing is started, one message is shown and the process still
        // ends.
        ReturnToMenu(dir.path(), {});
        EXPECT_TRUE(fake.started.empty());
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, QStringLiteral("メニュープログラムに戻ることができません"));
        EXPECT_EQ(fake.endProcessCalls, 1);
    }
    dir.addMenuProgram();
    {
        FakePlatform fake;
        // A menu program that fails to start is reported the same way and still ends the process.
        fake.startSucceeds = false;
        ReturnToMenu(dir.path(), {});
        EXPECT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.endProcessCalls, 1);
    }
}

TEST(MenuProgram, MenuPathHasNoDoubledSeparatorAndFoldersAreNotFiles)
{
    // One separator joins folder and name whether or not the folder ends in one.
    EXPECT_EQ(MenuProgramPath(QStringLiteral("/")), QStringLiteral("/zarozuv.exe"));
    EXPECT_EQ(MenuProgramPath(QStringLiteral("/opt/vizer/")), QStringLiteral("/opt/vizer/zarozuv.exe"));
    EXPECT_EQ(MenuProgramPath(QStringLiteral("/opt/vizer")), QStringLiteral("/opt/vizer/zarozuv.exe"));
    TempFolder dir;
    // FileExists is false for a folder and for an empty string, true only for the written menu
    // file.
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_TRUE(FileExists(dir.addMenuProgram()));
}

TEST(Closing, IdleCloseReturnsToTheMenuWithoutAMessage)
{
    ProgramFolder folder;
    FakePlatform fake;
    MainWindow form(folder.dir.path(), {QLatin1Char('@') + folder.env()});
    ASSERT_TRUE(form.load());
    form.show();
    // Stopping while idle returns to the menu with the original arguments and shows nothing.
    ui(form).stopButton->click();
    EXPECT_TRUE(fake.messages.empty());
    ASSERT_EQ(fake.started.size(), 1u);
    EXPECT_EQ(fake.started[0].arguments, QStringList{QLatin1Char('@') + folder.env()});
    EXPECT_EQ(fake.endProcessCalls, 1);
}

TEST(Closing, CloseDuringARunWarnsOnceStopsAndReturns)
{
    ProgramFolder folder;
    FakePlatform fake;
    MainWindow form(folder.dir.path(), {QLatin1Char('@') + folder.env()});
    ASSERT_TRUE(form.load());
    form.show();
    // A disabled start button is how the window knows that a run is going on.
    ui(form).startButton->setEnabled(false); // a run is going on
    // Closing then warns once, sets the stop request and still returns to the menu and ends.
    form.close();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("何かおかしなことになった  変な停止の仕方"));
    EXPECT_TRUE(form.stopRequested());
    EXPECT_EQ(fake.started.size(), 1u);
    EXPECT_EQ(fake.endProcessCalls, 1);
}
