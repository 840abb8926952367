#pragma once
// Where the program keeps its things when it runs outside the family: the
// user's own environment file (the family's format: "#90" callsign, "#91,"
// and "#92," corrections, code page 932, CR LF) in the user's configuration
// folder, and the electronic log and PDF pages in the user's data folder.

#include <QString>
#include <QStringList>

namespace UserSettings {

// <configuration folder>/award-log-print/award.env
QString path();
// <data folder>/award-log-print: holds Log/JARL.txt and PDF/.
QString dataFolder();

// Creates the file with the three entries the program keeps, when it is not
// there yet; the callsign may be empty. False with a message on failure.
bool ensureFile(const QString& path, const QString& callsign, QString* error);
// Stores the own callsign ("#90"), creating the file when needed.
bool saveCallsign(const QString& path, const QString& callsign, QString* error);

// The exclusion mark: a character of a logger's QSL route column that keeps a
// contact out of the awards, on its own line "#EXCLUDEMARK,<mark>" (a key the
// family's programs do not use). Null when none is kept.
extern const QString kExcludeMarkKey;
QChar excludeMark(const QString& path);
// Stores it (null: none), creating the file when needed.
bool saveExcludeMark(const QString& path, QChar mark, QString* error);

// The language chosen in the window's menu, on its own line "#LANGUAGE,<code>"
// ("ja" or "en"; empty: the user's own, as the system tells it).
extern const QString kLanguageKey;
QString language(const QString& path);
bool saveLanguage(const QString& path, const QString& code, QString* error);

// The last few logs opened, newest first (kept beside the settings file).
QStringList recentLogs();
void rememberLog(const QString& path);

} // namespace UserSettings
