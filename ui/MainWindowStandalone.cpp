// The main window when the program runs on its own, outside the family.

#include "records/EnvFile.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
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

// Puts the model into standalone mode with the given folder and lets log files be dropped on the
// window; droppedLog decides which drops count.
void MainWindow::setStandalone(const QString& folder)
{
    m_model->setStandalone(folder);
    setAcceptDrops(true);
    // The design's tip names the family's folder; on its own the log goes elsewhere.
    formatButtons[FormatElog]->setToolTip(MainWindowTexts::TipOptionElogStandalone.arg(
        QDir::toNativeSeparators(QDir(m_model->outputFolder()).filePath(QStringLiteral("Log")))));
}

// Fills the controls from an empty scan and shows how to open a log; there is no path that returns
// false.
bool MainWindow::StandaloneLoad()
{
    m_model->readStartupSettings(); // a bad correction stays 0; prints report it
    // No log yet: an empty list, as for an empty work file.
    fillControls(WorkFileScan());
    showStatus(MainWindowTexts::OpenALog);
    return true;
}

void MainWindow::showContacts()
{
    const WorkFileScan& scan = m_model->scan();
    const QString band = bandBox->currentText();
    bandFrame->setEnabled(true);
    Band->setEnabled(true);
    Mode->setEnabled(true);
    fillControls(scan);
    // The preview actions count as busy exactly while the start button is disabled.
    updatePreviewActions(!startButton->isEnabled()); // a work file has no summary
    // The band chosen stays chosen while the new list still has it.
    if (scan.lastBandSlot > 1 && band != QLatin1String("ALL")) {
        const int i = bandBox->findText(band);
        // Index 0 is left as fillControls set it; only a later entry is selected again, and the
        // page range is then worked out anew.
        if (i > 0) {
            bandBox->setCurrentIndex(i);
            UpdatePageRange();
        }
    }
}

void MainWindow::addStandaloneMenu(QMenu* menu)
{
    // Puts the standalone menu just before the Option menu in the menu bar.
    menuBar()->insertMenu(optionMenu->menuAction(), menu);
}

void MainWindow::addStandaloneStrip(QWidget* strip)
{
    QWidget* client = centralWidget();
    const int top = client->height();
    strip->setParent(client);
    strip->move(clientArea->x(), top);
    strip->resize(clientArea->width(), strip->sizeHint().height());
    strip->show();
    // The strip sits below the old client height, and the client's fixed height grows by the strip
    // plus 8 pixels, e.g. a client 400 high and a strip 30 high give 438.
    client->setFixedSize(client->width(), top + strip->height() + 8);
    adjustSize();
}

void MainWindow::setLogName(const QString& name)
{
    const QString caption = MainWindowTexts::Caption + MainWindowTexts::VersionSuffix;
    setWindowTitle(name.isEmpty() ? caption : name + QStringLiteral(" - ") + caption);
}

void MainWindow::showStatus(const QString& text)
{
    statusBar()->showMessage(text);
}

QString MainWindow::droppedLog(const QMimeData& data) const
{
    // Gives no path in family mode, when there are no URLs, or when the first URL is not a local
    // file; only the first URL is ever looked at.
    if (m_model->family() || !data.hasUrls() || data.urls().isEmpty() || !data.urls().first().isLocalFile())
        return QString();
    return data.urls().first().toLocalFile();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drops that droppedLog would accept are taken, so other drags are refused from the
    // start.
    if (!droppedLog(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedLog(*event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Only reports the path; opening the log is left to whatever is connected to logDropped.
    emit logDropped(path);
}

void MainWindow::applyChoices(const RunChoices& c)
{
    // Format values outside 0 to 3 are ignored and the current button stays checked.
    if (c.format >= 0 && c.format < 4) {
        formatButtons[c.format]->setChecked(true);
        formatChosen(c.format);
    }
    rulesCheck->setChecked(c.rules);
    // Called directly because setChecked emits nothing when the state does not change, and what
    // depends on the rules setting must still be updated.
    rulesToggled();
    noCertificationCheck->setChecked(c.certificationOff);
    narrowRowsAction->setChecked(c.narrowPitch);
    if (!c.bandFilter.isEmpty()) {
        const int i = bandBox->findText(c.bandFilter);
        // A band filter the box does not list leaves the current band unchanged.
        if (i >= 0) {
            bandBox->setCurrentIndex(i);
            bandChosen();
        }
    }
    const std::pair<QCheckBox*, bool> remarks[] = {
        {Band, c.remarks.Band}, {Mode, c.remarks.Mode}, {Qra, c.remarks.Qra},
        {Qth, c.remarks.Qth},   {Rmk1, c.remarks.Rmk1}, {Rmk2, c.remarks.Rmk2},
        {Jcc, c.remarks.Jcc},   {GL, c.remarks.GL},     {contactNumber, c.remarks.contactNumber},
    };
    // Disabled boxes keep their state, so a remark the current log cannot give is never turned on
    // here.
    for (const auto& [box, on] : remarks)
        if (box->isEnabled())
            box->setChecked(on);
    // Empty page texts leave the edits as they were.
    if (!c.startPage.isEmpty())
        startPageEdit->setText(c.startPage);
    // The page count printed on the sheet stays the whole run's.
    if (!c.endPage.isEmpty())
        endPageEdit->setText(c.endPage);
}
