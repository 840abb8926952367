#include "cli/CommandLine.h"
#include "cli/CommandLineRun.h"
#include "cli/CommandLineTexts.h"
#include "cli/QtMessages.h"
#include "ui/MainWindow.h"
#include "platform/RawCommandLine.h"
#include "ui/ApplicationStrip.h"
#include "ui/StandaloneSession.h"
#include "records/UserSettings.h"
#include "award/Award.h"
#include "award/ReferenceList.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "desktop/QtPlatform.h"
#include "desktop/QtPrinter.h"

#include <QApplication>
#include <QLocale>
#include <QTextStream>
#include <cstdio>

namespace {

int runFamily(QApplication& app)
{
    QtPlatform qtPlatform(std::make_unique<QtPrinter>(QCoreApplication::applicationDirPath()));
    setPlatform(&qtPlatform);
    // The program folder is where the executable lies, never the command line.
    MainWindow form(QCoreApplication::applicationDirPath(), ProgramArguments());
    if (!form.load())
        return 0;
    form.show();
    return app.exec();
}

RunChoices choicesOf(const CommandLineOptions& o)
{
    RunChoices c;
    c.format = o.format;
    c.rules = o.rules;
    c.certificationOff = o.certificationOff;
    c.narrowPitch = o.narrow;
    c.bandFilter = o.band;
    c.startPage = QString::number(o.firstPage);
    c.endPage = o.lastPage > 0 ? QString::number(o.lastPage) : QString();
    c.remarks = RemarkItemsNamed(o.remark);
    return c;
}

int runStandalone(QApplication& app, const CommandLineOptions& o)
{
    const QString data = UserSettings::dataFolder();
    QtPlatform qtPlatform(std::make_unique<QtPrinter>(data));
    setPlatform(&qtPlatform);
    MainWindow form(QCoreApplication::applicationDirPath(), QStringList());
    StandaloneSession session(form);
    form.setStandalone(data);
    form.model().setCallsignOption(o.callsign);
    form.load();
    session.attach();
    form.show();
    session.tellReferenceProblem();
    // The award and dates first: opening the log then lists it at once.
    session.chooseDates(o.dates);
    session.chooseAward(ParseAward(o.award).value_or(Award::All), o.unconfirmed);
    if (o.excludeMarkGiven)
        session.applications->setExcludeMark(o.excludeMark.isNull() ? QString() : QString(o.excludeMark), false);
    if (o.newOnly)
        session.applications->setNewOnly(true);
    if (!o.logPath.isEmpty() && session.openLog(o.logPath)) {
        form.applyChoices(choicesOf(o));
        if (o.endorsements.any() || o.season)
            session.chooseEndorsements(o.endorsements, o.season);
    }
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList args = SystemArguments(argc, argv);
    const bool family = DetectStartMode(args, RawCommandLine()) == StartMode::Family;
    // The settings file is read before Qt starts: the first words may be said then.
    const Language language = StartLanguage(family ? StartMode::Family : StartMode::Standalone, args,
                                            family ? QString() : UserSettings::language(UserSettings::path()),
                                            QLocale::system().uiLanguages());
    CommandLineParse parse;
    if (!family) {
        KeepQtMessagesForDebugging();
        parse = ParseCommandLine(args);
#if !defined(Q_OS_WIN)
        // Nothing is shown for these: no display is needed. (Windows' own
        // platform needs none, and the offscreen one would know no fonts there.)
        if ((!parse.ok || parse.options.batch() || parse.options.help || parse.options.version)
            && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        if (!MissingDisplay().isEmpty()) {
            QTextStream(stderr) << "award-log-print: " << TranslateBeforeStart(language, CommandLineTexts::NoDisplay) << Qt::endl;
            return ExitFailed;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("award-log-print"));
    QApplication::setApplicationVersion(QStringLiteral(AWARD_VERSION));
    installFontSubstitutions();
    InstallLanguage(language);
    if (family)
        return runFamily(app);
    // Again, with the translation in place: the errors in the user's language.
    parse = ParseCommandLine(args);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parse.ok) {
        err << "award-log-print: " << parse.error << Qt::endl << CommandLineTexts::SeeHelp << Qt::endl;
        return ExitUsage;
    }
    const CommandLineOptions& o = parse.options;
    if (o.help) {
        out << CommandLineUsage();
        return ExitOk;
    }
    if (o.version) {
        out << "award-log-print " << AWARD_VERSION << Qt::endl;
        return ExitOk;
    }
    // The League's lists: a newer one the user put in the data folder, else the built-in one.
    ReferenceList::InstallShared(UserSettings::dataFolder());
    if (o.batch())
        return RunCommandLine(o, out, err);
    return runStandalone(app, o);
}
