#include "windows/Form1.h"

#include "records/EnvFile.h"
#include "windows/Form1Texts.h"
#include "platform/Module11.h"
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

namespace T = Form1Texts;

namespace {

const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kWindowHelpContext = 100;
constexpr int kMenuHelpContext = 200;
const char* const kHelpContext = "helpContext";

} // namespace

Form1::Form1(const QString& folder, const QStringList& args, QWidget* parent)
    : QMainWindow(parent)
    , m_model(std::make_unique<AppModel>(AppModel::Start::Family, folder, args))
{
    buildControls();
    connect(m_model.get(), &AppModel::contactsChanged, this, [this] { showContacts(); });
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    setWindowTitle(T::Caption);
    setFont(designFont(kMincho, 12));

    // Frames as the design draws them: the caption sits on the top border line.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.55em; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }"));

    auto* client = new QWidget(this);
    client->setFixedSize(8010 / kTwipsPerPixel, 5100 / kTwipsPerPixel);
    setCentralWidget(client);

    const QFont pgothic9 = designFont(kPGothic, 9);
    const QFont mincho9 = designFont(kMincho, 9);
    const QFont mincho975 = designFont(kMincho, 9.75);
    const QFont mincho105 = designFont(kMincho, 10.5);
    const QFont mincho1125 = designFont(kMincho, 11.25);

    Picture1 = placeTwips(new QWidget(client), 360, 240, 7335, 4455, pgothic9);
    Picture1->setObjectName(QStringLiteral("Picture1"));

    Frame1 = placeTwips(new QGroupBox(T::Frame1, Picture1), 240, 240, 4455, 2295, mincho105);
    Picture2 = placeTwips(new QWidget(Frame1), 120, 360, 2535, 1455, pgothic9);
    Frame2 = placeTwips(new QGroupBox(T::Frame2, Picture2), 120, 0, 1935, 615, mincho105);
    Text1 = placeTwips(new QLineEdit(QStringLiteral("Text1"), Frame2), 480, 240, 855, 285, mincho9);
    Text1->setToolTip(T::TipText1);
    Frame3 = placeTwips(new QGroupBox(T::Frame3, Picture2), 120, 720, 1935, 615, mincho105);
    Text2 = placeTwips(new QLineEdit(QStringLiteral("Text2"), Frame3), 480, 240, 735, 285, mincho9);
    Text2->setToolTip(T::TipText2);

    Frame5 = placeTwips(new QGroupBox(T::Frame5, Frame1), 2880, 360, 1335, 1095, mincho975);
    Option1[Format80] = placeTwips(new QRadioButton(T::Option80, Frame5), 120, 240, 975, 255, mincho105);
    Option1[Format80]->setToolTip(T::TipOption80);
    Option1[Format40] = placeTwips(new QRadioButton(T::Option40, Frame5), 120, 600, 1095, 255, mincho1125);
    Option1[Format40]->setToolTip(T::TipOption40);
    Option1[FormatListB] = placeTwips(new QRadioButton(T::OptionListB, Frame1), 2880, 1560, 1455, 255, mincho105);
    Option1[FormatElog] = placeTwips(new QRadioButton(T::OptionElog, Frame1), 2880, 1920, 1455, 255, mincho975);
    Option1[FormatElog]->setToolTip(T::TipOptionElog);
    // The four buttons sit in two containers; one group keeps them exclusive.
    option1Group = new QButtonGroup(this);
    option1Group->setExclusive(true);
    for (int i = 0; i < 4; ++i)
        option1Group->addButton(Option1[i], i);
    Option1[Format40]->setChecked(true);

    Command1 = placeTwips(new QPushButton(T::StartPrint, Picture1), 360, 2760, 1215, 375, pgothic9);
    Command2 = placeTwips(new QPushButton(T::Stop, Picture1), 1680, 2760, 855, 375, pgothic9);
    Command2->setToolTip(T::TipCommand2);

    Frame3d3 = placeTwips(new QGroupBox(T::Frame3d3, Picture1), 2640, 2640, 1935, 735, mincho9);
    Combo1 = placeTwips(new QComboBox(Frame3d3), 120, 240, 1695, 315, mincho975);
    Combo1->setEditable(true);
    Combo1->lineEdit()->setReadOnly(true); // a band is chosen, never typed
    Combo1->lineEdit()->setFont(mincho975);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText(QStringLiteral("ALL"));

    Check1 = placeTwips(new QCheckBox(T::Check1, Picture1), 2040, 3480, 1935, 270, mincho975);
    Check1->setChecked(true);
    Check3d1 = placeTwips(new QCheckBox(T::Check3d1, Picture1), 2040, 3960, 2295, 375, mincho975);
    Panel3d3 = placeTwips(new QLabel(T::Panel3d3, Picture1), 120, 3600, 1575, 255, mincho975);

    Frame4 = placeTwips(new QGroupBox(T::Frame4, Picture1), 4800, 120, 2175, 3495, mincho105);
    Band = placeTwips(new QCheckBox(QStringLiteral("Band"), Frame4), 240, 240, 1575, 375, pgothic9);
    Mode = placeTwips(new QCheckBox(QStringLiteral("Mode"), Frame4), 240, 600, 1095, 375, pgothic9);
    Qra = placeTwips(new QCheckBox(QStringLiteral("His Name"), Frame4), 240, 960, 1455, 375, pgothic9);
    Qth = placeTwips(new QCheckBox(QStringLiteral("Qth"), Frame4), 240, 1320, 1575, 375, pgothic9);
    Rmk1 = placeTwips(new QCheckBox(QStringLiteral("Rmk1"), Frame4), 240, 1680, 1575, 375, pgothic9);
    Rmk2 = placeTwips(new QCheckBox(QStringLiteral("Rmk2"), Frame4), 240, 2040, 1335, 270, pgothic9);
    Jcc = placeTwips(new QCheckBox(QStringLiteral("Jcc/Jcg"), Frame4), 240, 2280, 1575, 375, pgothic9);
    GL = placeTwips(new QCheckBox(QStringLiteral("G.L."), Frame4), 240, 2640, 1335, 270, pgothic9);
    kousinbangou = placeTwips(new QCheckBox(QStringLiteral("交信番号"), Frame4), 240, 2880, 1575, 270, pgothic9);

    // Controls answer to their design names (tests and accessibility find them by it).
    const std::pair<QObject*, const char*> names[] = {
        {Frame1, "Frame1"}, {Picture2, "Picture2"}, {Frame2, "Frame2"}, {Text1, "Text1"},
        {Frame3, "Frame3"}, {Text2, "Text2"}, {Frame5, "Frame5"}, {Option1[Format80], "Option1_0"},
        {Option1[FormatListB], "Option1_1"}, {Option1[Format40], "Option1_2"}, {Option1[FormatElog], "Option1_3"},
        {Command1, "Command1"}, {Command2, "Command2"}, {Frame3d3, "Frame3d3"}, {Combo1, "Combo1"},
        {Check1, "Check1"}, {Check3d1, "Check3d1"}, {Panel3d3, "Panel3d3"}, {Frame4, "Frame4"},
        {Band, "Band"}, {Mode, "Mode"}, {Qra, "Qra"}, {Qth, "Qth"}, {Rmk1, "Rmk1"}, {Rmk2, "Rmk2"},
        {Jcc, "Jcc"}, {GL, "GL"}, {kousinbangou, "kousinbangou"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));

    // Keyboard order follows the design's containment, top to bottom.
    QWidget* order[] = {Text1, Text2, Option1[Format80], Option1[Format40], Option1[FormatListB],
                        Option1[FormatElog], Command1, Command2, Combo1, Check1, Check3d1,
                        Band, Mode, Qra, Qth, Rmk1, Rmk2, Jcc, GL, kousinbangou};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);

    option_x = menuBar()->addMenu(T::MenuOption);
    Printer_set = option_x->addAction(T::MenuPrinterSet);
    psition_set = option_x->addAction(T::MenuPositionTest);
    p_p = option_x->addAction(T::MenuPositionDialog);
    test_keisen = option_x->addAction(T::MenuRuledTest);
    kankakuset = option_x->addAction(T::MenuNarrow);
    kankakuset->setCheckable(true);
    kankakuset->setChecked(false);
    print_preview = option_x->addAction(T::MenuPreview);
    pdf_save = option_x->addAction(T::MenuSavePdf);
    summary_show = option_x->addAction(T::MenuSummary);
    option_x->installEventFilter(this);
    const std::pair<QObject*, const char*> menuNames[] = {
        {option_x, "option_x"}, {Printer_set, "Printer_set"}, {psition_set, "psition_set"}, {p_p, "p_p"},
        {test_keisen, "test_keisen"}, {kankakuset, "kankakuset"}, {print_preview, "print_preview"}, {pdf_save, "pdf_save"},
        {summary_show, "summary_show"},
    };
    for (const auto& [object, name] : menuNames)
        object->setObjectName(QLatin1String(name));

    // Help context numbers of the controls that have a page of their own;
    // the rest get the window's page at start-up.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)})
        w->setProperty(kHelpContext, 110);
    for (int i : {Format80, Format40, FormatListB})
        Option1[i]->setProperty(kHelpContext, 120);
    Option1[FormatElog]->setProperty(kHelpContext, 130);
    Command1->setProperty(kHelpContext, 140);
    Command2->setProperty(kHelpContext, 140);
    Combo1->setProperty(kHelpContext, 150);
    Check1->setProperty(kHelpContext, 160);
    Check3d1->setProperty(kHelpContext, 160);
    for (QCheckBox* b : {Band, Mode, Qra, Qth, Rmk1, Rmk2, Jcc, GL, kousinbangou})
        b->setProperty(kHelpContext, 170);

    connect(option1Group, &QButtonGroup::idClicked, this, [this](int id) { Option1_Click(id); });
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(kankakuset, &QAction::triggered, this, [this] { kankakuset_Click(); });
    connect(Printer_set, &QAction::triggered, this, [this] { Printer_set_Click(); });
    connect(psition_set, &QAction::triggered, this, [this] { psition_set_Click(); });
    connect(p_p, &QAction::triggered, this, [this] { p_p_Click(); });
    connect(test_keisen, &QAction::triggered, this, [this] { test_keisen_Click(); });
    connect(print_preview, &QAction::triggered, this, [this] { print_preview_Click(); });
    connect(pdf_save, &QAction::triggered, this, [this] { pdf_save_Click(); });
    connect(summary_show, &QAction::triggered, this, [this] { summary_show_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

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

void Form1::setHelpContexts()
{
    // Controls without a page of their own open the window's page.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property(kHelpContext).toInt() == 0)
            w->setProperty(kHelpContext, kWindowHelpContext);
}

bool Form1::Form1_Form_Load()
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
    if (!workFileThere)
        p.messageBox(QDir::toNativeSeparators(workFilePath) + T::WorkFileMissing + QLatin1Char('\n') + T::ErrorNumber01);

    // Without a work file the window still opens, with no records, so that the
    // Option menu (printer, calibration) stays usable.
    WorkFileScan scan;
    if (workFileThere) {
        scan = ScanWorkFile(workFilePath);
        reportDamage(scan);
    }
    m_model->setWorkFileScan(scan);
    InitialFill(scan);
    return true;
}

void Form1::reportDamage(const WorkFileScan& scan)
{
    const RecordDamage& d = scan.damage;
    if (!d.any() && scan.bandsNotListed == 0)
        return;
    QString text = QDir::toNativeSeparators(m_model->workFilePath()) + QLatin1Char('\n');
    if (d.shortRecords || d.longRecords)
        text += QStringLiteral("項目の数が 20 でない行が %1 行あります（最初は %2 行目）。足りない項目は空、余分な項目は無視して読みます。\n")
                    .arg(d.shortRecords + d.longRecords).arg(d.firstDamagedLine);
    if (d.invalidBytes)
        text += QStringLiteral("Shift_JIS として読めない文字を含む行が %1 行あります。その文字は正しく印刷できません（電子ログでは ? になります）。\n").arg(d.invalidBytes);
    if (scan.bandsNotListed)
        text += QStringLiteral("バンドが 20 種類を超えています。残りの %1 種類は ALL でのみ印刷されます。\n").arg(scan.bandsNotListed);
    platform().messageBox(text.trimmed());
}

void Form1::InitialFill(const WorkFileScan& scan)
{
    m_bandFilter = scan.commonBand;

    Combo1->clear();
    if (scan.lastBandSlot == 1) {
        Combo1->setEditText(m_bandFilter);
        Frame3d3->setEnabled(false);
    } else {
        for (int k = 0; k <= scan.lastBandSlot; ++k)
            Combo1->addItem(k == 0 ? QStringLiteral("ALL") : scan.bandNames[size_t(k)]);
        Combo1->setCurrentIndex(0);
        Combo1->setEditText(QStringLiteral("ALL"));
    }

    UpdatePageRange();
    if (!scan.commonMode.isEmpty())
        Mode->setEnabled(false);
    if (!m_bandFilter.isEmpty())
        Band->setEnabled(false);
    Text1->setText(QStringLiteral("1"));
}

int Form1::selectedFormat() const
{
    for (int i = 0; i < 4; ++i)
        if (Option1[i]->isChecked())
            return i;
    return -1;
}

void Form1::Option1_Click(int index)
{
    static const int clearOrder[4][3] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 0, 2}};
    if (Option1[index]->isChecked()) {
        option1Group->setExclusive(false);
        for (int other : clearOrder[index])
            Option1[other]->setChecked(false);
        option1Group->setExclusive(true);
        Command1->setText(index == FormatElog ? T::StartElog : T::StartPrint);
    }
    updatePreviewActions(!Command1->isEnabled());
    UpdatePageRange();
}

void Form1::Combo1_Click()
{
    UpdatePageRange();
}

void Form1::Check1_Click()
{
    Check3d1->setEnabled(Check1->isChecked());
}

void Form1::kankakuset_Click()
{
    // QAction flips the mark itself on a click; nothing else changes here.
}

void Form1::UpdatePageRange()
{
    const QString shown = Combo1->currentText();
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
        enableOn({Band, Qra, Mode, Qth, Rmk1, Rmk2, kousinbangou});
    else if (format == Format40 || format == FormatElog)
        disableOff({Band, Mode, Qra, kousinbangou});
    else if (format == FormatListB)
        disableOff({Band, Mode, Qra, Qth, Rmk1, Rmk2, kousinbangou});
    if (format >= 0)
        Text2->setText(QString::number(m_model->pageCount(shown, format)));

    if (!all)
        disableOff({Band});
    if (!m_model->scan().commonMode.isEmpty())
        Mode->setEnabled(false);
    if (!m_bandFilter.isEmpty())
        Band->setEnabled(false);
    m_pageCount = Text2->text().trimmed().toInt();
}

void Form1::Command2_Click()
{
    close();
}

void Form1::returnToMenu()
{
    m_programEnded = true;
    if (!m_model->family()) {
        // Nothing to go back to: the program just ends.
        platform().closeHelp();
        platform().endProcess();
        return;
    }
    ReturnToMenu(m_model->programFolder(), m_model->arguments());
}

void Form1::Form1_Form_QueryUnload()
{
    if (Command1->isEnabled()) {
        returnToMenu();
        return;
    }
    if (m_model->family())
        platform().messageBox(T::StoppedOddly);
    m_stopRequested = true;
    ResetPrinter();
    returnToMenu();
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (!m_programEnded)
        Form1_Form_QueryUnload();
    event->accept();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // F1 while the Option menu is open explains the menu.
    if (watched == option_x && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        platform().showHelp(m_model->helpFilePath(), kMenuHelpContext);
        return true;
    }
    // Enter in a page box moves on, as Tab does.
    if ((watched == Text1 || watched == Text2) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
