#include "ui/PositionCorrectionDialog.h"

#include "desktop/DesignLayout.h"

#include "model/AppModel.h"
#include "platform/FileTest.h"
#include "calibration/CorrectionStep.h"
#include "ui/PositionCorrectionTexts.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace T = PositionCorrectionTexts;

namespace {

const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kVerticalKey = QStringLiteral("#91");
const QString kHorizontalKey = QStringLiteral("#92");

} // namespace

PositionCorrectionDialog::PositionCorrectionDialog(QWidget* owner, AppModel& model)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_model(model)
{
    buildControls();
}

void PositionCorrectionDialog::buildControls()
{
    setWindowTitle(T::Caption);
    setFont(designFont(kMincho, 9.75));
    setFixedSize(4980 / kTwipsPerPixel, 3360 / kTwipsPerPixel);

    // Each control gets its font itself: a window does not take over the
    // font of the window that owns it, and style sheets reset inherited ones.
    const QFont form = font();
    const QFont arrows = designFont(kMincho, 13.5);
    saveButton = placeTwips(new QPushButton(T::Save, this), 2400, 2640, 1095, 495);
    upButton = placeTwips(new QPushButton(T::Up, this), 1200, 120, 735, 615);
    leftButton = placeTwips(new QPushButton(T::Left, this), 240, 960, 855, 615);
    rightButton = placeTwips(new QPushButton(T::Right, this), 2040, 960, 855, 615);
    downButton = placeTwips(new QPushButton(T::Down, this), 1200, 1800, 855, 615);
    for (QPushButton* b : {upButton, leftButton, rightButton, downButton})
        b->setFont(arrows);
    cancelButton = placeTwips(new QPushButton(T::Cancel, this), 3840, 2640, 855, 495);
    horizontalFrame = placeTwips(new QGroupBox(T::HorizontalCaption, this), 3240, 1440, 1575, 855);
    verticalFrame = placeTwips(new QGroupBox(T::VerticalCaption, this), 3240, 240, 1575, 975);
    verticalValue = placeTwips(new QLabel(T::LabelDesign, verticalFrame), 360, 480, 975, 255);
    horizontalValue = placeTwips(new QLabel(T::LabelDesign, horizontalFrame), 360, 360, 975, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{saveButton, cancelButton, horizontalFrame, verticalFrame, verticalValue, horizontalValue})
        w->setFont(form);
    for (QLabel* label : {verticalValue, horizontalValue})
        label->setTextFormat(Qt::PlainText); // the file's text, never markup

    QWidget* order[] = {saveButton, upButton, leftButton, rightButton, downButton, cancelButton};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(upButton, &QPushButton::clicked, this, [this] { stepUp(); });
    connect(leftButton, &QPushButton::clicked, this, [this] { stepLeft(); });
    connect(rightButton, &QPushButton::clicked, this, [this] { stepRight(); });
    connect(downButton, &QPushButton::clicked, this, [this] { stepDown(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

void PositionCorrectionDialog::load()
{
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(s.x() + (s.width() - outer.width()) / 2, s.y() + (s.height() - outer.height()) / 2);
    }
}

void PositionCorrectionDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only when the program shows it: coming back from another application
    // must not throw away the steps made so far.
    if (!event->spontaneous() && !reloadValues()) {
        // Nothing can be changed without the file: back to the main window,
        // once the dialog has finished showing.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

bool PositionCorrectionDialog::reloadValues()
{
    const QString path = m_model.settingsPath();
    CorrectionTexts texts;
    if (!FileExists(path) || !ReadCorrectionTexts(path, texts)) {
        platform().messageBox(T::ErrorNumber03 + QLatin1Char('\n') + path);
        return false;
    }
    m_loaded = texts;
    showEntry(verticalValue, verticalFrame, upButton, downButton, texts.vertical, texts.verticalFound, kVerticalKey);
    showEntry(horizontalValue, horizontalFrame, leftButton, rightButton, texts.horizontal, texts.horizontalFound, kHorizontalKey);
    saveButton->setEnabled(true);
    cancelButton->setEnabled(true);
    return true;
}

void PositionCorrectionDialog::showEntry(QLabel* label, QGroupBox* frame, QPushButton* less, QPushButton* more,
                      const QString& text, bool found, const QString& key)
{
    // Without its line the value could be stepped but never stored.
    label->setText(found ? text : T::NoEntry);
    frame->setToolTip(found ? QString() : T::NoEntryTip.arg(key));
    less->setEnabled(found);
    more->setEnabled(found);
}

void PositionCorrectionDialog::step(QLabel* label, QGroupBox* frame, double delta)
{
    const CorrectionStepResult next = StepCorrectionText(label->text(), delta);
    if (!next.wasNumber)
        platform().messageBox(T::NotANumber.arg(frame->title(), label->text()));
    label->setText(next.text);
}

void PositionCorrectionDialog::stepUp()
{
    step(verticalValue, verticalFrame, -kCorrectionStep);
}

void PositionCorrectionDialog::stepDown()
{
    step(verticalValue, verticalFrame, kCorrectionStep);
}

void PositionCorrectionDialog::stepLeft()
{
    step(horizontalValue, horizontalFrame, -kCorrectionStep);
}

void PositionCorrectionDialog::stepRight()
{
    step(horizontalValue, horizontalFrame, kCorrectionStep);
}

void PositionCorrectionDialog::save()
{
    saveButton->setEnabled(false);
    cancelButton->setEnabled(false);
    const QString path = m_model.settingsPath();
    Platform& p = platform();

    // After a failed save the values stay on screen and the buttons come back,
    // so the user can try again or leave.
    auto failed = [&](const QString& message) {
        p.messageBox(message);
        saveButton->setEnabled(true);
        cancelButton->setEnabled(true);
    };
    if (!FileExists(path)) {
        failed(T::ErrorNumber02 + QLatin1Char('\n') + path);
        return;
    }

    // A line that was missing when the dialog opened has no value here; should
    // it have appeared since, it is written back with its own text.
    CorrectionTexts now;
    ReadCorrectionTexts(path, now);
    const QString vertical = m_loaded.verticalFound ? verticalValue->text() : now.vertical;
    const QString horizontal = m_loaded.horizontalFound ? horizontalValue->text() : now.horizontal;

    const EnvRewriteResult saved = RewriteCorrections(path, vertical, horizontal);
    if (!saved.ok) {
        failed(saved.error);
        return;
    }
    if (m_loaded.verticalFound && saved.verticalLines == 0)
        p.messageBox(T::NotStored.arg(kVerticalKey, verticalFrame->title(), path));
    if (m_loaded.horizontalFound && saved.horizontalLines == 0)
        p.messageBox(T::NotStored.arg(kHorizontalKey, horizontalFrame->title(), path));

    // The prints read the file again anyway; the values in memory follow it.
    EnvValues env;
    env.verticalCorrection = m_model.verticalCorrection();
    env.horizontalCorrection = m_model.horizontalCorrection();
    ReadEnvCorrections(path, env);
    m_model.setCorrections(env.verticalCorrection, env.horizontalCorrection);

    hide();
    emit backToMain();
}

void PositionCorrectionDialog::cancel()
{
    close();
}

void PositionCorrectionDialog::aboutToClose()
{
    hide();
    emit backToMain();
}

void PositionCorrectionDialog::closeEvent(QCloseEvent* event)
{
    aboutToClose();
    event->accept();
    // Unloaded: unsaved values are gone, the next opening starts afresh.
    emit unloaded();
    deleteLater();
}
