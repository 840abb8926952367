/*
 * Builds the main print window at fixed twip-based positions, owns the AppModel, and drives
 * start-up, page-range updates and shutdown. load checks the command line, the settings file and
 * the work file, scans the work file, hands the scan to the model and fills the controls from it.
 * UpdatePageRange recomputes the band filter, which remark boxes are usable and the end page
 * whenever the format or band changes. Closing runs closeEvent, then aboutToClose, then
 * returnToMenu, and m_programEnded stops that path from running twice. F1 opens help at a context
 * number taken from a widget property.
 */
#include "ui/MainWindow.h"

#include "records/EnvFile.h"
#include "ui/MainWindowTexts.h"
#include "platform/MenuProgram.h"
#include "platform/FileTest.h"
#include "platform/PrinterReset.h"
#include "desktop/DesignLayout.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

namespace T = MainWindowTexts;

namespace {

// Dynamic property name under which each widget keeps its help context number. 100 is the window's
// page and 200 the Option menu's page.
const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kWindowHelpContext = 100;
constexpr int kMenuHelpContext = 200;
const char* const kHelpContext = "helpContext";

} // namespace

// The model starts in family mode with the program folder and arguments. Controls are built before
// the connection, so showContacts only runs once the widgets exist.
MainWindow::MainWindow(const QString& folder, const QStringList& args, QWidget* parent)
    : QMainWindow(parent)
    , m_model(std::make_unique<AppModel>(AppModel::Start::Family, folder, args))
{
    buildControls();
    connect(m_model.get(), &AppModel::contactsChanged, this, [this] { showContacts(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    setWindowTitle(T::Caption);
    setFont(designFont(kMincho, 12));

    // Frames as the design draws them: the caption sits on the top border line.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.55em; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }"));

    auto* client = new QWidget(this);
    // The client area's size is given in twips and divided by kTwipsPerPixel, as in the design.
    client->setFixedSize(8010 / kTwipsPerPixel, 5100 / kTwipsPerPixel);
    setCentralWidget(client);

    const QFont pgothic9 = designFont(kPGothic, 9);
    const QFont mincho9 = designFont(kMincho, 9);
    const QFont mincho975 = designFont(kMincho, 9.75);
    const QFont mincho105 = designFont(kMincho, 10.5);
    const QFont mincho1125 = designFont(kMincho, 11.25);

    // Positions and sizes of the controls are given in twips, like the client size above.
    clientArea = placeTwips(new QWidget(client), 360, 240, 7335, 4455, pgothic9);
    clientArea->setObjectName(QStringLiteral("clientArea"));

    pageRangeFrame = placeTwips(new QGroupBox(T::PageRange, clientArea), 240, 240, 4455, 2295, mincho105);
    pageRangeArea = placeTwips(new QWidget(pageRangeFrame), 120, 360, 2535, 1455, pgothic9);
    startPageFrame = placeTwips(new QGroupBox(T::StartPage, pageRangeArea), 120, 0, 1935, 615, mincho105);
    // Both page boxes are filled at start-up, before the window is shown.
    startPageEdit = placeTwips(new QLineEdit(startPageFrame), 480, 240, 855, 285, mincho9);
    startPageEdit->setToolTip(T::TipStartPage);
    endPageFrame = placeTwips(new QGroupBox(T::EndPage, pageRangeArea), 120, 720, 1935, 615, mincho105);
    endPageEdit = placeTwips(new QLineEdit(endPageFrame), 480, 240, 735, 285, mincho9);
    endPageEdit->setToolTip(T::TipEndPage);

    listAFrame = placeTwips(new QGroupBox(T::ListA, pageRangeFrame), 2880, 360, 1335, 1095, mincho975);
    formatButtons[Format80] = placeTwips(new QRadioButton(T::Option80, listAFrame), 120, 240, 975, 255, mincho105);
    formatButtons[Format80]->setToolTip(T::TipOption80);
    formatButtons[Format40] = placeTwips(new QRadioButton(T::Option40, listAFrame), 120, 600, 1095, 255, mincho1125);
    formatButtons[Format40]->setToolTip(T::TipOption40);
    formatButtons[FormatListB] = placeTwips(new QRadioButton(T::OptionListB, pageRangeFrame), 2880, 1560, 1455, 255, mincho105);
    formatButtons[FormatElog] = placeTwips(new QRadioButton(T::OptionElog, pageRangeFrame), 2880, 1920, 1455, 255, mincho975);
    formatButtons[FormatElog]->setToolTip(T::TipOptionElog);
    // The four buttons sit in two containers; one group keeps them exclusive.
    formatGroup = new QButtonGroup(this);
    formatGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i)
        formatGroup->addButton(formatButtons[i], i);
    formatButtons[Format40]->setChecked(true);

    startButton = placeTwips(new QPushButton(T::StartPrint, clientArea), 360, 2760, 1215, 375, pgothic9);
    stopButton = placeTwips(new QPushButton(T::Stop, clientArea), 1680, 2760, 855, 375, pgothic9);
    stopButton->setToolTip(T::TipStop);

    bandFrame = placeTwips(new QGroupBox(T::BandChoice, clientArea), 2640, 2640, 1935, 735, mincho9);
    bandBox = placeTwips(new QComboBox(bandFrame), 120, 240, 1695, 315, mincho975);
    // The combo is editable but read-only so that setEditText can show a band that is not in the
    // list. fillControls relies on this for a file with a single band.
    bandBox->setEditable(true);
    bandBox->lineEdit()->setReadOnly(true); // a band is chosen, never typed
    bandBox->lineEdit()->setFont(mincho975);
    bandBox->setInsertPolicy(QComboBox::NoInsert);
    bandBox->setEditText(QStringLiteral("ALL"));

    rulesCheck = placeTwips(new QCheckBox(T::RulesCheck, clientArea), 2040, 3480, 1935, 270, mincho975);
    // The no-certification box can be used only while the rules box is ticked; see rulesToggled.
    rulesCheck->setChecked(true);
    noCertificationCheck = placeTwips(new QCheckBox(T::NoCertificationCheck, clientArea), 2040, 3960, 2295, 375, mincho975);
    pageCounter = placeTwips(new QLabel(T::PageCounter, clientArea), 120, 3600, 1575, 255, mincho975);

    remarksFrame = placeTwips(new QGroupBox(T::Remarks, clientArea), 4800, 120, 2175, 3495, mincho105);
    Band = placeTwips(new QCheckBox(QStringLiteral("Band"), remarksFrame), 240, 240, 1575, 375, pgothic9);
    Mode = placeTwips(new QCheckBox(QStringLiteral("Mode"), remarksFrame), 240, 600, 1095, 375, pgothic9);
    Qra = placeTwips(new QCheckBox(QStringLiteral("His Name"), remarksFrame), 240, 960, 1455, 375, pgothic9);
    Qth = placeTwips(new QCheckBox(QStringLiteral("Qth"), remarksFrame), 240, 1320, 1575, 375, pgothic9);
    Rmk1 = placeTwips(new QCheckBox(QStringLiteral("Rmk1"), remarksFrame), 240, 1680, 1575, 375, pgothic9);
    Rmk2 = placeTwips(new QCheckBox(QStringLiteral("Rmk2"), remarksFrame), 240, 2040, 1335, 270, pgothic9);
    Jcc = placeTwips(new QCheckBox(QStringLiteral("Jcc/Jcg"), remarksFrame), 240, 2280, 1575, 375, pgothic9);
    GL = placeTwips(new QCheckBox(QStringLiteral("G.L."), remarksFrame), 240, 2640, 1335, 270, pgothic9);
    contactNumber = placeTwips(new QCheckBox(T::ContactNumber, remarksFrame), 240, 2880, 1575, 270, pgothic9);

    // Controls answer to their role names (tests and accessibility tools find them by it).
    const std::pair<QObject*, const char*> names[] = {
        {pageRangeFrame, "pageRangeFrame"}, {pageRangeArea, "pageRangeArea"}, {startPageFrame, "startPageFrame"}, {startPageEdit, "startPageEdit"},
        {endPageFrame, "endPageFrame"}, {endPageEdit, "endPageEdit"}, {listAFrame, "listAFrame"}, {formatButtons[Format80], "format80"},
        {formatButtons[FormatListB], "formatListB"}, {formatButtons[Format40], "format40"}, {formatButtons[FormatElog], "formatElog"},
        {startButton, "startButton"}, {stopButton, "stopButton"}, {bandFrame, "bandFrame"}, {bandBox, "bandBox"},
        {rulesCheck, "rulesCheck"}, {noCertificationCheck, "noCertificationCheck"}, {pageCounter, "pageCounter"}, {remarksFrame, "remarksFrame"},
        {Band, "Band"}, {Mode, "Mode"}, {Qra, "Qra"}, {Qth, "Qth"}, {Rmk1, "Rmk1"}, {Rmk2, "Rmk2"},
        {Jcc, "Jcc"}, {GL, "GL"}, {contactNumber, "contactNumber"},
    };
    // Each object gets its role name as its objectName.
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));

    // Keyboard order follows the design's containment, top to bottom.
    QWidget* order[] = {startPageEdit, endPageEdit, formatButtons[Format80], formatButtons[Format40], formatButtons[FormatListB],
                        formatButtons[FormatElog], startButton, stopButton, bandBox, rulesCheck, noCertificationCheck,
                        Band, Mode, Qra, Qth, Rmk1, Rmk2, Jcc, GL, contactNumber};
    // Links each control to the next; the last one has no successor, hence i + 1.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The filter turns Enter in these two boxes into a move to the next control.
    startPageEdit->installEventFilter(this);
    endPageEdit->installEventFilter(this);

    optionMenu = menuBar()->addMenu(T::MenuOption);
    printerSetupAction = optionMenu->addAction(T::MenuPrinterSet);
    positionTestAction = optionMenu->addAction(T::MenuPositionTest);
    positionDialogAction = optionMenu->addAction(T::MenuPositionDialog);
    ruledTestAction = optionMenu->addAction(T::MenuRuledTest);
    narrowRowsAction = optionMenu->addAction(T::MenuNarrow);
    narrowRowsAction->setCheckable(true);
    narrowRowsAction->setChecked(false);
    previewAction = optionMenu->addAction(T::MenuPreview);
    savePdfAction = optionMenu->addAction(T::MenuSavePdf);
    summaryAction = optionMenu->addAction(T::MenuSummary);
    // Filtered so that F1 pressed while the menu is open reaches eventFilter.
    optionMenu->installEventFilter(this);
    // ApplicationStrip finds the menu by the name optionMenu to add its entries.
    const std::pair<QObject*, const char*> menuNames[] = {
        {optionMenu, "optionMenu"}, {printerSetupAction, "printerSetupAction"}, {positionTestAction, "positionTestAction"}, {positionDialogAction, "positionDialogAction"},
        {ruledTestAction, "ruledTestAction"}, {narrowRowsAction, "narrowRowsAction"}, {previewAction, "previewAction"}, {savePdfAction, "savePdfAction"},
        {summaryAction, "summaryAction"},
    };
    for (const auto& [object, name] : menuNames)
        object->setObjectName(QLatin1String(name));

    // Help context numbers of the controls that have a page of their own;
    // the rest get the window's page at start-up.
    for (QWidget* w : {static_cast<QWidget*>(startPageEdit), static_cast<QWidget*>(endPageEdit)})
        w->setProperty(kHelpContext, 110);
    for (int i : {Format80, Format40, FormatListB})
        formatButtons[i]->setProperty(kHelpContext, 120);
    formatButtons[FormatElog]->setProperty(kHelpContext, 130);
    startButton->setProperty(kHelpContext, 140);
    stopButton->setProperty(kHelpContext, 140);
    bandBox->setProperty(kHelpContext, 150);
    rulesCheck->setProperty(kHelpContext, 160);
    noCertificationCheck->setProperty(kHelpContext, 160);
    for (QCheckBox* b : {Band, Mode, Qra, Qth, Rmk1, Rmk2, Jcc, GL, contactNumber})
        b->setProperty(kHelpContext, 170);

    connect(formatGroup, &QButtonGroup::idClicked, this, [this](int id) { formatChosen(id); });
    connect(bandBox, &QComboBox::activated, this, [this](int) { bandChosen(); });
    connect(rulesCheck, &QCheckBox::clicked, this, [this] { rulesToggled(); });
    connect(narrowRowsAction, &QAction::triggered, this, [this] { narrowRowsToggled(); });
    connect(printerSetupAction, &QAction::triggered, this, [this] { choosePrinter(); });
    connect(positionTestAction, &QAction::triggered, this, [this] { printPositionTest(); });
    connect(positionDialogAction, &QAction::triggered, this, [this] { openPositionDialog(); });
    connect(ruledTestAction, &QAction::triggered, this, [this] { printRuledLineTest(); });
    connect(previewAction, &QAction::triggered, this, [this] { showPreview(); });
    connect(savePdfAction, &QAction::triggered, this, [this] { savePdf(); });
    connect(summaryAction, &QAction::triggered, this, [this] { showSummary(); });
    connect(startButton, &QPushButton::clicked, this, [this] { startPrint(); });
    connect(stopButton, &QPushButton::clicked, this, [this] { stop(); });

    // Walks from the focused widget up through its parents and takes the first positive help
    // context. For example, focus in the start-page box gives 110. If none is found, 100 is used.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        int context = kWindowHelpContext;
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            const int c = w->property(kHelpContext).toInt();
            if (c > 0) {
                context = c;
                break;
            }
        }
        platform().showHelp(m_model->helpFilePath(), context);
    });
}

// Runs from load, after buildControls, so the numbers set there are kept and only zero values
// become 100.
void MainWindow::setHelpContexts()
{
    // Controls without a page of their own open the window's page.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property(kHelpContext).toInt() == 0)
            w->setProperty(kHelpContext, kWindowHelpContext);
}

// Centering uses the frame geometry, which includes the title bar. For example, a 1920-pixel
// screen and a 560-pixel frame put the left edge at 680. A standalone start hands over to
// StandaloneLoad. A family start needs at least two command-line entries and an existing settings
// file; otherwise it reports the problem, returns to the menu and gives false.
bool MainWindow::load()
{
    setHelpContexts();
    setWindowTitle(T::Caption + T::VersionSuffix);
    updatePreviewActions();

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(s.x() + (s.width() - outer.width()) / 2, s.y() + (s.height() - outer.height()) / 2);
    }

    if (!m_model->family())
        return StandaloneLoad();

    Platform& p = platform();
    if (m_model->commandLine().size() < 2) {
        p.messageBox(T::NoCommandLine, T::TitleVizer);
        returnToMenu();
        return false;
    }
    const QString envFilePath = m_model->settingsPath();
    if (!FileExists(envFilePath)) {
        p.messageBox(T::EnvFileMissing, T::TitleVizer);
        p.messageBox(envFilePath);
        returnToMenu();
        return false;
    }
    m_model->readStartupSettings(); // an unreadable correction stays 0; prints report it

    const QString workFilePath = m_model->workFilePath();
    const bool workFileThere = FileExists(workFilePath);
    // A missing work file is reported but does not stop the load.
    if (!workFileThere)
        p.messageBox(QDir::toNativeSeparators(workFilePath) + T::WorkFileMissing + QLatin1Char('\n') + T::ErrorNumber01);

    // Without a work file the window still opens, with no records, so that the
    // Option menu (printer, calibration) stays usable.
    WorkFileScan scan;
    if (workFileThere) {
        scan = ScanWorkFile(workFilePath);
        reportDamage(scan);
    }
    // The model always gets a scan, either the real one or a default-constructed one when the file
    // is missing.
    m_model->setWorkFileScan(scan);
    fillControls(scan);
    return true;
}

// Stays quiet when the scan found no damage and no bands without a slot. Otherwise it builds one
// message: the file path, then a line for each kind of problem found. The odd field counts are
// added together and reported with the first damaged line.
void MainWindow::reportDamage(const WorkFileScan& scan)
{
    const RecordDamage& d = scan.damage;
    if (!d.any() && scan.bandsNotListed == 0)
        return;
    QString text = QDir::toNativeSeparators(m_model->workFilePath()) + QLatin1Char('\n');
    if (d.shortRecords || d.longRecords)
        text += T::OddFieldCounts
                    .arg(d.shortRecords + d.longRecords).arg(d.firstDamagedLine);
    if (d.invalidBytes)
        text += T::UnreadableLines.arg(d.invalidBytes);
    if (scan.bandsNotListed)
        text += T::TooManyBands.arg(scan.bandsNotListed);
    // trimmed drops the whitespace left at the ends of the message.
    platform().messageBox(text.trimmed());
}

// With only one slot, the box shows the common band as its text and the band frame is disabled.
// Otherwise the list is ALL followed by slots 1 to lastBandSlot; for bands 7, 14, 7, 21 it holds
// ALL, 7, 14, 21. UpdatePageRange then recomputes m_bandFilter from the text the box shows.
void MainWindow::fillControls(const WorkFileScan& scan)
{
    m_bandFilter = scan.commonBand;

    bandBox->clear();
    if (scan.lastBandSlot == 1) {
        bandBox->setEditText(m_bandFilter);
        bandFrame->setEnabled(false);
    } else {
        for (int k = 0; k <= scan.lastBandSlot; ++k)
            bandBox->addItem(k == 0 ? QStringLiteral("ALL") : scan.bandNames[size_t(k)]);
        bandBox->setCurrentIndex(0);
        bandBox->setEditText(QStringLiteral("ALL"));
    }

    UpdatePageRange();
    if (!scan.commonMode.isEmpty())
        Mode->setEnabled(false);
    if (!m_bandFilter.isEmpty())
        Band->setEnabled(false);
    startPageEdit->setText(QStringLiteral("1"));
}

// Returns the index of the checked format button, or -1 when none is checked.
int MainWindow::selectedFormat() const
{
    for (int i = 0; i < 4; ++i)
        if (formatButtons[i]->isChecked())
            return i;
    return -1;
}

// clearOrder lists the other three indices for each format. Exclusivity is lifted while they are
// unchecked and restored afterwards. The start button's label switches to the electronic-log text
// only for FormatElog. The preview actions are told whether a run is under way, judged by a
// disabled start button.
void MainWindow::formatChosen(int index)
{
    static const int clearOrder[4][3] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 0, 2}};
    if (formatButtons[index]->isChecked()) {
        formatGroup->setExclusive(false);
        for (int other : clearOrder[index])
            formatButtons[other]->setChecked(false);
        formatGroup->setExclusive(true);
        startButton->setText(index == FormatElog ? T::StartElog : T::StartPrint);
    }
    updatePreviewActions(!startButton->isEnabled());
    UpdatePageRange();
}

void MainWindow::bandChosen()
{
    UpdatePageRange();
}

void MainWindow::rulesToggled()
{
    noCertificationCheck->setEnabled(rulesCheck->isChecked());
}

void MainWindow::narrowRowsToggled()
{
    // QAction flips the mark itself on a click; nothing else changes here.
}

// "ALL" becomes an empty band filter. The format decides which remark boxes are enabled or
// cleared; Jcc and GL are never touched here. The end page comes from the model's page count for
// the shown band and the format, and stays unchanged when no format is checked. The band and mode
// checks come last so they override the 80 format's enabling.
void MainWindow::UpdatePageRange()
{
    const QString shown = bandBox->currentText();
    const bool all = shown == QLatin1String("ALL");
    m_bandFilter = all ? QString() : shown;

    auto enableOn = [](std::initializer_list<QCheckBox*> boxes) {
        for (QCheckBox* b : boxes)
            b->setEnabled(true);
    };
    auto disableOff = [](std::initializer_list<QCheckBox*> boxes) {
        for (QCheckBox* b : boxes) {
            b->setEnabled(false);
            b->setChecked(false);
        }
    };

    const int format = selectedFormat();
    if (format == Format80)
        enableOn({Band, Qra, Mode, Qth, Rmk1, Rmk2, contactNumber});
    else if (format == Format40 || format == FormatElog)
        disableOff({Band, Mode, Qra, contactNumber});
    else if (format == FormatListB)
        disableOff({Band, Mode, Qra, Qth, Rmk1, Rmk2, contactNumber});
    if (format >= 0)
        endPageEdit->setText(QString::number(m_model->pageCount(shown, format)));

    if (!all)
        disableOff({Band});
    if (!m_model->scan().commonMode.isEmpty())
        Mode->setEnabled(false);
    if (!m_bandFilter.isEmpty())
        Band->setEnabled(false);
    // Text that is not a number gives a page count of 0.
    m_pageCount = endPageEdit->text().trimmed().toInt();
}

void MainWindow::stop()
{
    // Goes through closeEvent, and so through aboutToClose.
    close();
}

void MainWindow::returnToMenu()
{
    // Set first so that the close event that follows does not run aboutToClose again.
    m_programEnded = true;
    if (!m_model->family()) {
        // Nothing to go back to: the program just ends.
        platform().closeHelp();
        platform().endProcess();
        return;
    }
    ReturnToMenu(m_model->programFolder(), m_model->arguments());
}

// An enabled start button is taken to mean that no run is under way, so the window goes straight
// back. Otherwise a family start shows a warning, the run is asked to stop, the printer is reset,
// and then control goes back.
void MainWindow::aboutToClose()
{
    if (startButton->isEnabled()) {
        returnToMenu();
        return;
    }
    if (m_model->family())
        platform().messageBox(T::StoppedOddly);
    m_stopRequested = true;
    ResetPrinter();
    returnToMenu();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_programEnded)
        aboutToClose();
    // The close is always accepted, whatever aboutToClose did.
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // F1 while the Option menu is open explains the menu.
    if (watched == optionMenu && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        platform().showHelp(m_model->helpFilePath(), kMenuHelpContext);
        // Returning true consumes the key so the menu does not handle it as well.
        return true;
    }
    // Enter in a page box moves on, as Tab does.
    if ((watched == startPageEdit || watched == endPageEdit) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Moves along the tab order set in buildControls, and the Enter key is consumed.
            focusNextChild();
            return true;
        }
    }
    // Every other event goes to the base class.
    return QMainWindow::eventFilter(watched, event);
}
