/*
 * Builds the application row and the two Option-menu actions, and routes user actions into
 * AppModel. attach must run first, since every other method uses the widgets and actions it
 * creates. Enabled states follow the window's runBusy signal and the model's contactsChanged
 * signal. After the window emits listPrinted, the strip offers to record the listed references as
 * applied. Failures are shown from the model's historyError text.
 */
#include "ui/ApplicationStrip.h"

#include "award/ApplicationHistory.h"
#include "model/AppModel.h"
#include "platform/Platform.h"
#include "records/UserSettings.h"
#include "ui/ApplicantCallsign.h"
#include "ui/ApplicationStripTexts.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>

using namespace ApplicationStripTexts;

ApplicationStrip::ApplicationStrip(MainWindow& form, QObject* parent)
    : QObject(parent)
    , m_form(form)
    , m_model(form.model())
{
}

// The saved mark goes to the model directly, not through setExcludeMark, so loading it never
// writes it back to the settings file.
void ApplicationStrip::attach()
{
    frame = new QGroupBox(Frame);
    frame->setObjectName(QStringLiteral("applicationFrame"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 14, 10, 6);
    newOnlyBox = new QCheckBox(NewOnly, frame);
    newOnlyBox->setToolTip(NewOnlyTip);
    auto* markLabel = new QLabel(ExcludeMark, frame);
    excludeMarkEdit = new QLineEdit(frame);
    excludeMarkEdit->setMaxLength(1);
    // Wide enough for two W glyphs plus 12 pixels of frame.
    excludeMarkEdit->setFixedWidth(excludeMarkEdit->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    // A double quote would open a quoted field in the settings file's reading.
    excludeMarkEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\s\"]?")), excludeMarkEdit));
    excludeMarkEdit->setToolTip(ExcludeMarkTip);
    markLabel->setToolTip(ExcludeMarkTip);
    markLabel->setBuddy(excludeMarkEdit);
    row->addWidget(newOnlyBox);
    row->addSpacing(24);
    row->addWidget(markLabel);
    row->addWidget(excludeMarkEdit);
    row->addStretch();
    m_form.addStandaloneStrip(frame);

    // After the Option menu's own entries, in one block.
    if (QMenu* option = m_form.findChild<QMenu*>(QStringLiteral("optionMenu"))) {
        option->addSeparator();
        markAppliedAction = option->addAction(MarkApplied);
        takeBackAction = option->addAction(TakeBack);
    } else {
        markAppliedAction = new QAction(MarkApplied, this);
        takeBackAction = new QAction(TakeBack, this);
    }
    markAppliedAction->setObjectName(QStringLiteral("mark_applied"));
    takeBackAction->setObjectName(QStringLiteral("take_back_applied"));

    // A null QChar means no mark was saved and is shown as an empty box.
    const QChar saved = UserSettings::excludeMark(m_model.settingsPath());
    excludeMarkEdit->setText(saved.isNull() ? QString() : QString(saved));
    m_model.setExcludeMark(saved);

    connect(newOnlyBox, &QCheckBox::clicked, this, [this](bool on) { setNewOnly(on); });
    connect(excludeMarkEdit, &QLineEdit::editingFinished, this, [this] { setExcludeMark(excludeMarkEdit->text()); });
    connect(markAppliedAction, &QAction::triggered, this, [this] { markApplied(); });
    connect(takeBackAction, &QAction::triggered, this, [this] { takeBackLast(); });
    connect(&m_form, &MainWindow::listPrinted, this, [this] { listPrinted(); });
    // The flag is stored before the refresh because updateEnabled reads it.
    connect(&m_form, &MainWindow::runBusy, this, [this](bool busy) {
        m_busy = busy;
        updateEnabled();
    });
    connect(&m_model, &AppModel::contactsChanged, this, [this] { updateEnabled(); });
    updateEnabled();
}

// Also re-syncs the check box with the model, which may have changed the new-only state on its
// own. Taking back and editing the mark depend only on the busy flag, not on canApply.
void ApplicationStrip::updateEnabled()
{
    // The family's work file and 全交信 have no references to apply for; a
    // change in the middle of a run would change the pages under it.
    const bool apply = !m_busy && m_model.canApply();
    newOnlyBox->setChecked(m_model.newOnly());
    newOnlyBox->setEnabled(apply);
    markAppliedAction->setEnabled(apply);
    takeBackAction->setEnabled(!m_busy);
    excludeMarkEdit->setEnabled(!m_busy);
}

// The model may refuse the change. The box is reset to the model's value, so a refused tick is
// undone before the error appears.
void ApplicationStrip::setNewOnly(bool on)
{
    const bool ok = m_model.setNewOnly(on);
    newOnlyBox->setChecked(m_model.newOnly());
    if (!ok)
        platform().messageBox(m_model.historyError());
}

// Only the first character after trimming is kept, so " *x" becomes "*". The box is rewritten only
// when its text differs. An unchanged mark returns early and is not saved again, and with keep
// false only the model changes.
void ApplicationStrip::setExcludeMark(const QString& text, bool keep)
{
    const QString mark = text.trimmed();
    const QChar c = mark.isEmpty() ? QChar() : mark.front();
    if (excludeMarkEdit->text() != QString(c.isNull() ? QString() : QString(c)))
        excludeMarkEdit->setText(c.isNull() ? QString() : QString(c));
    if (c == m_model.excludeMark())
        return;
    m_model.setExcludeMark(c);
    QString error;
    if (keep && !UserSettings::saveExcludeMark(m_model.settingsPath(), c, &error))
        platform().messageBox(NotSaved.arg(error));
}

// The band, reference count and award caption are read before the model records anything, and
// these are what the success message reports. The callsign question is required, so a question
// cancelled earlier is asked again.
bool ApplicationStrip::markApplied()
{
    const QString band = m_form.runChoices().bandFilter;
    const int references = m_model.list().listedCount(band);
    const QString award = AwardCaption(m_model.list().award());
    AskApplicantCallsign(m_model, true);
    if (!m_model.markApplied(band, QDate::currentDate())) {
        platform().messageBox(m_model.historyError());
        return false;
    }
    platform().messageBox(Recorded(award, references, QDir::toNativeSeparators(m_model.historyPath())));
    return true;
}

// The user is asked to confirm first; a No returns false without touching the model. The model
// fills taken, and the message is built from it.
bool ApplicationStrip::takeBackLast()
{
    if (!platform().askYesNo(AskTakeBack))
        return false;
    AskApplicantCallsign(m_model, true);
    Application taken;
    if (!m_model.takeBackLastApplication(&taken)) {
        platform().messageBox(m_model.historyError());
        return false;
    }
    platform().messageBox(TakenBack(AwardCaption(taken.award), taken.band, taken.date.toString(Qt::ISODate),
                                    int(taken.references.size())));
    return true;
}

// Offers to record only a list the model can apply for that lists at least one reference under the
// window's band filter. A Yes goes through markApplied and its own messages.
void ApplicationStrip::listPrinted()
{
    if (!m_model.canApply())
        return;
    const int references = m_model.list().listedCount(m_form.runChoices().bandFilter);
    if (references > 0
        && platform().askYesNo(AskMarkApplied(AwardCaption(m_model.list().award()), references)))
        markApplied();
}
