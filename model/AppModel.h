#pragma once
// The application as every way of starting and printing sees it: where its
// files are, the open log or work file and what was read from it, the award
// chosen, the applicant's callsign, the print-position corrections, the pages
// a list fills and the name of a PDF file. The family's window, the window on
// its own, the command line, the preview and the PDF save all ask it, so each
// rule is written once. No widgets: the windows sit on top of it.

#include "award/AwardList.h"
#include "award/ProgressSummary.h"
#include "records/EnvFile.h"
#include "records/WorkFile.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ContactSource;
struct Application;
struct LogReadResult;

class AppModel : public QObject {
    Q_OBJECT
public:
    enum class Start {
        Family,      // started by the family's menu program: data/Work.Txt, its environment file
        Standalone,  // on its own with a window: a log the user opens, the user's settings
        CommandLine, // --pdf, --elog: a log, the user's settings, no window
    };

    // programFolder: the folder the executable lies in. arguments: the
    // program's arguments, handed back unchanged to the menu program.
    AppModel(Start start, const QString& programFolder, const QStringList& arguments);
    ~AppModel() override;

    Start start() const { return m_start; }
    bool family() const { return m_start == Start::Family; }
    // The window on its own: from Family to Standalone, with the folder the
    // electronic log and PDF pages go to.
    void setStandalone(const QString& dataFolder);

    // ---- places ----
    const QString& programFolder() const { return m_programFolder; }
    const QStringList& arguments() const { return m_arguments; }
    // The arguments joined by single blanks.
    QString commandLine() const { return m_arguments.join(QLatin1Char(' ')); }
    QString helpFilePath() const;
    // The family's work file: data/Work.Txt in the program folder.
    QString workFilePath() const;
    // The file #90, #91 and #92 are kept in: the family's environment file,
    // named by the command line less its first character (taken again every
    // time it is asked), or the user's own file.
    QString settingsPath() const;
    // The user's own file, where it is not the default (tests, a second profile).
    void setSettingsPath(const QString& path) { m_settingsPath = path; }
    // On its own, before the user's settings file is first saved: no
    // correction and no callsign of the user's yet.
    bool settingsNotYetMade() const;
    // Where Log/JARL.txt (and, with no printer, PDF/) go.
    QString outputFolder() const;

    // ---- settings: #90, #91, #92 ----
    // The start-up reading: a correction that is no number stays 0 here;
    // every print then refuses (see readCorrections).
    EnvReadResult readStartupSettings();
    struct Corrections {
        enum class Status { Ok, NoFile, BadEntry } status = Status::Ok;
        QString badEntry; // "#91,abc" for BadEntry
        bool ok() const { return status == Status::Ok; }
    };
    // Read again as every print starts (the run, the test prints, the
    // preview, the PDF file): a change made by another program of the family
    // counts from the next print. An entry that is no number keeps its
    // previous value and refuses the print. On its own, the callsign (#90) is
    // read again too; before the user's file exists there is nothing to read.
    Corrections readCorrections();
    float verticalCorrection() const { return m_env.verticalCorrection; }
    float horizontalCorrection() const { return m_env.horizontalCorrection; }
    // The position dialog saved new values.
    void setCorrections(float vertical, float horizontal);

    // ---- the applicant ----
    // Given on the command line; wins over every other.
    void setCallsignOption(const QString& callsign) { m_callsignOption = callsign.trimmed(); }
    // The family's: #90 as read. On its own: the command line, then #90, then
    // the open log's station, then its operator, then the answer the user gave
    // when asked; empty when none is known.
    QString applicantCallsign() const;
    // On its own, no callsign known and the user not asked yet: ask once.
    // What cannot be done without one (recording an application) asks again
    // after an earlier question was cancelled.
    bool callsignToAsk(bool required = false) const;
    // The user's answer (may be empty: then it is not asked again).
    void setAnsweredCallsign(const QString& callsign);

    // ---- the contacts ----
    // The family's start-up scan of data/Work.Txt.
    void setWorkFileScan(const WorkFileScan& scan);
    // Reads a log (ADIF, the work file from anywhere) and lists it with the
    // award chosen; false leaves the open log as it was. `read` gets what the
    // reader found (problems, the error when false).
    bool openLog(const QString& path, LogReadResult& read);
    bool logOpen() const { return !m_logPath.isEmpty(); }
    QString logPath() const { return m_logPath; }
    QString logStation() const { return m_logStation; }
    QString logOperator() const { return m_logOperator; }
    const AwardList& list() const { return m_list; }
    void chooseAward(Award award, bool includeUnconfirmed);
    // The endorsements besides the band (a mode as the log names it, QRP,
    // satellite, D-STAR). False, leaving them as they were, with
    // EndorsementTexts::TooMany() in *error when with `band` ("" or "ALL":
    // none) they would be more than three.
    bool chooseEndorsements(const Endorsements& endorsements, const QString& band = QString(),
                            QString* error = nullptr);
    const Endorsements& endorsements() const { return m_list.endorsements(); }
    // Why a list on `band` cannot be made with the endorsements chosen (a
    // band chosen after them may make four); empty when it can.
    QString endorsementProblem(const QString& band) const;
    // The yearly AJA's season (the year of its 1 April); a log opened chooses
    // its newest one.
    void chooseSeason(int season);
    int season() const { return m_list.season(); }
    // The seasons of the open log, newest first; the modes of the open log.
    std::vector<int> seasons() const;
    QStringList modes() const;

    // The date printed on the sheet and written to the electronic log; the
    // League's rule (Japan time for Japanese stations, UTC for the others)
    // until another is chosen. The family's work file keeps its dates.
    void chooseDates(DateChoice dates);
    DateChoice dateChoice() const { return m_list.dateChoice(); }

    // ---- the League's lists ----
    // The lists the award rules check against: the user's newer list, or the
    // built-in one (ReferenceList::Shared(), named at start-up, read on first use).
    const ReferenceList& references() const;
    // Another list than the shared one (tests, a list chosen by hand).
    void setReferences(const ReferenceList* references);
    // Why the user's list was not used; empty when it was, or there was none
    // (then no list is read for the question).
    QString referencesMessage() const;
    // The contacts of the open log the list refuses, or whose date could not
    // be moved, as one message (at most maxLines contacts); empty when none.
    QString listNotes(int maxLines = 30) const;
    // The same a line at a time (ListNotesLines()).
    void listNotes(int maxLines, const std::function<void(const QString&)>& line) const;

    // ---- where the application stands ----
    enum class SummaryStatus {
        Ready,
        NoLog,    // nothing to count
        WorkFile, // a list already chosen, with no QSL state, time or award of its own
    };
    SummaryStatus summaryStatus() const;
    // The award a summary counts: the one chosen, JCC while every contact is listed.
    Award summaryAward() const;
    // Every reference of the list with its state, for the band box's entry
    // `band` ("ALL" or empty: every band) and the confirmation choice.
    ProgressSummary summary(const QString& band);

    // The band box: bands, the contacts listed on each, common band and mode.
    const WorkFileScan& scan() const;
    // The contacts listed under the band box's entry `band` ("ALL": every band).
    int listedCount(const QString& band) const;
    // The pages those contacts fill in a format.
    int pageCount(const QString& band, int format) const;
    // The contacts a run lists for a band filter (empty: every band), in
    // listing order; null when they cannot be read or no log is open.
    std::unique_ptr<ContactSource> openContacts(const QString& bandFilter) const;
    // The contacts' file, for messages.
    QString contactsName() const;

    // ---- a PDF file of the list ----
    // "<callsign>-<format>.pdf", or "<format>.pdf" while no callsign is known;
    // with a League award "<callsign>-<award>[-<season>][-<band and
    // endorsements>]-<format>.pdf".
    QString pdfFileName(int format, const QString& band = QString()) const;
    // The document title: "<callsign> <format>", with a League award
    // "<callsign> <award> [<season> 年度] [<endorsements>] <format>".
    QString pdfTitle(int format, const QString& band = QString()) const;

    // ---- what a logger's log keeps out, top-up applications ----
    // Contacts whose QSL route mark is this never count (null: none).
    void setExcludeMark(QChar mark);
    QChar excludeMark() const { return m_list.excludeMark(); }
    // Lists only the references no earlier application of the same award and
    // band listed. False with historyError() when the history cannot be read:
    // the list then stays whole.
    bool setNewOnly(bool on);
    bool newOnly() const { return m_newOnly; }
    // There is something to apply for: a log open (not the family's work
    // file) and JCC, JCG or WAJA chosen.
    bool canApply() const;
    // Records what the list for `band` lists as applied for on `date`, or
    // takes the last application back; false with historyError().
    bool markApplied(const QString& band, const QDate& date);
    // `taken`, when given, gets the application taken back.
    bool takeBackLastApplication(Application* taken = nullptr);
    QString historyError() const { return m_historyError; }
    // The applicant's history file: in the user's data folder, named after the callsign.
    QString historyPath() const;
    // The references applied for with that award and band, with the date first applied.
    QHash<QString, QDate> appliedDates(Award award, const QString& band);
    QHash<QString, QDate> appliedDates(const ApplicationKind& kind);
    // The band an application is kept under: empty for every band.
    QString applicationBand(const QString& band) const;

signals:
    // Another log was opened or another award chosen: the band box and the
    // page range must be laid out again.
    void contactsChanged();

private:
    Start m_start;
    QString m_programFolder;
    QStringList m_arguments;
    QString m_dataFolder;
    QString m_settingsPath;
    EnvValues m_env;
    QString m_callsignOption;
    QString m_answeredCallsign;
    bool m_asked = false;
    WorkFileScan m_workFileScan;
    AwardList m_list;
    QString m_logPath;
    QString m_logStation;
    QString m_logOperator;
    bool m_newOnly = false;
    QString m_historyError;
};
