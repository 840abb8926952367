// The language people are spoken to in: how it is chosen, that texts are
// translated where they are used, and the program itself under a Japanese and
// an English locale.

#include "cli/CommandLine.h"
#include "award/AwardTexts.h"
#include "award/ProgressSummaryTexts.h"
#include "platform/Language.h"
#include "records/UserSettings.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"
#include "ui/MainWindow.h"
#include "ui/StandaloneSession.h"

#include <QAction>
#include <QMenu>

#include <QLibraryInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Checks how the program chooses the language it speaks and that it then speaks it. ChooseLanguage
// weighs an explicit option, then the saved setting, then the user's locale list. StartLanguage
// forces Japanese for the family's start. UserSettings keeps the choice in the env file beside the
// family's entries. Texts are looked up each time they are called, so installing or uninstalling a
// translation changes them within one run, and the built binary is also run as a child process
// under chosen locales. kSample is the demo ADIF log from the source tree, used wherever a run
// needs a log to read.
const QString kSample = QStringLiteral(AWARD_SOURCE_DIR "/tools/demo/sample.adi");

// Takes the translations away again, whatever the test did.
struct LanguageGuard {
    // The destructor runs at scope exit even when an ASSERT returns early, so a test that stops
    // halfway still hands untranslated texts to the next test.
    ~LanguageGuard() { UninstallLanguage(); }
};

} // namespace

TEST(Language, ChosenByOptionThenSettingsThenTheUsersLanguages)
{
    const QStringList japanese{QStringLiteral("ja-JP")}, english{QStringLiteral("en-US")};
    // Each case gives the --lang option, the saved setting and the user's locales in preference
    // order; an empty option or saved value means none. The first known entry decides, so fr-FR
    // then ja gives Japanese and en-GB then ja-JP gives English. POSIX names such as ja_JP.UTF-8
    // are read by their language part. An unknown saved value such as de falls through to the
    // locales, and with nothing known the answer is English.
    struct Case {
        const char* what;
        QString option, saved;
        QStringList user;
        Language expected;
    } cases[] = {
        {"Japanese user", {}, {}, japanese, Language::Japanese},
        {"English user", {}, {}, english, Language::English},
        {"neither: English", {}, {}, {QStringLiteral("fr-FR"), QStringLiteral("de")}, Language::English},
        {"Japanese after one we lack", {}, {}, {QStringLiteral("fr-FR"), QStringLiteral("ja")}, Language::Japanese},
        {"English before Japanese", {}, {}, {QStringLiteral("en-GB"), QStringLiteral("ja-JP")}, Language::English},
        {"POSIX locale names", {}, {}, {QStringLiteral("ja_JP.UTF-8")}, Language::Japanese},
        {"C locale", {}, {}, {QStringLiteral("C")}, Language::English},
        {"nothing known", {}, {}, {}, Language::English},
        {"saved wins over the user", {}, QStringLiteral("en"), japanese, Language::English},
        {"option wins over saved", QStringLiteral("ja"), QStringLiteral("en"), english, Language::Japanese},
        {"option in capitals", QStringLiteral("EN"), {}, japanese, Language::English},
        {"unknown saved value ignored", {}, QStringLiteral("de"), japanese, Language::Japanese},
    };
    // The case's what text is streamed so that a failure names the row that broke.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.option, c.saved, c.user), c.expected) << c.what;

    // ParseLanguage accepts only the codes ja and en; jp and an empty string give a result that
    // tests false, meaning no language.
    EXPECT_EQ(ParseLanguage(QStringLiteral("ja")), Language::Japanese);
    EXPECT_EQ(ParseLanguage(QStringLiteral("en")), Language::English);
    EXPECT_FALSE(ParseLanguage(QStringLiteral("jp")));
    EXPECT_FALSE(ParseLanguage(QString()));
}

TEST(Language, TheFamilysStartIsJapaneseWhateverTheUserAsks)
{
    const QStringList english{QStringLiteral("en-US")};
    // The family's start passes @ and the family's env file. Even with the en option and an
    // English locale it gets Japanese. The standalone rows show the usual order: the locale alone
    // gives English, --lang ja overrides it, and --lang=en wins over a saved ja with no locales at
    // all.
    EXPECT_EQ(StartLanguage(StartMode::Family, {QStringLiteral("@/home/me/VIZER/ZAROZUV.ENV")}, QStringLiteral("en"), english),
              Language::Japanese);
    EXPECT_EQ(StartLanguage(StartMode::Standalone, {}, QString(), english), Language::English);
    EXPECT_EQ(StartLanguage(StartMode::Standalone, {QStringLiteral("--lang"), QStringLiteral("ja")}, QString(), english),
              Language::Japanese);
    EXPECT_EQ(StartLanguage(StartMode::Standalone, {QStringLiteral("--lang=en"), kSample}, QStringLiteral("ja"), {}),
              Language::English);
}

TEST(Language, TheOptionIsCheckedAndFoundEvenBesideAWrongOne)
{
    // LanguageAsked only looks for the option, so an unknown option before it does not hide it.
    // The single-dash form with = is read too, and --lang with no value yields an empty string.
    // ParseCommandLine, by contrast, rejects a value it does not know and names that value in its
    // error.
    EXPECT_EQ(LanguageAsked({QStringLiteral("--no-such"), QStringLiteral("--lang"), QStringLiteral("en")}), QStringLiteral("en"));
    EXPECT_EQ(LanguageAsked({QStringLiteral("-lang=ja")}), QStringLiteral("ja"));
    EXPECT_EQ(LanguageAsked({QStringLiteral("--lang")}), QString());
    const CommandLineParse p = ParseCommandLine({QStringLiteral("--lang"), QStringLiteral("de")});
    EXPECT_FALSE(p.ok);
    EXPECT_TRUE(p.error.contains(QStringLiteral("de"))) << p.error.toStdString();
    EXPECT_EQ(ParseCommandLine({QStringLiteral("--lang"), QStringLiteral("en")}).options.language, QStringLiteral("en"));
}

TEST(Language, TheChoiceIsKeptInTheSettingsBesideTheFamilysEntries)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("award-log-print/award.env"));
    // The settings file does not exist yet; language() then reads as empty rather than failing.
    EXPECT_EQ(UserSettings::language(path), QString());
    QString error;
    ASSERT_TRUE(UserSettings::saveLanguage(path, QStringLiteral("en"), &error)) << error.toStdString();
    EXPECT_EQ(UserSettings::language(path), QStringLiteral("en"));
    // Saving an empty value clears the choice again.
    ASSERT_TRUE(UserSettings::saveLanguage(path, QString(), &error)) << error.toStdString();
    EXPECT_EQ(UserSettings::language(path), QString());
    // After the save and the clear, the file still begins with the family's #90, #91 and #92
    // entries, written with CRLF endings.
    EXPECT_TRUE(dir.read(QStringLiteral("award-log-print/award.env")).startsWith("#90,\r\n#91,0\r\n#92,0\r\n"));
}

// A text turns into the language installed when it is used, not when the
// program started; the sources stay Japanese without a translation.
TEST(Language, TextsAreTranslatedWhenUsed)
{
    LanguageGuard guard;
    // Read before any translation is installed, so this is the Japanese text from the sources.
    const QString japanese = AwardTexts::NotOnList();
    EXPECT_EQ(japanese, QStringLiteral("連盟のリストにありません"));
    ASSERT_TRUE(InstallLanguage(Language::English));
    EXPECT_EQ(AwardTexts::NotOnList(), QStringLiteral("not on the League's list"));
    // Arguments are filled in after translation, and 20060219 is written as 2006-02-19 in the
    // English text.
    EXPECT_EQ(AwardTexts::DeletedAfter(20060219), QStringLiteral("deleted on 2006-02-19"));
    // NotWorked is converted to QString here, and that conversion already yields the English text.
    EXPECT_EQ(QString(ProgressSummaryTexts::NotWorked), QStringLiteral("not worked"));
    EXPECT_EQ(ProgressSummaryTexts::Totals(3, 5, 7, 15), QStringLiteral("confirmed 3 / worked 5 / not worked 7 (of 15)"));
    UninstallLanguage();
    // A fresh call after uninstalling gives back exactly the Japanese read at the start.
    EXPECT_EQ(AwardTexts::NotOnList(), japanese);
}

// The family's start under an English locale: the window main() makes is the
// family's Japanese one, the standalone window under the same locale English.
TEST(Language, TheFamilysWindowStaysJapaneseUnderAnEnglishLocale)
{
    LanguageGuard guard;
    FakePlatform fake;
    TempFolder dir;
    // A minimal family folder holds the env file with a callsign in #90, one worked contact in
    // data/Work.Txt and a menu program. That is what the load below needs here.
    dir.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,JA1XYZ"), QStringLiteral("#91,0"), QStringLiteral("#92,0")});
    WorkContact contact;
    contact.callsign = QStringLiteral("JA1ABC");
    dir.writeLines(QStringLiteral("data/Work.Txt"), {workLine(contact)});
    dir.addMenuProgram();
    const QStringList english{QStringLiteral("en-US")};
    const QStringList family{QLatin1Char('@') + dir.file(QStringLiteral("ZAROZUV.ENV"))};

    // Whatever StartLanguage returns is installed, so the Japanese title and menu below show that
    // it ignored the en option and the English locale.
    InstallLanguage(StartLanguage(StartMode::Family, family, QStringLiteral("en"), english));
    MainWindow form(dir.path(), family);
    ASSERT_TRUE(form.load());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ｱﾜｰﾄﾞログの印刷 (A4)  Ver4.6 a"));
    EXPECT_EQ(form.findChild<QMenu*>(QStringLiteral("optionMenu"))->actions().first()->text(), QStringLiteral("プリンタの設定"));

    // Qt's standard config and data locations are pointed into the temporary folder, so the
    // standalone settings and data folder are written there and not into the user's home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.file(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data2"))));
    ASSERT_TRUE(InstallLanguage(StartLanguage(StartMode::Standalone, {}, QString(), english)));
    // Built with no family arguments. setStandalone comes before load, and the session is attached
    // after it; only then are its File and language menus read.
    MainWindow standalone(dir.file(QStringLiteral("program")), QStringList());
    StandaloneSession session(standalone);
    standalone.setStandalone(UserSettings::dataFolder());
    ASSERT_TRUE(standalone.load());
    session.attach();
    EXPECT_TRUE(standalone.windowTitle().startsWith(QStringLiteral("Award Log Print (A4)"))) << standalone.windowTitle().toStdString();
    EXPECT_EQ(session.fileMenu->title(), QStringLiteral("File"));

    // The language menu keeps the choice for the next start and says so.
    ASSERT_TRUE(session.languageMenu);
    const QList<QAction*> choices = session.languageMenu->actions();
    ASSERT_EQ(choices.size(), 3);
    // There are three choices, and the first, the user's own language, is checked while nothing is
    // saved. Triggering the second saves ja at once and reports that the change takes effect at
    // the next start.
    EXPECT_TRUE(choices[0]->isChecked()); // nothing kept yet: the user's
    choices[1]->trigger();                // 日本語
    EXPECT_EQ(UserSettings::language(standalone.model().settingsPath()), QStringLiteral("ja"));
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_EQ(fake.messages.back().text, QStringLiteral("The language changes the next time the program starts."));
    // Cleared so that later tests in this process use the real locations again.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
}

// Qt's own standard buttons and dialogs in Japanese, where Qt's translations
// are installed (qt6-translations-l10n; the Windows package carries them).
TEST(Language, QtsOwnPartsSpeakJapanese)
{
    LanguageGuard guard;
    // Skipped rather than failed where Qt's Japanese catalogue is missing from Qt's translations
    // path.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm")))
        GTEST_SKIP() << "Qt's Japanese translation is not installed";
    ASSERT_TRUE(InstallLanguage(Language::Japanese));
    // InstallLanguage is expected to load Qt's own catalogue as well, so Qt's context for its
    // standard buttons yields the Japanese Cancel.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
}

// The program itself, as a user abroad or at home runs it: the locale decides,
// --lang overrides it; exit codes are the same in both.
TEST(Language, TheProgramSpeaksTheLocalesLanguage)
{
    TempFolder dir;
    // Each row runs the built binary with its LANG and arguments, expecting an exit code and a
    // piece of the combined output. Help and the summary exit 0, bad options 2, and an unreadable
    // log or a missing screen 1. The last row has no screen because the display variables are
    // removed below.
    struct Case {
        const char* lang;
        QStringList args;
        int status;
        const char* said;
    } cases[] = {
        {"en_US.UTF-8", {QStringLiteral("--help")}, 0, "Usage: award-log-print [options] [log file]"},
        {"ja_JP.UTF-8", {QStringLiteral("--help")}, 0, "使い方: award-log-print [オプション] [ログファイル]"},
        {"en_US.UTF-8", {QStringLiteral("--format"), QStringLiteral("A"), kSample}, 2, "--format takes 40, 80 or B: A"},
        {"ja_JP.UTF-8", {QStringLiteral("--format"), QStringLiteral("A"), kSample}, 2, "--format には 40, 80, B のどれかを指定してください: A"},
        {"en_US.UTF-8", {QStringLiteral("--no-such-option")}, 2, "Run award-log-print --help for usage"},
        {"en_US.UTF-8", {QStringLiteral("--lang"), QStringLiteral("ja"), QStringLiteral("--help")}, 0, "使い方:"},
        {"ja_JP.UTF-8", {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}, 0, "Usage:"},
        {"ja_JP.UTF-8", {QStringLiteral("--lang=en"), QStringLiteral("--pages"), QStringLiteral("x"), kSample}, 2, "--pages takes page numbers as N-M: x"},
        {"en_US.UTF-8", {QStringLiteral("--summary"), QStringLiteral("--award"), QStringLiteral("waja"), kSample}, 0, "WAJA summary (band: all, confirmed contacts only)"},
        {"en_US.UTF-8", {QStringLiteral("--pdf"), dir.file(QStringLiteral("none/x.pdf")), dir.file(QStringLiteral("no.adi"))}, 1, "Cannot read"},
        // Said before Qt starts, with no translation installed yet.
        {"en_US.UTF-8", {kSample}, 1, "There is no screen to show the window on"},
    };
    for (const Case& c : cases) {
#if defined(Q_OS_WIN)
        // Windows takes the user's language from the system, not from LANG.
        if (!c.args.join(QLatin1Char(' ')).contains(QLatin1String("-lang")))
            continue;
#endif
        // Each case gets a fresh environment. LANGUAGE, LC_ALL and LC_MESSAGES are removed because
        // they would take precedence over LANG, and DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
        // are removed so that no window can open.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(v));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(AWARD_BINARY), c.args);
        // The limit is a minute per run, so a hanging binary fails the test instead of blocking
        // it.
        ASSERT_TRUE(p.waitForFinished(60000));
        // Standard output and standard error are joined, since help and errors are searched in one
        // text whichever stream they went to.
        const QString all = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        // The locale and the arguments label each failure, followed by everything the run printed.
        const QString what = QString::fromLatin1(c.lang) + QLatin1Char(' ') + c.args.join(QLatin1Char(' '));
        EXPECT_EQ(p.exitCode(), c.status) << what.toStdString() << "\n" << all.toStdString();
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.said))) << what.toStdString() << "\n" << all.toStdString();
    }
}
