/*
 * Keeps the user's environment file and a list of recent logs in per-user folders. The save
 * functions either create the file with its three entries or pass a single key and value to
 * RewriteEnvEntries. The exclusion mark and the language are read back by scanning lines for their
 * key. The recent logs live in an INI file beside the environment file.
 */
#include "records/UserSettings.h"
#include "records/RecordsTexts.h"

#include "records/EnvFile.h"
#include "platform/Ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace UserSettings {

namespace {
const QString kProgram = QStringLiteral("award-log-print");

QString native(const QString& p)
{
    return QDir::toNativeSeparators(p);
}
} // namespace

// The system's place for a user's files. XDG_CONFIG_HOME and XDG_DATA_HOME,
// when set to an absolute path, win on Windows too (as they do for git):
// a second setup, or a test, then has folders of its own.
static QString userFolder(const char* xdgVariable, QStandardPaths::StandardLocation location)
{
    const QString xdg = qEnvironmentVariable(xdgVariable);
    // A relative XDG value is ignored and the system location is used instead. For example,
    // XDG_CONFIG_HOME=/tmp/cfg gives /tmp/cfg/award-log-print/award.env.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    return QStandardPaths::writableLocation(location);
}

QString path()
{
    return QDir(userFolder("XDG_CONFIG_HOME", QStandardPaths::GenericConfigLocation))
        .filePath(kProgram + QStringLiteral("/award.env"));
}

QString dataFolder()
{
    return QDir(userFolder("XDG_DATA_HOME", QStandardPaths::GenericDataLocation)).filePath(kProgram);
}

bool ensureFile(const QString& file, const QString& callsign, QString* error)
{
    // An existing file is left as it is, whatever it holds.
    if (QFileInfo::exists(file))
        return true;
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = RecordsTexts::SettingsFolderNotMade.arg(native(folder));
        return false;
    }
    // QSaveFile puts the file in place only on commit, so a failed write leaves no half-written
    // file.
    QSaveFile out(file);
    const QByteArray text = "#90," + toAnsi(callsign) + "\r\n#91,0\r\n#92,0\r\n";
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        if (error)
            *error = RecordsTexts::SettingsNotMade.arg(native(file), out.errorString());
        return false;
    }
    return true;
}

bool saveCallsign(const QString& file, const QString& callsign, QString* error)
{
    if (!QFileInfo::exists(file))
        return ensureFile(file, callsign, error);
    const EnvRewriteResult r = RewriteEnvEntries(file, {{QStringLiteral("#90"), callsign}});
    if (!r.ok && error)
        *error = r.error;
    return r.ok;
}

const QString kExcludeMarkKey = QStringLiteral("#EXCLUDEMARK");

QChar excludeMark(const QString& file)
{
    // Read by line, not by field: the mark may be a comma.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QChar();
    const QByteArray prefix = toAnsi(kExcludeMarkKey) + ',';
    QChar mark;
    // Every matching line is read and the last one wins. Trimming removes the line end and blanks,
    // so a mark that is a blank reads back as null.
    while (!in.atEnd()) {
        const QByteArray line = in.readLine();
        if (!line.startsWith(prefix))
            continue;
        const QString value = fromAnsi(line.mid(prefix.size())).trimmed();
        mark = value.isEmpty() ? QChar() : value.front();
    }
    return mark;
}

bool saveExcludeMark(const QString& file, QChar mark, QString* error)
{
    // A missing file is first created with an empty callsign; the key is then written through the
    // rewrite.
    if (!QFileInfo::exists(file) && !ensureFile(file, QString(), error))
        return false;
    // A null mark is stored as an empty value.
    const EnvRewriteResult r = RewriteEnvEntries(file, {{kExcludeMarkKey, mark.isNull() ? QString() : QString(mark)}});
    if (!r.ok && error)
        *error = r.error;
    return r.ok;
}

const QString kLanguageKey = QStringLiteral("#LANGUAGE");

QString language(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray prefix = toAnsi(kLanguageKey) + ',';
    QString code;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine();
        // As with the mark, the last matching line wins; no file or no line gives an empty code.
        if (line.startsWith(prefix))
            code = fromAnsi(line.mid(prefix.size())).trimmed();
    }
    return code;
}

bool saveLanguage(const QString& file, const QString& code, QString* error)
{
    if (!QFileInfo::exists(file) && !ensureFile(file, QString(), error))
        return false;
    const EnvRewriteResult r = RewriteEnvEntries(file, {{kLanguageKey, code}});
    if (!r.ok && error)
        *error = r.error;
    return r.ok;
}

namespace {
constexpr int kRecentLogs = 6;

QSettings recentFile()
{
    // recent.ini lies in the same folder as award.env, so the XDG override moves it too.
    return QSettings(QFileInfo(path()).dir().filePath(QStringLiteral("recent.ini")), QSettings::IniFormat);
}
} // namespace

QStringList recentLogs()
{
    return recentFile().value(QStringLiteral("logs")).toStringList();
}

void rememberLog(const QString& log)
{
    const QString full = QFileInfo(log).absoluteFilePath();
    QStringList logs = recentLogs();
    // Removing the path first keeps it only once. Reopening the third entry moves it to the front,
    // and a seventh entry is dropped.
    logs.removeAll(full);
    logs.prepend(full);
    while (logs.size() > kRecentLogs)
        logs.removeLast();
    QSettings s = recentFile();
    // QSettings writes the list out at the latest when s is destroyed at the end of the function.
    s.setValue(QStringLiteral("logs"), logs);
}

} // namespace UserSettings
