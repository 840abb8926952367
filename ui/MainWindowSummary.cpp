// The Option menu's 集計...: where the award chosen stands on the open log.

#include "windows/Form1.h"
#include "windows/Form1Texts.h"
#include "windows/SummaryWindow.h"
#include "platform/Platform.h"

#include <QAction>

void Form1::updateSummaryAction(bool busy)
{
    // The family's work file is a list already chosen for one application,
    // without QSL states, times or the award it was made for: a count of it
    // would mislead, so there is none.
    const bool workFile = m_model->summaryStatus() == AppModel::SummaryStatus::WorkFile;
    summary_show->setEnabled(!busy && !workFile);
    summary_show->setToolTip(workFile ? Form1Texts::TipSummaryWorkFile : QString());
    summary_show->setStatusTip(summary_show->toolTip());
}

void Form1::summary_show_Click()
{
    switch (m_model->summaryStatus()) {
    case AppModel::SummaryStatus::WorkFile:
        return;
    case AppModel::SummaryStatus::NoLog:
        platform().messageBox(Form1Texts::SummaryNoLog);
        return;
    case AppModel::SummaryStatus::Ready:
        break;
    }
    SummaryWindow window(this);
    window.setSummary(m_model->summary(m_bandFilter));
    platform().showModal(window);
}
