#include "app/StandaloneSession.h"

#include "app/Form1.h"
#include "app/UserSettings.h"
#include "logread/LogReader.h"
#include "platform/Platform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QStandardPaths>

namespace {
const QString kMenuFile = QStringLiteral("ファイル");
const QString kMenuOpen = QStringLiteral("開く...");
const QString kMenuQuit = QStringLiteral("終了");
const QString kAwardFrame = QStringLiteral("交信の選択");
const QString kUnconfirmed = QStringLiteral("QSL未着も含める");
const QString kOpenTitle = QStringLiteral("ログを開く");
const QString kOpenFilter = QStringLiteral("ログ (*.adi *.adif *.adx *.ADI *.ADIF *.ADX *.txt *.TXT);;ADIF (*.adi *.adif *.adx *.ADI *.ADIF *.ADX);;すべてのファイル (*)");
const QString kWorkFileAwards = QStringLiteral("Work.Txt は全交信をそのままの順で印刷します");
const QString kZerosRestored = QStringLiteral("CNTY の JCC 番号が 3 桁の交信が %1 件ありました。先頭の 0 が落ちたものとして補います (例 602 → 0602)。");
const Award kAwards[] = {Award::All, Award::Jcc, Award::Jcg, Award::Waja};
} // namespace

StandaloneSession::StandaloneSession(Form1& form)
    : m_form(form)
{
}

StandaloneSession::~StandaloneSession() = default;

void StandaloneSession::attach()
{
    fileMenu = new QMenu(kMenuFile, &m_form);
    openAction = fileMenu->addAction(kMenuOpen);
    openAction->setShortcut(QKeySequence::Open);
    fileMenu->addSeparator();
    // Recent logs go between the two separators.
    fileMenu->addSeparator();
    quitAction = fileMenu->addAction(kMenuQuit);
    quitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    m_form.addStandaloneMenu(fileMenu);
    connect(openAction, &QAction::triggered, this, [this] { askAndOpen(); });
    connect(quitAction, &QAction::triggered, &m_form, [this] { m_form.close(); });
    connect(fileMenu, &QMenu::aboutToShow, this, [this] { fillRecent(); });

    awardFrame = new QGroupBox(kAwardFrame);
    auto* row = new QHBoxLayout(awardFrame);
    row->setContentsMargins(10, 14, 10, 6);
    awardBox = new QComboBox(awardFrame);
    for (Award a : kAwards)
        awardBox->addItem(AwardCaption(a));
    unconfirmedBox = new QCheckBox(kUnconfirmed, awardFrame);
    row->addWidget(awardBox);
    row->addSpacing(16);
    row->addWidget(unconfirmedBox);
    row->addStretch();
    m_form.addStandaloneStrip(awardFrame);
    connect(awardBox, &QComboBox::activated, this, [this](int) { awardChanged(); });
    connect(unconfirmedBox, &QCheckBox::clicked, this, [this] { awardChanged(); });

    m_form.logDropped = [this](const QString& path) { openLog(path); };
    m_form.runBusy = [this](bool busy) { setBusy(busy); };
}

void StandaloneSession::setBusy(bool busy)
{
    // Another log or award in the middle of a run would change the pages under it.
    openAction->setEnabled(!busy);
    for (QAction* a : m_recentActions)
        a->setEnabled(!busy);
    awardFrame->setEnabled(!busy);
    m_form.setAcceptDrops(!busy);
}

void StandaloneSession::fillRecent()
{
    for (QAction* a : m_recentActions) {
        fileMenu->removeAction(a);
        a->deleteLater();
    }
    m_recentActions.clear();
    const QList<QAction*> actions = fileMenu->actions();
    QAction* before = actions.size() >= 3 ? actions.at(2) : quitAction; // the second separator
    const QStringList logs = UserSettings::recentLogs();
    for (int i = 0; i < logs.size(); ++i) {
        const QString path = logs.at(i);
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), fileMenu);
        a->setToolTip(QDir::toNativeSeparators(path));
        a->setStatusTip(QDir::toNativeSeparators(path));
        a->setEnabled(openAction->isEnabled());
        connect(a, &QAction::triggered, this, [this, path] { openLog(path); });
        fileMenu->insertAction(before, a);
        m_recentActions << a;
    }
}

void StandaloneSession::askAndOpen()
{
    QString folder = m_logPath.isEmpty() ? QString() : QFileInfo(m_logPath).absolutePath();
    if (const QStringList recent = UserSettings::recentLogs(); folder.isEmpty() && !recent.isEmpty())
        folder = QFileInfo(recent.first()).absolutePath();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = platform().askOpenFile(kOpenTitle, folder, kOpenFilter);
    if (!path.isEmpty())
        openLog(path);
}

bool StandaloneSession::openLog(const QString& path)
{
    LogReadResult read = ReadLogFile(path);
    if (!read.opened) {
        platform().messageBox(read.error);
        return false;
    }
    const bool workFile = read.kind == LogKind::WorkFile;
    m_logPath = QFileInfo(path).absoluteFilePath();
    m_logCallsign = !read.stationCallsign.isEmpty() ? read.stationCallsign : read.operatorCallsign;
    QString report = read.summary();
    if (!workFile) {
        // Said once when the log is opened, whatever award is chosen now.
        const int zeros = SelectContacts(read.contacts, {Award::Jcc, true, QString()}).zerosRestored;
        if (zeros > 0)
            report += (report.isEmpty() ? QString() : QStringLiteral("\n")) + kZerosRestored.arg(zeros);
    }
    m_list.setLog(std::move(read.contacts), workFile);
    UserSettings::rememberLog(m_logPath);

    awardBox->setEnabled(!workFile);
    unconfirmedBox->setEnabled(!workFile);
    awardBox->setToolTip(workFile ? kWorkFileAwards : QString());
    if (workFile)
        awardBox->setCurrentIndex(0);
    m_list.choose(kAwards[awardBox->currentIndex()], unconfirmedBox->isChecked());
    m_form.setLogName(QFileInfo(path).fileName());
    m_form.showContacts(m_list.scan());
    showCounts();

    if (!report.isEmpty())
        platform().messageBox(QDir::toNativeSeparators(m_logPath) + QLatin1Char('\n') + report);
    return true;
}

void StandaloneSession::chooseAward(Award award, bool includeUnconfirmed)
{
    for (int i = 0; i < awardBox->count(); ++i)
        if (kAwards[i] == award)
            awardBox->setCurrentIndex(i);
    unconfirmedBox->setChecked(includeUnconfirmed);
    awardChanged();
}

void StandaloneSession::awardChanged()
{
    // What a contact needs to count, for a list that comes out short.
    if (!m_list.fixedOrder())
        awardBox->setToolTip(AwardNeeds(kAwards[awardBox->currentIndex()]));
    m_list.choose(kAwards[awardBox->currentIndex()], unconfirmedBox->isChecked());
    m_form.showContacts(m_list.scan());
    showCounts();
}

void StandaloneSession::showCounts()
{
    if (!logOpen())
        return; // the status line still says how to open one
    const int listed = m_list.scan().bandCounts[0];
    QString text = QStringLiteral("%1: 交信 %2 件、印刷する交信 %3 件 (%4)")
                       .arg(QFileInfo(m_logPath).fileName())
                       .arg(m_list.contactCount())
                       .arg(listed)
                       .arg(AwardCaption(m_list.fixedOrder() ? Award::All : m_list.award()));
    if (m_list.zerosRestored() > 0)
        text += QStringLiteral("、JCC 番号 %1 件に先頭の 0 を補いました").arg(m_list.zerosRestored());
    m_form.showStatus(text);
}

std::unique_ptr<ContactSource> StandaloneSession::openContacts(const QString& band)
{
    if (m_logPath.isEmpty())
        return nullptr;
    return m_list.listed(band);
}

QString StandaloneSession::contactsName() const
{
    return QDir::toNativeSeparators(m_logPath);
}
