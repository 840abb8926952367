#pragma once
// The program on its own, outside the family: the File menu (open a logger's
// log, or a work file from anywhere) and the award choice, added to the main
// window. What is open and chosen is the model's; this strip only asks for it
// and tells the user what was found. It talks to the window through the
// window's narrow standalone methods and signals.

#include "award/Award.h"
#include "award/ContactDate.h"
#include "award/Endorsements.h"
#include "print/RunChoices.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class AppModel;
class ApplicationStrip;
class MainWindow;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;

class StandaloneSession : public QObject {
    Q_OBJECT
public:
    explicit StandaloneSession(MainWindow& form);
    ~StandaloneSession() override;

    // Builds the window's additions; the window must be loaded.
    void attach();

    // Reads a log and shows it; false when it could not be read (the user has been told).
    bool openLog(const QString& path);
    void chooseAward(Award award, bool includeUnconfirmed);
    void chooseDates(DateChoice dates);
    // The endorsements and the yearly AJA's season (0: the log's newest) as
    // the command line gave them; a fourth with the band is refused and told.
    void chooseEndorsements(const Endorsements& endorsements, int season);
    // Says once why the user's list of the League was not used, if it was not.
    void tellReferenceProblem();

    // ---- controls ----
    QMenu* fileMenu = nullptr;
    QAction* openAction = nullptr;
    QAction* quitAction = nullptr;
    QGroupBox* awardFrame = nullptr;
    QComboBox* awardBox = nullptr;
    QCheckBox* unconfirmedBox = nullptr;
    QComboBox* dateBox = nullptr;
    // The endorsements beside the band, and the yearly AJA's season.
    QComboBox* modeBox = nullptr;
    QCheckBox* qrpBox = nullptr;
    QCheckBox* satelliteBox = nullptr;
    QCheckBox* dstarBox = nullptr;
    QLabel* seasonLabel = nullptr;
    QComboBox* seasonBox = nullptr;
    ApplicationStrip* applications = nullptr; // new-only, exclusion mark, applied
    QMenu* languageMenu = nullptr;            // in the Option menu: automatic, 日本語, English

private:
    void askAndOpen();
    void awardChanged();
    void datesChanged();
    void endorsementsChanged();
    void seasonChanged();
    // The mode and season boxes offer what the open log has.
    void fillLogChoices();
    // The boxes as the model has them (after a refusal, a log opened).
    void showEndorsements();
    // The list's notes on the open log, unless the same were the last shown.
    void tellNotes();
    void fillRecent();
    void showCounts();
    void setBusy(bool busy);
    void addLanguageMenu();
    // Keeps the language chosen ("ja", "en"; empty: the user's) for the next start.
    void chooseLanguage(const QString& code);

    MainWindow& m_form;
    AppModel& m_model;
    QList<QAction*> m_recentActions;
    QString m_notesShown;
    bool m_referenceProblemTold = false;
};
