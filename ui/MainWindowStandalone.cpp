// The main window when the program runs on its own, outside the family.

#include "records/EnvFile.h"
#include "windows/Form1.h"
#include "windows/Form1Texts.h"
#include "platform/Module11.h"
#include "records/UserSettings.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QAction>
#include <QStatusBar>
#include <QUrl>

void Form1::setStandalone(const QString& folder)
{
    m_model->setStandalone(folder);
    setAcceptDrops(true);
    // The design's tip names the family's folder; on its own the log goes elsewhere.
    Option1[FormatElog]->setToolTip(Form1Texts::TipOptionElogStandalone.arg(
        QDir::toNativeSeparators(QDir(m_model->outputFolder()).filePath(QStringLiteral("Log")))));
}

bool Form1::StandaloneLoad()
{
    m_model->readStartupSettings(); // a bad correction stays 0; prints report it
    // No log yet: an empty list, as for an empty work file.
    InitialFill(WorkFileScan());
    showStatus(Form1Texts::OpenALog);
    return true;
}

void Form1::showContacts()
{
    const WorkFileScan& scan = m_model->scan();
    const QString band = Combo1->currentText();
    Frame3d3->setEnabled(true);
    Band->setEnabled(true);
    Mode->setEnabled(true);
    InitialFill(scan);
    updatePreviewActions(!Command1->isEnabled()); // a work file has no summary
    // The band chosen stays chosen while the new list still has it.
    if (scan.lastBandSlot > 1 && band != QLatin1String("ALL")) {
        const int i = Combo1->findText(band);
        if (i > 0) {
            Combo1->setCurrentIndex(i);
            UpdatePageRange();
        }
    }
}

void Form1::addStandaloneMenu(QMenu* menu)
{
    menuBar()->insertMenu(option_x->menuAction(), menu);
}

void Form1::addStandaloneStrip(QWidget* strip)
{
    QWidget* client = centralWidget();
    const int top = client->height();
    strip->setParent(client);
    strip->move(Picture1->x(), top);
    strip->resize(Picture1->width(), strip->sizeHint().height());
    strip->show();
    client->setFixedSize(client->width(), top + strip->height() + 8);
    adjustSize();
}

void Form1::setLogName(const QString& name)
{
    const QString caption = Form1Texts::Caption + Form1Texts::VersionSuffix;
    setWindowTitle(name.isEmpty() ? caption : name + QStringLiteral(" - ") + caption);
}

void Form1::showStatus(const QString& text)
{
    statusBar()->showMessage(text);
}

QString Form1::droppedLog(const QMimeData& data) const
{
    if (m_model->family() || !data.hasUrls() || data.urls().isEmpty() || !data.urls().first().isLocalFile())
        return QString();
    return data.urls().first().toLocalFile();
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedLog(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const QString path = droppedLog(*event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    emit logDropped(path);
}

void Form1::applyChoices(const RunChoices& c)
{
    if (c.format >= 0 && c.format < 4) {
        Option1[c.format]->setChecked(true);
        Option1_Click(c.format);
    }
    Check1->setChecked(c.rules);
    Check1_Click();
    Check3d1->setChecked(c.certificationOff);
    kankakuset->setChecked(c.narrowPitch);
    if (!c.bandFilter.isEmpty()) {
        const int i = Combo1->findText(c.bandFilter);
        if (i >= 0) {
            Combo1->setCurrentIndex(i);
            Combo1_Click();
        }
    }
    const std::pair<QCheckBox*, bool> remarks[] = {
        {Band, c.remarks.Band}, {Mode, c.remarks.Mode}, {Qra, c.remarks.Qra},
        {Qth, c.remarks.Qth},   {Rmk1, c.remarks.Rmk1}, {Rmk2, c.remarks.Rmk2},
        {Jcc, c.remarks.Jcc},   {GL, c.remarks.GL},     {kousinbangou, c.remarks.kousinbangou},
    };
    for (const auto& [box, on] : remarks)
        if (box->isEnabled())
            box->setChecked(on);
    if (!c.startPage.isEmpty())
        Text1->setText(c.startPage);
    // The page count printed on the sheet stays the whole run's.
    if (!c.endPage.isEmpty())
        Text2->setText(c.endPage);
}
