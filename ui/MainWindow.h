#pragma once
// The main window: start-up, the print options and the Option menu. Its
// controls and what they hold are its own; the program-wide values (files,
// settings, the open log, the applicant) are the model's. A print run reads
// the window's choices through the window's run host, again for every
// contact, so a change during a run counts from the next contact.

#include "records/WorkFile.h"
#include "model/AppModel.h"
#include "print/RunChoices.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <QPointer>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class Form2;
class Module2;
class QMimeData;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: the folder the executable lies in. arguments: the
    // program's arguments, handed on unchanged to the menu program.
    Form1(const QString& programFolder, const QStringList& arguments, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up and initial fill. False when start-up ended the program
    // (the window must then not be shown).
    bool Form1_Form_Load();

    AppModel& model() { return *m_model; }
    const AppModel& model() const { return *m_model; }

    // ---- handlers ----
    void Option1_Click(int index);
    void Combo1_Click();
    void Check1_Click();
    void kankakuset_Click();
    void Printer_set_Click();
    void p_p_Click();
    void psition_set_Click();
    void test_keisen_Click();
    void Command1_Click();
    void print_preview_Click();
    void pdf_save_Click();
    void summary_show_Click();
    void Command2_Click();
    void Form1_Form_QueryUnload();
    void UpdatePageRange();

    // Electronic log: one kept contact, in work-file order; false when
    // writing failed (the user has been told, the run must stop).
    bool ElogWriteRecord(const Record& record);
    // End of an electronic-log run: closes the file and shows the explanation.
    void ElogFinish();
    // An electronic log is open for writing (between its first record and its end).
    bool elogWriting() const { return bool(m_module2); }

    // ---- what the window holds ----
    // The selected format code (Option1 index), or -1.
    int selectedFormat() const;
    // The choices a print run reads, as the controls hold them now.
    RunChoices runChoices() const;
    // The page count box's number: the pages of the whole list.
    int pageCount() const { return m_pageCount; }
    // The row pitch of the last print.
    float rowPitch() const { return m_rowPitch; }
    bool stopRequested() const { return m_stopRequested; }
    // Set once the program has ended (tests observe it).
    bool programEnded() const { return m_programEnded; }
    // The position dialog, while loaded.
    Form2* form2() const;
    // Ends the program through the menu program (ReturnToMenu with our values).
    void returnToMenu();

    // ---- started on its own, outside the family ----
    // No menu program to go back to; the settings are the user's own file,
    // the electronic log and PDF pages go to the user's data folder, and the
    // contacts come from the log the user opens.
    void setStandalone(const QString& dataFolder);
    // The log file a drop brings, or empty when it brings none.
    QString droppedLog(const QMimeData& data) const;
    // The standalone window's additions: a menu before Option, a strip under
    // the print options, the open log's name in the caption, the status line.
    void addStandaloneMenu(QMenu* menu);
    void addStandaloneStrip(QWidget* strip);
    void setLogName(const QString& name);
    void showStatus(const QString& text);
    // Sets the controls to these choices (the command line's), then the page range.
    void applyChoices(const RunChoices& choices);

signals:
    // A log file was dropped on the window.
    void logDropped(const QString& path);
    // A run started (true) or ended (false).
    void runBusy(bool busy);
    // On its own: a list was printed to the end (印刷開始) or saved as a PDF file.
    void listPrinted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class RunHost; // the print run's view of the window (Form1Run.cpp)

    void buildControls();
    void InitialFill(const WorkFileScan& scan);
    bool StandaloneLoad();
    void reportDamage(const WorkFileScan& scan);
    void setHelpContexts();
    // The band box, the end page and the page count for the model's contacts.
    void showContacts();
    void updatePreviewActions(bool busy = false);
    void updateSummaryAction(bool busy); // Form1Summary.cpp
    void setRunBusy(bool busy);
    void DrawSheetPage();
    // The corrections read again for a test print; a missing file has been
    // told and ends the program.
    AppModel::Corrections readTestPrintCorrections();

    std::unique_ptr<AppModel> m_model;
    QString m_bandFilter;
    int m_pageCount = 0;
    float m_rowPitch = 5.25f;
    bool m_stopRequested = false;
    bool m_programEnded = false;
    QPointer<Form2> m_form2;
    std::shared_ptr<Module2> m_module2; // the electronic log being written

    // ---- controls (design names) ----
    QWidget* Picture1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QWidget* Picture2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QGroupBox* Frame5 = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    QButtonGroup* option1Group = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame3d3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check3d1 = nullptr;
    QLabel* Panel3d3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QCheckBox* Band = nullptr;
    QCheckBox* Mode = nullptr;
    QCheckBox* Qra = nullptr;
    QCheckBox* Qth = nullptr;
    QCheckBox* Rmk1 = nullptr;
    QCheckBox* Rmk2 = nullptr;
    QCheckBox* Jcc = nullptr;
    QCheckBox* GL = nullptr;
    QCheckBox* kousinbangou = nullptr;
    QMenu* option_x = nullptr;
    QAction* Printer_set = nullptr;
    QAction* psition_set = nullptr;
    QAction* p_p = nullptr;
    QAction* test_keisen = nullptr;
    QAction* kankakuset = nullptr;
    QAction* print_preview = nullptr;  // 印刷プレビュー
    QAction* pdf_save = nullptr;       // PDFファイルに保存...
    QAction* summary_show = nullptr;   // 集計...
};
