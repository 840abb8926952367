#pragma once
// The program on its own, outside the family: opens a logger's log (or a work
// file from anywhere), lets the user choose the award, and gives the main
// window the contacts to list. It adds the File menu and the award choice to
// the window and talks to it only through the window's narrow standalone methods.

#include "app/ContactProvider.h"
#include "award/AwardList.h"
#include "print/RunChoices.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class Form1;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;

class StandaloneSession : public QObject, public ContactProvider {
    Q_OBJECT
public:
    explicit StandaloneSession(Form1& form);
    ~StandaloneSession() override;

    // Builds the window's additions; the window must be loaded.
    void attach();

    // Reads a log and shows it; false when it could not be read (the user has been told).
    bool openLog(const QString& path);
    void chooseAward(Award award, bool includeUnconfirmed);

    const AwardList& list() const { return m_list; }
    QString logPath() const { return m_logPath; }

    // ContactProvider
    bool logOpen() const override { return !m_logPath.isEmpty(); }
    std::unique_ptr<ContactSource> openContacts(const QString& band) override;
    QString contactsName() const override;
    QString logCallsign() const override { return m_logCallsign; }

    // ---- controls ----
    QMenu* fileMenu = nullptr;
    QAction* openAction = nullptr;
    QAction* quitAction = nullptr;
    QGroupBox* awardFrame = nullptr;
    QComboBox* awardBox = nullptr;
    QCheckBox* unconfirmedBox = nullptr;

private:
    void askAndOpen();
    void awardChanged();
    void fillRecent();
    void showCounts();
    void setBusy(bool busy);

    Form1& m_form;
    AwardList m_list;
    QString m_logPath;
    QString m_logCallsign;
    QList<QAction*> m_recentActions;
};
