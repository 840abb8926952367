// The Option menu's 集計...: where the award chosen stands on the open log.

#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "ui/SummaryWindow.h"
#include "platform/Platform.h"

#include <QAction>

void MainWindow::updateSummaryAction(bool busy)
{
    // The family's work file is a list already chosen for one application,
    // without QSL states, times or the award it was made for: a count of it
    // would mislead, so there is none.
    const bool workFile = m_model->summaryStatus() == AppModel::SummaryStatus::WorkFile;
    summaryAction->setEnabled(!busy && !workFile);
    summaryAction->setToolTip(workFile ? MainWindowTexts::TipSummaryWorkFile : QString());
    summaryAction->setStatusTip(summaryAction->toolTip());
}

void MainWindow::showSummary()
{
    switch (m_model->summaryStatus()) {
    case AppModel::SummaryStatus::WorkFile:
        return;
    case AppModel::SummaryStatus::NoLog:
        platform().messageBox(MainWindowTexts::SummaryNoLog);
        return;
    case AppModel::SummaryStatus::Ready:
        break;
    }
    SummaryWindow window(this);
    window.setSummary(m_model->summary(m_bandFilter));
    platform().showModal(window);
}
