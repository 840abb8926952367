#pragma once
// The two ways the program is started, and the options of the second.
//
// The family's menu program passes one leading character and the environment
// file's path, e.g. "@/home/me/VIZER/ZAROZUV.ENV". Everything else starts the
// program on its own: no argument at all, an option (an argument that starts
// with "-" and a letter, or "--"), or a log file (a single argument ending in
// .adi, .adif, .adx or .csv, or naming an existing file while the same text less its
// first character does not). Where the system keeps the raw command line
// (Windows), one that starts with a blank is the family's call: the blank is
// the leading character; unless an option or a single log file follows, as
// when a launcher writes two blanks after the program's name.

#include "award/ContactDate.h"
#include "award/Endorsements.h"
#include "platform/Language.h"

#include <QString>
#include <QStringList>

enum class StartMode { Family, Standalone };

StartMode DetectStartMode(const QStringList& arguments, const QString& rawCommandLine = QString());

struct CommandLineOptions {
    QString logPath;             // empty: none given
    QString award = QStringLiteral("all");   // all, jcc, jcg, waja, ajd, aja, aja-year, waca, waga
    bool unconfirmed = false;
    QString band;                // empty: every band
    Endorsements endorsements;   // --mode, --qrp, --satellite, --dstar
    int season = 0;              // --season: the yearly AJA's; 0: the log's newest
    int format = 2;              // FormatCode: 40 stations unless told
    bool narrow = false;
    bool rules = true;
    bool certificationOff = false;
    int firstPage = 1;
    int lastPage = 0;            // 0: the last page of the run
    QString remark;              // one remarks item by its check-box name, or empty
    QString callsign;            // empty: from the settings or the log
    QString pdfPath;
    QString elogPath;
    DateChoice dates = DateChoice::JapanForJapanese; // the date printed and written
    bool summary = false;        // --summary: where the award stands, on standard output
    QString summaryCsvPath;      // --summary-csv: the same as a table
    QString summaryMapPath;      // --summary-map: the same as a map, .svg or .png
    QString language;            // --lang: "ja" or "en"; empty: the user's
    bool help = false;
    bool version = false;
    // A logger's log and top-up applications.
    bool excludeMarkGiven = false; // else the mark of the settings file
    QChar excludeMark;           // null: none kept out
    bool newOnly = false;        // only references no earlier application listed
    bool markApplied = false;    // record the application after --pdf

    bool summaryAsked() const { return summary || !summaryCsvPath.isEmpty() || !summaryMapPath.isEmpty(); }
    // Something to do without a window.
    bool batch() const { return !pdfPath.isEmpty() || !elogPath.isEmpty() || summaryAsked(); }
};

struct CommandLineParse {
    bool ok = false;
    QString error;               // for standard error, in the language in use
    CommandLineOptions options;
};

CommandLineParse ParseCommandLine(const QStringList& arguments);

// The value of --lang among the arguments (empty when none), found even
// where the rest cannot be parsed: the error is told in that language.
QString LanguageAsked(const QStringList& arguments);

// The language a start speaks. The family's start is Japanese whatever the
// user's language (its window is the family's); else --lang, the choice kept
// in the settings, the user's languages (QLocale::system().uiLanguages()).
Language StartLanguage(StartMode mode, const QStringList& arguments, const QString& saved,
                       const QStringList& uiLanguages);

// The text of --help.
QString CommandLineUsage();

// The remarks items by the names of their check boxes, as --remark takes them.
const QStringList& RemarkItemNames();

struct RemarkItems;
// The item of that name checked, the others not; none for an unknown name.
RemarkItems RemarkItemsNamed(const QString& name);
// Whether the item of that name is checked in items.
bool RemarkItemChecked(const RemarkItems& items, const QString& name);
