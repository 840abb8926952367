#pragma once
// The window's part in top-up applications and a logger's exclusion mark: a
// row under the award choice ("前回までの申請分を除く", "除外マーク") and two
// Option-menu entries ("申請済みにする", "最後の申請を取り消す"); after a list
// is printed or saved as a PDF file it asks whether to record it. What is
// recorded and left out is the model's.

#include <QObject>

class AppModel;
class MainWindow;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;

class ApplicationStrip : public QObject {
    Q_OBJECT
public:
    ApplicationStrip(MainWindow& form, QObject* parent = nullptr);

    // Builds the row and the menu entries; the window must be loaded.
    void attach();

    void setNewOnly(bool on);
    // Sets the mark and, when `keep`, keeps it in the user's settings file.
    void setExcludeMark(const QString& mark, bool keep = true);
    // Records the list the window lists now; the user is told how it went.
    bool markApplied();
    bool takeBackLast();

    // ---- controls ----
    QGroupBox* frame = nullptr;
    QCheckBox* newOnlyBox = nullptr;
    QLineEdit* excludeMarkEdit = nullptr;
    QAction* markAppliedAction = nullptr;
    QAction* takeBackAction = nullptr;

private:
    void listPrinted();
    void updateEnabled();

    MainWindow& m_form;
    AppModel& m_model;
    bool m_busy = false;
};
