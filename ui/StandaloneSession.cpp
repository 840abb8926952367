/*
 * Adds a File menu with recent logs, an award strip and a language submenu to the main window, and
 * keeps them in step with AppModel. attach builds and wires everything. User edits go to handlers
 * that pass the choice to the model, then read it back through showEndorsements, showCounts (the
 * status line) and tellNotes. openLog is reached from the menu, the recent list and dropped files;
 * it locks the award controls when the list has a fixed order. The public choose* methods take the
 * same path as the handlers for callers outside the window. setBusy locks the inputs while the
 * window reports a run.
 */
#include "ui/StandaloneSession.h"
#include "ui/StandaloneTexts.h"

#include "ui/ApplicationStrip.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "model/AppModel.h"
#include "records/UserSettings.h"
#include "logread/LogReader.h"
#include "platform/Language.h"
#include "platform/Platform.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The award box lists the rule table's awards in its order.
Award awardAt(int index)
{
    // The award box is filled from the same table in the same order, so box index i is table entry
    // i.
    return AllAwardRules()[size_t(index)].award;
}
// Same order as the items added to dateBox; the box's index picks the entry here.
const DateChoice kDates[] = {DateChoice::JapanForJapanese, DateChoice::Utc, DateChoice::Japan};
} // namespace

// Only keeps references; no widgets exist until attach.
StandaloneSession::StandaloneSession(MainWindow& form)
    : m_form(form)
    , m_model(form.model())
{
}

StandaloneSession::~StandaloneSession() = default;

void StandaloneSession::attach()
{
    fileMenu = new QMenu(StandaloneTexts::MenuFile, &m_form);
    openAction = fileMenu->addAction(StandaloneTexts::MenuOpen);
    openAction->setShortcut(QKeySequence::Open);
    // Actions after this are open, separator, separator, quit; fillRecent inserts recent logs
    // before index 2.
    fileMenu->addSeparator();
    // Recent logs go between the two separators.
    fileMenu->addSeparator();
    quitAction = fileMenu->addAction(StandaloneTexts::MenuQuit);
    quitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    m_form.addStandaloneMenu(fileMenu);
    connect(openAction, &QAction::triggered, this, [this] { askAndOpen(); });
    connect(quitAction, &QAction::triggered, &m_form, [this] { m_form.close(); });
    // Rebuilt on every opening, so the list always follows UserSettings.
    connect(fileMenu, &QMenu::aboutToShow, this, [this] { fillRecent(); });

    awardFrame = new QGroupBox(StandaloneTexts::AwardFrame);
    auto* rows = new QVBoxLayout(awardFrame);
    rows->setContentsMargins(10, 14, 10, 6);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    awardBox = new QComboBox(awardFrame);
    for (const AwardRules& r : AllAwardRules())
        awardBox->addItem(AwardCaption(r.award));
    unconfirmedBox = new QCheckBox(StandaloneTexts::Unconfirmed, awardFrame);
    row->addWidget(awardBox);
    row->addSpacing(16);
    row->addWidget(unconfirmedBox);
    row->addStretch();
    auto* dateLabel = new QLabel(MainWindowTexts::DateChoiceLabel, awardFrame);
    dateBox = new QComboBox(awardFrame);
    for (DateChoice d : kDates)
        dateBox->addItem(DateChoiceCaption(d));
    dateBox->setToolTip(MainWindowTexts::TipDateChoice);
    dateLabel->setBuddy(dateBox);
    row->addWidget(dateLabel);
    row->addWidget(dateBox);

    // The endorsements beside the band box's band, and the yearly AJA's season.
    auto* endorsements = new QHBoxLayout;
    rows->addLayout(endorsements);
    auto* endorsementsLabel = new QLabel(MainWindowTexts::EndorsementsLabel, awardFrame);
    endorsementsLabel->setToolTip(MainWindowTexts::TipEndorsements);
    modeBox = new QComboBox(awardFrame);
    modeBox->addItem(MainWindowTexts::AnyMode);
    modeBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    endorsementsLabel->setBuddy(modeBox);
    qrpBox = new QCheckBox(MainWindowTexts::Qrp, awardFrame);
    qrpBox->setToolTip(MainWindowTexts::TipQrp);
    satelliteBox = new QCheckBox(MainWindowTexts::Satellite, awardFrame);
    satelliteBox->setToolTip(MainWindowTexts::TipSatellite);
    dstarBox = new QCheckBox(MainWindowTexts::Dstar, awardFrame);
    dstarBox->setToolTip(MainWindowTexts::TipDstar);
    endorsements->addWidget(endorsementsLabel);
    endorsements->addWidget(modeBox);
    endorsements->addSpacing(8);
    endorsements->addWidget(qrpBox);
    endorsements->addWidget(satelliteBox);
    endorsements->addWidget(dstarBox);
    endorsements->addStretch();
    seasonLabel = new QLabel(MainWindowTexts::SeasonLabel, awardFrame);
    seasonBox = new QComboBox(awardFrame);
    seasonLabel->setBuddy(seasonBox);
    endorsements->addWidget(seasonLabel);
    endorsements->addWidget(seasonBox);
    // Hidden until showEndorsements finds a seasonal award.
    seasonLabel->setVisible(false);
    seasonBox->setVisible(false);

    m_form.addStandaloneStrip(awardFrame);
    // Uses activated and clicked, which only user input emits, so showEndorsements'
    // setCurrentIndex and setChecked calls do not loop back into the handlers.
    connect(modeBox, &QComboBox::activated, this, [this](int) { endorsementsChanged(); });
    for (QCheckBox* box : {qrpBox, satelliteBox, dstarBox})
        connect(box, &QCheckBox::clicked, this, [this] { endorsementsChanged(); });
    connect(seasonBox, &QComboBox::activated, this, [this](int) { seasonChanged(); });
    connect(awardBox, &QComboBox::activated, this, [this](int) { awardChanged(); });
    connect(unconfirmedBox, &QCheckBox::clicked, this, [this] { awardChanged(); });
    connect(dateBox, &QComboBox::activated, this, [this](int) { datesChanged(); });

    connect(&m_form, &MainWindow::logDropped, this, [this](const QString& path) { openLog(path); });
    // Shuts the inputs during a run and opens them again afterwards.
    connect(&m_form, &MainWindow::runBusy, this, [this](bool busy) { setBusy(busy); });

    addLanguageMenu(); // before the applications' block, which ends the Option menu
    applications = new ApplicationStrip(m_form, this);
    applications->attach();
    // Keeps the status-line counts current when the model's contacts change.
    connect(&m_model, &AppModel::contactsChanged, this, [this] { showCounts(); });
}

void StandaloneSession::setBusy(bool busy)
{
    // Another log or award in the middle of a run would change the pages under it.
    openAction->setEnabled(!busy);
    for (QAction* a : m_recentActions)
        a->setEnabled(!busy);
    awardFrame->setEnabled(!busy);
    // Drops are refused too, so logDropped cannot open a log mid-run.
    m_form.setAcceptDrops(!busy);
}

void StandaloneSession::fillRecent()
{
    // Clears the previous rebuild's actions before inserting new ones. deleteLater defers their
    // deletion to the event loop.
    for (QAction* a : m_recentActions) {
        fileMenu->removeAction(a);
        a->deleteLater();
    }
    m_recentActions.clear();
    const QList<QAction*> actions = fileMenu->actions();
    // Index 2 is the second separator; quit is the fallback if the menu is shorter.
    QAction* before = actions.size() >= 3 ? actions.at(2) : quitAction; // the second separator
    const QStringList logs = UserSettings::recentLogs();
    for (int i = 0; i < logs.size(); ++i) {
        const QString path = logs.at(i);
        // "&N" makes the number the menu mnemonic, for example "&3 name" for the third log.
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), fileMenu);
        a->setToolTip(QDir::toNativeSeparators(path));
        a->setStatusTip(QDir::toNativeSeparators(path));
        // Follows openAction, so a menu opened during a run shows these entries disabled.
        a->setEnabled(openAction->isEnabled());
        connect(a, &QAction::triggered, this, [this, path] { openLog(path); });
        fileMenu->insertAction(before, a);
        m_recentActions << a;
    }
}

void StandaloneSession::addLanguageMenu()
{
    // Without a child menu named optionMenu, no language menu is added and languageMenu stays
    // null.
    QMenu* option = m_form.findChild<QMenu*>(QStringLiteral("optionMenu"));
    if (!option)
        return;
    languageMenu = option->addMenu(StandaloneTexts::MenuLanguage);
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    // The group makes the three choices exclusive.
    auto* group = new QActionGroup(languageMenu);
    const std::optional<Language> saved = ParseLanguage(UserSettings::language(m_model.settingsPath()));
    const struct {
        QString caption;
        std::optional<Language> language;
    } choices[] = {{StandaloneTexts::LanguageAutomatic, std::nullopt},
                   {StandaloneTexts::LanguageJapanese, Language::Japanese},
                   {StandaloneTexts::LanguageEnglish, Language::English}};
    for (const auto& c : choices) {
        QAction* a = languageMenu->addAction(c.caption);
        a->setCheckable(true);
        // The choice whose language equals the parsed saved value is checked; a nullopt result
        // checks Automatic.
        a->setChecked(c.language == saved);
        group->addAction(a);
        // Automatic stores an empty code.
        const QString code = c.language ? LanguageCode(*c.language) : QString();
        connect(a, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    }
}

void StandaloneSession::chooseLanguage(const QString& code)
{
    QString error;
    // Only saves the code; the message says it applies at the next start.
    if (!UserSettings::saveLanguage(m_model.settingsPath(), code, &error)) {
        platform().messageBox(StandaloneTexts::LanguageNotSaved.arg(error));
        return;
    }
    platform().messageBox(StandaloneTexts::LanguageAtNextStart);
}

void StandaloneSession::askAndOpen()
{
    // Starting folder: the open log's folder, else the most recent log's folder, else Documents.
    QString folder = m_model.logOpen() ? QFileInfo(m_model.logPath()).absolutePath() : QString();
    if (const QStringList recent = UserSettings::recentLogs(); folder.isEmpty() && !recent.isEmpty())
        folder = QFileInfo(recent.first()).absolutePath();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = platform().askOpenFile(StandaloneTexts::OpenTitle, folder, StandaloneTexts::OpenFilter);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        openLog(path);
}

bool StandaloneSession::openLog(const QString& path)
{
    LogReadResult read;
    // Counted on the contacts as read: said once, whatever award is chosen now.
    if (!m_model.openLog(path, read)) {
        platform().messageBox(read.error);
        return false;
    }
    // A fixed-order list marks a work file, whose award choices are locked below.
    const bool workFile = m_model.list().fixedOrder();
    QString report = read.summary();
    // Joins report parts with newlines, with no leading newline.
    auto add = [&report](const QString& text) {
        report += (report.isEmpty() ? QString() : QStringLiteral("\n")) + text;
    };
    if (!workFile) {
        const int zeros = m_model.list().zerosRestoredInLog();
        if (zeros > 0)
            add(StandaloneTexts::ZerosRestored.arg(zeros));
    }
    // Remembers the path the model holds, which drives the recent list.
    UserSettings::rememberLog(m_model.logPath());

    awardBox->setEnabled(!workFile);
    unconfirmedBox->setEnabled(!workFile);
    dateBox->setEnabled(!workFile);
    for (QWidget* w : std::initializer_list<QWidget*>{modeBox, qrpBox, satelliteBox, dstarBox, seasonBox})
        w->setEnabled(!workFile);
    // Filled before showEndorsements so its findText can find the model's mode.
    fillLogChoices();
    awardBox->setToolTip(workFile ? StandaloneTexts::WorkFileAwards : QString());
    dateBox->setToolTip(workFile ? StandaloneTexts::WorkFileAwards : MainWindowTexts::TipDateChoice);
    // A work file's award box goes back to the first entry.
    if (workFile)
        awardBox->setCurrentIndex(0);
    m_form.setLogName(QFileInfo(path).fileName());
    // The model's award is set before showEndorsements and showCounts read it back.
    m_model.chooseAward(awardAt(awardBox->currentIndex()), unconfirmedBox->isChecked());
    showEndorsements();
    showCounts();

    // A new log: its notes are told even when another log had the same.
    m_notesShown = m_model.listNotes();
    if (!m_notesShown.isEmpty())
        add(m_notesShown);
    // The message box appears only when there is a summary, restored zeros or notes.
    if (!report.isEmpty())
        platform().messageBox(QDir::toNativeSeparators(m_model.logPath()) + QLatin1Char('\n') + report);
    return true;
}

void StandaloneSession::chooseAward(Award award, bool includeUnconfirmed)
{
    // If no entry matches, the box keeps its selection.
    for (int i = 0; i < awardBox->count(); ++i)
        if (awardAt(i) == award)
            awardBox->setCurrentIndex(i);
    unconfirmedBox->setChecked(includeUnconfirmed);
    // Goes through the user's path, so the model, boxes, counts and notes all follow.
    awardChanged();
}

void StandaloneSession::awardChanged()
{
    // What a contact needs to count, for a list that comes out short.
    const Award award = awardAt(awardBox->currentIndex());
    // Work files keep the tooltip that openLog set.
    if (!m_model.list().fixedOrder())
        awardBox->setToolTip(AwardNeeds(award));
    m_model.chooseAward(award, unconfirmedBox->isChecked());
    showEndorsements();
    showCounts();
    tellNotes();
}

void StandaloneSession::endorsementsChanged()
{
    Endorsements e;
    // Index 0 is the "any mode" item, sent as an empty mode.
    e.mode = modeBox->currentIndex() > 0 ? modeBox->currentText() : QString();
    e.qrp = qrpBox->isChecked();
    e.satellite = satelliteBox->isChecked();
    e.dstar = dstarBox->isChecked();
    QString refused;
    // The model may refuse a combination given the window's band filter; the refusal text is
    // shown.
    if (!m_model.chooseEndorsements(e, m_form.bandFilter(), &refused))
        platform().messageBox(refused);
    showEndorsements(); // a refused one is taken off again
    showCounts();
    tellNotes();
}

void StandaloneSession::chooseEndorsements(const Endorsements& endorsements, int season)
{
    QString refused;
    if (!m_model.chooseEndorsements(endorsements, m_form.bandFilter(), &refused))
        platform().messageBox(refused);
    // 0 leaves the model's season as it is.
    if (season)
        m_model.chooseSeason(season);
    // Refilled so that a mode given here that the log lacks still appears in the box.
    fillLogChoices();
    showEndorsements();
    showCounts();
    tellNotes();
}

void StandaloneSession::seasonChanged()
{
    // Each season item stores its number as data.
    m_model.chooseSeason(seasonBox->currentData().toInt());
    showCounts();
    tellNotes();
}

void StandaloneSession::fillLogChoices()
{
    modeBox->clear();
    modeBox->addItem(MainWindowTexts::AnyMode);
    for (const QString& mode : m_model.modes())
        modeBox->addItem(mode);
    // A mode chosen for another log stays, so that the choice is seen.
    if (const QString chosen = m_model.endorsements().mode; !chosen.isEmpty() && modeBox->findText(chosen) < 0)
        modeBox->addItem(chosen);
    // Each item carries the season number, read back by seasonChanged and showEndorsements.
    seasonBox->clear();
    for (int season : m_model.seasons())
        seasonBox->addItem(MainWindowTexts::SeasonItem(season), season);
}

void StandaloneSession::showEndorsements()
{
    const Endorsements& e = m_model.endorsements();
    // A mode not found in the box falls back to index 0, "any mode".
    modeBox->setCurrentIndex(e.mode.isEmpty() ? 0 : std::max(0, modeBox->findText(e.mode)));
    qrpBox->setChecked(e.qrp);
    satelliteBox->setChecked(e.satellite);
    dstarBox->setChecked(e.dstar);
    // The season controls show only for a seasonal award on a normal log.
    const bool seasonal = RulesOf(m_model.list().award()).seasonal && !m_model.list().fixedOrder();
    seasonLabel->setVisible(seasonal);
    seasonBox->setVisible(seasonal);
    // If the model's season is not listed, findData gives -1 and nothing is selected.
    seasonBox->setCurrentIndex(seasonBox->findData(m_model.season()));
}

void StandaloneSession::chooseDates(DateChoice dates)
{
    // dateBox holds one item per kDates entry, so i indexes both.
    for (int i = 0; i < dateBox->count(); ++i)
        if (kDates[i] == dates)
            dateBox->setCurrentIndex(i);
    datesChanged();
}

void StandaloneSession::datesChanged()
{
    m_model.chooseDates(kDates[dateBox->currentIndex()]);
    tellNotes();
}

void StandaloneSession::tellNotes()
{
    // A band chosen, or the same notes again under another choice: said once.
    const QString notes = m_model.listNotes();
    if (!notes.isEmpty() && notes != m_notesShown)
        platform().messageBox(notes);
    // Even an empty result is stored, so notes A, then none, then A again are told twice.
    m_notesShown = notes;
}

void StandaloneSession::tellReferenceProblem()
{
    if (m_referenceProblemTold)
        return;
    // Set before the check, so the one chance is used up even when there is no message.
    m_referenceProblemTold = true;
    if (const QString problem = m_model.referencesMessage(); !problem.isEmpty())
        platform().messageBox(problem);
}

void StandaloneSession::showCounts()
{
    // Nothing is shown until a log is open.
    if (!m_model.logOpen())
        return; // the status line still says how to open one
    const AwardList& list = m_model.list();
    // Index 0 of the scan's band counts is shown as the listed number.
    const int listed = list.scan().bandCounts[0];
    QString text = StandaloneTexts::Counts
                       .arg(QFileInfo(m_model.logPath()).fileName())
                       .arg(list.contactCount())
                       .arg(listed)
                       .arg(AwardCaption(list.fixedOrder() ? Award::All : list.award())
                            + (RulesOf(list.award()).seasonal && !list.fixedOrder() && list.season()
                                   ? QLatin1Char(' ') + MainWindowTexts::SeasonItem(list.season())
                                   : QString())
                            + (list.fixedOrder() || !list.endorsements().any()
                                   ? QString()
                                   : QLatin1Char(' ') + EndorsementCaption(QString(), list.endorsements())));
    // The new-only suffix applies only to a specific award on a normal log.
    if (m_model.newOnly() && !list.fixedOrder() && list.award() != Award::All)
        text += StandaloneTexts::CountsNewOnly;
    if (list.zerosRestored() > 0)
        text += StandaloneTexts::CountsZerosRestored.arg(list.zerosRestored());
    m_form.showStatus(text);
}
