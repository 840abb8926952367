#include "windows/Form2.h"

#include "desktop/DesignLayout.h"

#include "model/AppModel.h"
#include "platform/Module11.h"
#include "calibration/CorrectionStep.h"
#include "windows/Form2Texts.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace T = Form2Texts;

namespace {

const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kVerticalKey = QStringLiteral("#91");
const QString kHorizontalKey = QStringLiteral("#92");

} // namespace

Form2::Form2(QWidget* owner, AppModel& model)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_model(model)
{
    buildControls();
}

void Form2::buildControls()
{
    setWindowTitle(T::Caption);
    setFont(designFont(kMincho, 9.75));
    setFixedSize(4980 / kTwipsPerPixel, 3360 / kTwipsPerPixel);

    // Each control gets its font itself: a window does not take over the
    // font of the window that owns it, and style sheets reset inherited ones.
    const QFont form = font();
    const QFont arrows = designFont(kMincho, 13.5);
    Command1 = placeTwips(new QPushButton(T::Command1, this), 2400, 2640, 1095, 495);
    u = placeTwips(new QPushButton(T::Up, this), 1200, 120, 735, 615);
    l = placeTwips(new QPushButton(T::Left, this), 240, 960, 855, 615);
    r = placeTwips(new QPushButton(T::Right, this), 2040, 960, 855, 615);
    d = placeTwips(new QPushButton(T::Down, this), 1200, 1800, 855, 615);
    for (QPushButton* b : {u, l, r, d})
        b->setFont(arrows);
    Command2 = placeTwips(new QPushButton(T::Command2, this), 3840, 2640, 855, 495);
    Frame1 = placeTwips(new QGroupBox(T::Frame1, this), 3240, 1440, 1575, 855);
    Frame2 = placeTwips(new QGroupBox(T::Frame2, this), 3240, 240, 1575, 975);
    ud = placeTwips(new QLabel(T::LabelDesign, Frame2), 360, 480, 975, 255);
    rl = placeTwips(new QLabel(T::LabelDesign, Frame1), 360, 360, 975, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Frame1, Frame2, ud, rl})
        w->setFont(form);
    for (QLabel* label : {ud, rl})
        label->setTextFormat(Qt::PlainText); // the file's text, never markup

    QWidget* order[] = {Command1, u, l, r, d, Command2};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(u, &QPushButton::clicked, this, [this] { u_Click(); });
    connect(l, &QPushButton::clicked, this, [this] { l_Click(); });
    connect(r, &QPushButton::clicked, this, [this] { r_Click(); });
    connect(d, &QPushButton::clicked, this, [this] { d_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form2::Form_Load()
{
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(s.x() + (s.width() - outer.width()) / 2, s.y() + (s.height() - outer.height()) / 2);
    }
}

void Form2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only when the program shows it: coming back from another application
    // must not throw away the steps made so far.
    if (!event->spontaneous() && !Form_Activate()) {
        // Nothing can be changed without the file: back to the main window,
        // once the dialog has finished showing.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

bool Form2::Form_Activate()
{
    const QString path = m_model.settingsPath();
    CorrectionTexts texts;
    if (!FileExists(path) || !ReadCorrectionTexts(path, texts)) {
        platform().messageBox(T::ErrorNumber03 + QLatin1Char('\n') + path);
        return false;
    }
    m_loaded = texts;
    showEntry(ud, Frame2, u, d, texts.vertical, texts.verticalFound, kVerticalKey);
    showEntry(rl, Frame1, l, r, texts.horizontal, texts.horizontalFound, kHorizontalKey);
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    return true;
}

void Form2::showEntry(QLabel* label, QGroupBox* frame, QPushButton* less, QPushButton* more,
                      const QString& text, bool found, const QString& key)
{
    // Without its line the value could be stepped but never stored.
    label->setText(found ? text : T::NoEntry);
    frame->setToolTip(found ? QString() : T::NoEntryTip.arg(key));
    less->setEnabled(found);
    more->setEnabled(found);
}

void Form2::step(QLabel* label, QGroupBox* frame, double delta)
{
    const CorrectionStepResult next = StepCorrectionText(label->text(), delta);
    if (!next.wasNumber)
        platform().messageBox(T::NotANumber.arg(frame->title(), label->text()));
    label->setText(next.text);
}

void Form2::u_Click()
{
    step(ud, Frame2, -kCorrectionStep);
}

void Form2::d_Click()
{
    step(ud, Frame2, kCorrectionStep);
}

void Form2::l_Click()
{
    step(rl, Frame1, -kCorrectionStep);
}

void Form2::r_Click()
{
    step(rl, Frame1, kCorrectionStep);
}

void Form2::Command1_Click()
{
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    const QString path = m_model.settingsPath();
    Platform& p = platform();

    // After a failed save the values stay on screen and the buttons come back,
    // so the user can try again or leave.
    auto failed = [&](const QString& message) {
        p.messageBox(message);
        Command1->setEnabled(true);
        Command2->setEnabled(true);
    };
    if (!FileExists(path)) {
        failed(T::ErrorNumber02 + QLatin1Char('\n') + path);
        return;
    }

    // A line that was missing when the dialog opened has no value here; should
    // it have appeared since, it is written back with its own text.
    CorrectionTexts now;
    ReadCorrectionTexts(path, now);
    const QString vertical = m_loaded.verticalFound ? ud->text() : now.vertical;
    const QString horizontal = m_loaded.horizontalFound ? rl->text() : now.horizontal;

    const EnvRewriteResult saved = RewriteCorrections(path, vertical, horizontal);
    if (!saved.ok) {
        failed(saved.error);
        return;
    }
    if (m_loaded.verticalFound && saved.verticalLines == 0)
        p.messageBox(T::NotStored.arg(kVerticalKey, Frame2->title(), path));
    if (m_loaded.horizontalFound && saved.horizontalLines == 0)
        p.messageBox(T::NotStored.arg(kHorizontalKey, Frame1->title(), path));

    // The prints read the file again anyway; the values in memory follow it.
    EnvValues env;
    env.verticalCorrection = m_model.verticalCorrection();
    env.horizontalCorrection = m_model.horizontalCorrection();
    ReadEnvCorrections(path, env);
    m_model.setCorrections(env.verticalCorrection, env.horizontalCorrection);

    hide();
    emit backToMain();
}

void Form2::Command2_Click()
{
    close();
}

void Form2::Form_QueryUnload()
{
    hide();
    emit backToMain();
}

void Form2::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    event->accept();
    // Unloaded: unsaved values are gone, the next opening starts afresh.
    emit unloaded();
    deleteLater();
}
