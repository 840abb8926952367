#pragma once
// The main window: start-up, the print options, the Option menu, and the
// program-wide values every part of the program reads.
//
// Handlers of subsystems outside app/ are defined in their own folders
// (print/, sheet/, calibration/), so that each part owns its code.

#include "app/WorkFile.h"
#include "print/RunChoices.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>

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
class ContactProvider;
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

    // ---- program-wide values ----
    QString programFolder;
    QStringList arguments;
    QString commandLine;        // the arguments joined by single blanks
    QString envFilePath;
    QString ownCallsign;
    float verticalCorrection = 0.0f;
    float horizontalCorrection = 0.0f;
    QString workFilePath;
    QString helpFilePath;
    std::array<QString, kBandSlots + 1> bandNames;
    std::array<int, kBandSlots + 1> bandCounts{};
    int lastBandSlot = 1;
    QString commonMode;
    QString bandFilter;
    int pageCount = 0;
    float rowPitch = 5.25f;
    bool stopRequested = false;
    bool programEnded = false;  // set once ReturnToMenu was called (tests observe it)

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

    // ---- started on its own, outside the family ----
    // No menu program to go back to; the settings are the user's own file,
    // the electronic log and PDF pages go to the user's data folder, and the
    // contacts come from the log the user opened.
    bool standalone = false;
    QString dataFolder;
    ContactProvider* contactProvider = nullptr;
    // The log file a drop brings, or empty when it brings none.
    QString droppedLog(const QMimeData& data) const;
    // Called with a log file dropped on the window.
    std::function<void(const QString&)> logDropped;
    // Called when a run starts (true) and ends (false).
    std::function<void(bool)> runBusy;
    // The applicant's callsign given on the command line; wins over every other.
    QString callsignOption;
    // The applicant's callsign was asked for already: never twice.
    bool callsignAsked = false;

    void setStandalone(const QString& dataFolder, ContactProvider* provider);
    // The file the print-position corrections are kept in.
    QString settingsPath() const;
    // Standalone, before the user's settings file is first saved: no correction yet.
    bool settingsNotYetMade() const;
    // Where Log/JARL.txt (and, with no printer, PDF/) go.
    QString outputFolder() const;
    // The band box, the end page and the page count for a new list of contacts.
    void showContacts(const WorkFileScan& scan);
    // The standalone window's additions: a menu before Option, a strip under
    // the print options, the open log's name in the caption, the status line.
    void addStandaloneMenu(QMenu* menu);
    void addStandaloneStrip(QWidget* strip);
    void setLogName(const QString& name);
    // Sets the controls to these choices (the command line's), then the page range.
    void applyChoices(const RunChoices& choices);
    void showStatus(const QString& text);

    Form2* form2 = nullptr;     // the position dialog, while loaded
    std::shared_ptr<Module2> module2; // the electronic log being written (elog/)

    // ---- handlers ----
    void Option1_Click(int index);
    void Combo1_Click();
    void Check1_Click();
    void kankakuset_Click();
    void Printer_set_Click();
    void p_p_Click();           // calibration/
    void psition_set_Click();   // calibration/
    void test_keisen_Click();   // sheet/
    void Command1_Click();
    void print_preview_Click();
    void pdf_save_Click();
    // The preview and the PDF file while no run is going on; no PDF of the electronic log.
    void updatePreviewActions(bool busy = false);
    void Command2_Click();
    void Form1_Form_QueryUnload();

    void UpdatePageRange();
    void DrawSheetPage();       // sheet/

    // Electronic log (elog/): one kept contact, in work-file order; false when
    // writing failed (the user has been told, the run must stop).
    bool ElogWriteRecord(const Record& record);
    // End of an electronic-log run: closes the file and shows the explanation.
    void ElogFinish();

    // The selected format code (Option1 index), or -1.
    int selectedFormat() const;
    // The choices a print run reads, as the controls hold them now.
    RunChoices runChoices() const;
    // Ends the program through the menu program (ReturnToMenu with our values).
    void returnToMenu();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void InitialFill(const WorkFileScan& scan);
    bool StandaloneLoad();
    void reportDamage(const WorkFileScan& scan);
    void setHelpContexts();
};
