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

class Form2 : public QWidget {
    Q_OBJECT
public:
    // owner: the main window, hidden while the dialog is open. The settings
    // file and the corrections in memory are the model's.
    Form2(QWidget* owner, AppModel& model);

    // ---- controls (design names) ----
    QPushButton* Command1 = nullptr;  // 保存
    QPushButton* u = nullptr;
    QPushButton* l = nullptr;
    QPushButton* r = nullptr;
    QPushButton* d = nullptr;
    QPushButton* Command2 = nullptr;  // 中止
    QGroupBox* Frame1 = nullptr;      // horizontal
    QGroupBox* Frame2 = nullptr;      // vertical
    QLabel* ud = nullptr;             // vertical correction text, as stored
    QLabel* rl = nullptr;             // horizontal correction text, as stored

    // ---- handlers ----
    void Form_Load();
    // Runs whenever the dialog is shown. False when the file could not be read;
    // the dialog then closes again.
    bool Form_Activate();
    void u_Click();
    void d_Click();
    void l_Click();
    void r_Click();
    void Command1_Click();
    void Command2_Click();
    void Form_QueryUnload();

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
