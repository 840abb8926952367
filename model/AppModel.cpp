/*
 * Holds the program's state between the windows: how it was started, its folders, the settings
 * values, the callsigns it knows, the open log's contact list and the application history on disk.
 * Most choices are passed to the contact list and then announced by contactsChanged. Many methods
 * branch on family(): in that mode, settings come from the command line, contacts come from the
 * work file, and summaries, notes and applications are off. The callsign chosen by
 * applicantCallsign picks the history file, so anything that may change it re-runs setNewOnly
 * while that filter is on.
 */
#include "model/AppModel.h"

#include "award/ApplicationHistory.h"
#include "award/ApplicationTexts.h"
#include "award/AwardTexts.h"
#include "logread/LogReader.h"
#include "platform/FileTest.h"
#include "platform/FreedMemory.h"
#include "records/ContactSource.h"
#include "records/UserSettings.h"
#include "sheet/SheetFormat.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

AppModel::AppModel(Start start, const QString& programFolder, const QStringList& arguments)
    : m_start(start)
    , m_programFolder(programFolder)
    , m_arguments(arguments)
{
}

AppModel::~AppModel() = default;

// An empty data folder falls back to UserSettings::dataFolder() in outputFolder().
void AppModel::setStandalone(const QString& dataFolder)
{
    m_start = Start::Standalone;
    m_dataFolder = dataFolder;
}

QString AppModel::helpFilePath() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("dizuroR4.html"));
}

QString AppModel::workFilePath() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("data/Work.Txt"));
}

QString AppModel::settingsPath() const
{
    // In family mode, the path is the command line without its first character.
    if (family())
        return commandLine().mid(1);
    return m_settingsPath.isEmpty() ? UserSettings::path() : m_settingsPath;
}

bool AppModel::settingsNotYetMade() const
{
    // Never true in family mode, where the settings are always taken as given.
    return !family() && !FileExists(settingsPath());
}

QString AppModel::outputFolder() const
{
    if (family())
        return m_programFolder;
    return m_dataFolder.isEmpty() ? UserSettings::dataFolder() : m_dataFolder;
}

EnvReadResult AppModel::readStartupSettings()
{
    // With no settings file yet, the result is reported as opened with no bad entry, so the start
    // goes on with m_env as it is.
    if (settingsNotYetMade())
        return EnvReadResult{true, {}};
    return ReadEnvStartup(settingsPath(), m_env);
}

AppModel::Corrections AppModel::readCorrections()
{
    Corrections c;
    if (settingsNotYetMade())
        return c;
    const QString path = settingsPath();
    // Taken whole or not at all: a refused print leaves the values as they were.
    EnvValues env = m_env;
    // Family mode reads only the corrections. Otherwise the whole startup file is read again.
    const EnvReadResult read = !FileExists(path) ? EnvReadResult{}
                             : family()          ? ReadEnvCorrections(path, env)
                                                 : ReadEnvStartup(path, env);
    if (!read.opened) {
        c.status = Corrections::Status::NoFile;
    } else if (!read.badEntry.isEmpty()) {
        c.status = Corrections::Status::BadEntry;
        c.badEntry = read.badEntry;
    } else {
        m_env = env;
    }
    return c;
}

void AppModel::setCorrections(float vertical, float horizontal)
{
    m_env.verticalCorrection = vertical;
    m_env.horizontalCorrection = horizontal;
}

QString AppModel::applicantCallsign() const
{
    // The family prints #90 exactly as the menu program's settings hold it.
    if (family())
        return m_env.ownCallsign;
    // The first non-empty source wins, in this order: the option, the settings' own callsign, the
    // log's station, the log's operator, then the answer the user gave.
    for (const QString& call : {m_callsignOption, m_env.ownCallsign.trimmed(), m_logStation, m_logOperator, m_answeredCallsign})
        if (!call.isEmpty())
            return call;
    return QString();
}

bool AppModel::callsignToAsk(bool required) const
{
    // Asked only when standalone and no callsign is known. Without required, it is asked at most
    // once, because setAnsweredCallsign sets m_asked.
    return m_start == Start::Standalone && (required || !m_asked) && applicantCallsign().isEmpty();
}

void AppModel::setAnsweredCallsign(const QString& callsign)
{
    m_asked = true;
    m_answeredCallsign = callsign.trimmed();
}

void AppModel::setWorkFileScan(const WorkFileScan& scan)
{
    m_workFileScan = scan;
}

bool AppModel::openLog(const QString& path, LogReadResult& read)
{
    // read is filled even on failure, so the caller can report why. The model is unchanged when
    // the log is not opened.
    read = ReadLogFile(path);
    if (!read.opened)
        return false;
    m_logPath = QFileInfo(path).absoluteFilePath();
    m_logStation = read.stationCallsign.trimmed();
    m_logOperator = read.operatorCallsign.trimmed();
    // The contacts move into the list; the rest of `read` stays for the caller.
    m_list.setLog(std::move(read.contacts), read.kind == LogKind::WorkFile);
    // Leaves the moved-from vector explicitly empty.
    read.contacts.clear();
    // The same award and choice are applied again, to rebuild the selection from the new contacts.
    m_list.choose(m_list.award(), m_list.includeUnconfirmed());
    // The newest season unless the one chosen is in this log too.
    const std::vector<int> logSeasons = SeasonsInLog(m_list.contacts());
    if (!logSeasons.empty() && std::find(logSeasons.begin(), logSeasons.end(), m_list.season()) == logSeasons.end())
        m_list.setSeason(logSeasons.front());
    // Another log may be another applicant's.
    if (m_newOnly)
        setNewOnly(true);
    ReleaseFreedMemory(); // the reader's and the selection's working memory
    emit contactsChanged();
    return true;
}

void AppModel::chooseAward(Award award, bool includeUnconfirmed)
{
    m_list.choose(award, includeUnconfirmed);
    ReleaseFreedMemory(); // the old choice's notes, the selection's working memory
    emit contactsChanged();
}

bool AppModel::chooseEndorsements(const Endorsements& endorsements, const QString& band, QString* error)
{
    // The limit is checked before anything changes, so a refused set leaves the previous
    // endorsements in force. Here error may be null.
    if (endorsements.count(band) > kMaxEndorsements) {
        if (error)
            *error = EndorsementTexts::TooMany(EndorsementCaption(band, endorsements));
        return false;
    }
    m_list.setEndorsements(endorsements);
    emit contactsChanged();
    return true;
}

QString AppModel::endorsementProblem(const QString& band) const
{
    const Endorsements& e = m_list.endorsements();
    // The same test as chooseEndorsements, applied to the endorsements already chosen. Empty when
    // within the limit.
    return e.count(band) > kMaxEndorsements ? EndorsementTexts::TooMany(EndorsementCaption(band, e)) : QString();
}

void AppModel::chooseSeason(int season)
{
    m_list.setSeason(season);
    emit contactsChanged();
}

std::vector<int> AppModel::seasons() const
{
    // Empty with no log, or with a fixed-order list.
    return logOpen() && !m_list.fixedOrder() ? SeasonsInLog(m_list.contacts()) : std::vector<int>();
}

QStringList AppModel::modes() const
{
    return logOpen() && !m_list.fixedOrder() ? ModesInLog(m_list.contacts()) : QStringList();
}

void AppModel::chooseDates(DateChoice dates)
{
    m_list.setDateChoice(dates);
    emit contactsChanged();
}

const ReferenceList& AppModel::references() const
{
    // The list's own references when it has them, otherwise the shared list.
    return m_list.references() ? *m_list.references() : ReferenceList::Shared();
}

QString AppModel::referencesMessage() const
{
    return m_list.references() ? m_list.references()->message() : ReferenceList::SharedMessage();
}

void AppModel::setReferences(const ReferenceList* references)
{
    m_list.setReferences(references);
    emit contactsChanged();
}

QString AppModel::listNotes(int maxLines) const
{
    QStringList lines;
    listNotes(maxLines, [&](const QString& line) { lines << line; });
    return lines.join(QLatin1Char('\n'));
}

void AppModel::listNotes(int maxLines, const std::function<void(const QString&)>& line) const
{
    // Nothing in family mode or without a log. Otherwise the list's messages come first, then its
    // note lines, limited by maxLines.
    if (family() || !logOpen())
        return;
    for (const QString& message : m_list.messages())
        line(message);
    m_list.noteLines(maxLines, line);
}

AppModel::SummaryStatus AppModel::summaryStatus() const
{
    // A fixed-order log is summarised like the work file, not as Ready.
    if (family() || (logOpen() && m_list.fixedOrder()))
        return SummaryStatus::WorkFile;
    return logOpen() ? SummaryStatus::Ready : SummaryStatus::NoLog;
}

Award AppModel::summaryAward() const
{
    // The All choice is summarised as JCC.
    return m_list.award() == Award::All ? Award::Jcc : m_list.award();
}

ProgressSummary AppModel::summary(const QString& band)
{
    static const ContactList none;
    // "NON": the band box of a list that holds nothing; count every band.
    const bool every = band.isEmpty() || band == QLatin1String("ALL") || band == QLatin1String("NON");
    // Only a Ready model summarises contacts. Otherwise an empty list is summarised against the
    // references.
    const ContactList& contacts = summaryStatus() == SummaryStatus::Ready ? m_list.contacts() : none;
    // What earlier applications listed shows as 申請済 with its date.
    ApplicationKind kind = m_list.kind(every ? QStringLiteral("ALL") : band);
    kind.award = summaryAward();
    // Reading the history may set m_historyError, which is why summary is not const.
    const QHash<QString, QDate> applied = summaryStatus() == SummaryStatus::Ready
        ? appliedDates(kind) : QHash<QString, QDate>();
    SelectionOptions options;
    options.award = summaryAward();
    options.includeUnconfirmed = m_list.includeUnconfirmed();
    options.band = every ? QString() : band;
    options.endorsements = m_list.endorsements();
    options.season = m_list.season();
    options.excludeMark = m_list.excludeMark();
    options.notes = SelectionOptions::Notes::None; // the list's notes are told, not the summary's
    return SummarizeProgress(contacts, options, references(), applied);
}

const WorkFileScan& AppModel::scan() const
{
    return family() ? m_workFileScan : m_list.scan();
}

int AppModel::listedCount(const QString& band) const
{
    const WorkFileScan& s = scan();
    int n = 0;
    // Slots 0 through kBandSlots inclusive are searched. The last slot with that band name wins,
    // and an absent band gives 0.
    for (int k = 0; k <= kBandSlots; ++k)
        if (s.bandNames[size_t(k)] == band)
            n = s.bandCounts[size_t(k)];
    return n;
}

int AppModel::pageCount(const QString& band, int format) const
{
    return PagesFor(listedCount(band), format);
}

std::unique_ptr<ContactSource> AppModel::openContacts(const QString& bandFilter) const
{
    // A missing work file gives no source rather than an error.
    if (family())
        return FileExists(workFilePath()) ? WorkFileSource::open(workFilePath()) : nullptr;
    if (!logOpen())
        return nullptr;
    return m_list.listed(bandFilter);
}

QString AppModel::contactsName() const
{
    return QDir::toNativeSeparators(family() ? workFilePath() : m_logPath);
}

QString AppModel::pdfFileName(int format, const QString& band) const
{
    QStringList parts;
    // The parts are joined by '-'. A call, the JCC award, a season, an endorsement tag and a
    // format name give "CALL-JCC-season-tag-format.pdf". Empty parts are simply not added.
    if (const QString call = applicantCallsign(); !call.isEmpty())
        parts << call;
    const Award award = m_list.fixedOrder() ? Award::All : m_list.award();
    if (award != Award::All) {
        parts << AwardName(award).toUpper();
        if (RulesOf(award).seasonal && m_list.season())
            parts << QString::number(m_list.season());
    }
    if (const QString tag = EndorsementTag(band, m_list.endorsements()); award != Award::All && !tag.isEmpty())
        parts << tag;
    parts << FormatName(format);
    QString name = parts.join(QLatin1Char('-')) + QStringLiteral(".pdf");
    // A '/' in a part, such as a portable callsign, would otherwise read as a folder, so "CALL/P"
    // becomes "CALL_P".
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

QString AppModel::pdfTitle(int format, const QString& band) const
{
    QStringList parts{applicantCallsign()};
    const Award award = m_list.fixedOrder() ? Award::All : m_list.award();
    if (award != Award::All) {
        parts << AwardCaption(award);
        if (RulesOf(award).seasonal && m_list.season())
            parts << AwardTexts::SeasonCaption.arg(m_list.season());
        parts << EndorsementCaption(band, m_list.endorsements());
    }
    parts << FormatName(format);
    // Empty parts, including an empty callsign or caption, are dropped before joining with spaces.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

void AppModel::setExcludeMark(QChar mark)
{
    // A whitespace mark is stored as a null QChar, meaning no mark.
    m_list.setExcludeMark(mark.isSpace() ? QChar() : mark);
    emit contactsChanged();
}

QString AppModel::historyPath() const
{
    return ApplicationHistory(outputFolder(), applicantCallsign()).path();
}

bool AppModel::setNewOnly(bool on)
{
    m_historyError.clear();
    bool ok = true;
    // Off: no references are excluded. With no callsign, every lookup returns a default
    // AppliedBefore.
    if (!on) {
        m_list.setExcludedReferences({});
    } else if (applicantCallsign().isEmpty()) {
        // Nobody has applied under no callsign: everything is new.
        m_list.setExcludedReferences([](const ApplicationKind&) { return AppliedBefore(); });
    } else {
        // With a callsign, the history file is loaded now, and its lookup is copied into the
        // filter.
        ApplicationHistory history(outputFolder(), applicantCallsign());
        ok = history.load();
        if (ok) {
            m_list.setExcludedReferences(
                [this, lookup = history.appliedLookup()](const ApplicationKind& kind) {
                    ApplicationKind k = kind;
                    k.band = applicationBand(kind.band);
                    return lookup(k);
                });
        } else {
            // A load failure keeps its message and turns the filter off.
            m_historyError = history.error();
            m_list.setExcludedReferences({});
        }
    }
    // The flag stays on only if the history loaded, and the return value tells the caller which
    // happened.
    m_newOnly = on && ok;
    emit contactsChanged();
    return ok;
}

QString AppModel::applicationBand(const QString& band) const
{
    // A log of one band lists that band whichever way it is asked: an
    // application for it is one for every band, as the band box offers no other.
    if (m_list.scan().lastBandSlot <= 1 || band == QLatin1String("ALL"))
        return QString();
    return band;
}

bool AppModel::canApply() const
{
    // Only for a standalone open log, in free order, with a single award chosen.
    return !family() && logOpen() && !m_list.fixedOrder() && m_list.award() != Award::All;
}

bool AppModel::markApplied(const QString& band, const QDate& date)
{
    m_historyError.clear();
    if (!canApply()) {
        m_historyError = ApplicationTexts::NothingToRecord;
        return false;
    }
    ApplicationHistory history(outputFolder(), applicantCallsign());
    const Application a = MakeApplication(m_list.award(), applicationBand(band), date, m_list.contacts(),
                                          m_list.selection(band), m_list.endorsements(), m_list.season());
    if (!history.record(a)) {
        m_historyError = history.error();
        return false;
    }
    // The filter is rebuilt, so the references just recorded drop out of a new-only list.
    if (m_newOnly)
        setNewOnly(true);
    return true;
}

bool AppModel::takeBackLastApplication(Application* taken)
{
    m_historyError.clear();
    if (applicantCallsign().isEmpty()) {
        m_historyError = ApplicationTexts::NoCallsign;
        return false;
    }
    ApplicationHistory history(outputFolder(), applicantCallsign());
    // Loaded first, only to hand back the application that takeBackLast will remove. taken is left
    // alone when the load fails or there is none.
    const bool loaded = history.load();
    if (loaded && taken && !history.applications().empty())
        *taken = history.applications().back();
    if (!history.takeBackLast()) {
        m_historyError = history.error();
        return false;
    }
    // The filter is rebuilt so the references taken back show as new again.
    if (m_newOnly)
        setNewOnly(true);
    return true;
}

QHash<QString, QDate> AppModel::appliedDates(Award award, const QString& band)
{
    return appliedDates(ApplicationKind{award, band, {}, 0});
}

QHash<QString, QDate> AppModel::appliedDates(const ApplicationKind& kind)
{
    m_historyError.clear();
    // No callsign, or a history that fails to load, gives no dates. A load failure also sets
    // m_historyError.
    if (applicantCallsign().isEmpty())
        return {};
    ApplicationHistory history(outputFolder(), applicantCallsign());
    if (!history.load()) {
        m_historyError = history.error();
        return {};
    }
    ApplicationKind k = kind;
    // The band is normalised as when recording, so a lookup matches what markApplied stored.
    k.band = applicationBand(kind.band);
    return history.appliedDates(k);
}
