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
class PositionCorrectionDialog;
class ElogWriter;
class QMimeData;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: the folder the executable lies in. arguments: the
    // program's arguments, handed on unchanged to the menu program.
    MainWindow(const QString& programFolder, const QStringList& arguments, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up and initial fill. False when start-up ended the program
    // (the window must then not be shown).
    bool load();

    AppModel& model() { return *m_model; }
    const AppModel& model() const { return *m_model; }

    // ---- handlers ----
    void formatChosen(int index);
    void bandChosen();
    void rulesToggled();
    void narrowRowsToggled();
    void choosePrinter();
    void openPositionDialog();
    void printPositionTest();
    void printRuledLineTest();
    void startPrint();
    void showPreview();
    void savePdf();
    void showSummary();
    void stop();
    void aboutToClose();
    void UpdatePageRange();

    // Electronic log: one kept contact, in work-file order; false when
    // writing failed (the user has been told, the run must stop).
    bool ElogWriteRecord(const Record& record);
    // End of an electronic-log run: closes the file and shows the explanation.
    void ElogFinish();
    // An electronic log is open for writing (between its first record and its end).
    bool elogWriting() const { return bool(m_elogWriter); }

    // ---- what the window holds ----
    // The selected format code (formatButtons index), or -1.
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
    PositionCorrectionDialog* positionDialog() const;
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
    class RunHost; // the print run's view of the window (MainWindowRun.cpp)

    void buildControls();
    void fillControls(const WorkFileScan& scan);
    bool StandaloneLoad();
    void reportDamage(const WorkFileScan& scan);
    void setHelpContexts();
    // The band box, the end page and the page count for the model's contacts.
    void showContacts();
    void updatePreviewActions(bool busy = false);
    void updateSummaryAction(bool busy); // MainWindowSummary.cpp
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
    QPointer<PositionCorrectionDialog> m_positionDialog;
    std::shared_ptr<ElogWriter> m_elogWriter; // the electronic log being written

    // ---- controls (named by their role) ----
    QWidget* clientArea = nullptr;
    QGroupBox* pageRangeFrame = nullptr;
    QWidget* pageRangeArea = nullptr;
    QGroupBox* startPageFrame = nullptr;
    QLineEdit* startPageEdit = nullptr;
    QGroupBox* endPageFrame = nullptr;
    QLineEdit* endPageEdit = nullptr;
    QGroupBox* listAFrame = nullptr;
    std::array<QRadioButton*, 4> formatButtons{};
    QButtonGroup* formatGroup = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* stopButton = nullptr;
    QGroupBox* bandFrame = nullptr;
    QComboBox* bandBox = nullptr;
    QCheckBox* rulesCheck = nullptr;
    QCheckBox* noCertificationCheck = nullptr;
    QLabel* pageCounter = nullptr;
    QGroupBox* remarksFrame = nullptr;
    QCheckBox* Band = nullptr;
    QCheckBox* Mode = nullptr;
    QCheckBox* Qra = nullptr;
    QCheckBox* Qth = nullptr;
    QCheckBox* Rmk1 = nullptr;
    QCheckBox* Rmk2 = nullptr;
    QCheckBox* Jcc = nullptr;
    QCheckBox* GL = nullptr;
    QCheckBox* contactNumber = nullptr;
    QMenu* optionMenu = nullptr;
    QAction* printerSetupAction = nullptr;
    QAction* positionTestAction = nullptr;
    QAction* positionDialogAction = nullptr;
    QAction* ruledTestAction = nullptr;
    QAction* narrowRowsAction = nullptr;
    QAction* previewAction = nullptr;  // 印刷プレビュー
    QAction* savePdfAction = nullptr;       // PDFファイルに保存...
    QAction* summaryAction = nullptr;   // 集計...
};
