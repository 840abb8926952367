#pragma once
// The position dialog: steps the vertical and horizontal print-position
// corrections by tenths of a millimetre and saves them into the environment
// file. Opened without being modal while the main window hides; every way
// out brings the main window back.

#include "records/EnvFile.h"

#include <QWidget>

class AppModel;
class QGroupBox;
class QLabel;
class QPushButton;

class PositionCorrectionDialog : public QWidget {
    Q_OBJECT
public:
    // owner: the main window, hidden while the dialog is open. The settings
    // file and the corrections in memory are the model's.
    PositionCorrectionDialog(QWidget* owner, AppModel& model);

    // ---- controls (named by their role) ----
    QPushButton* saveButton = nullptr;  // 保存
    QPushButton* upButton = nullptr;
    QPushButton* leftButton = nullptr;
    QPushButton* rightButton = nullptr;
    QPushButton* downButton = nullptr;
    QPushButton* cancelButton = nullptr;  // 中止
    QGroupBox* horizontalFrame = nullptr;      // horizontal
    QGroupBox* verticalFrame = nullptr;      // vertical
    QLabel* verticalValue = nullptr;             // vertical correction text, as stored
    QLabel* horizontalValue = nullptr;             // horizontal correction text, as stored

    // ---- handlers ----
    void load();
    // Runs whenever the dialog is shown. False when the file could not be read;
    // the dialog then closes again.
    bool reloadValues();
    void stepUp();
    void stepDown();
    void stepLeft();
    void stepRight();
    void save();
    void cancel();
    void aboutToClose();

signals:
    // The dialog has gone (saved, stopped or closed): the main window comes back.
    void backToMain();
    // Unloaded: the next opening makes a new dialog.
    void unloaded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void step(QLabel* label, QGroupBox* frame, double delta);
    void showEntry(QLabel* label, QGroupBox* frame, QPushButton* less, QPushButton* more,
                   const QString& text, bool found, const QString& key);
    AppModel& m_model;
    CorrectionTexts m_loaded;
};
