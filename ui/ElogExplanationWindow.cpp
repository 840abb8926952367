#include "ui/ElogExplanationWindow.h"

#include "desktop/DesignLayout.h"

#include "elog/ElogTexts.h"
#include "elog/ElogWriter.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace T = ElogTexts;

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

QLabel* label(const QString& designCaption, QWidget* parent)
{
    auto* l = new QLabel(designCaption, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

} // namespace

ElogExplanationWindow::ElogExplanationWindow(const QString& programFolder, QWidget* parent)
    : QDialog(parent)
    , m_programFolder(programFolder)
{
    setWindowTitle(T::ExplanationCaption);
    setFont(designFont(kPGothic, 18));
    setFixedSize(7740 / kTwipsPerPixel, 5910 / kTwipsPerPixel);
    setModal(true);

    okButton = placeTwips(new QPushButton(T::Acknowledge, this), 5520, 5160, 1815, 495, designFont(kPGothic, 9));
    headingLabel = placeTwips(label(QStringLiteral("Label1"), this), 840, 360, 6015, 975, designFont(kGothic, 14.25));
    pathLabel = placeTwips(label(QStringLiteral("Label2"), this), 840, 1560, 6135, 495, designFont(kGothic, 15.75));
    explanationLabel = placeTwips(label(QStringLiteral("Label3"), this), 720, 2280, 6375, 2295, designFont(kGothic, 12));
    okButton->setFocus();

    connect(okButton, &QPushButton::clicked, this, [this] { acknowledge(); });
}

void ElogExplanationWindow::load()
{
    headingLabel->setText(T::Heading);
    // The name as the file was created: on a file system that tells letter
    // case apart, the copied path must open that very file.
    pathLabel->setText(QDir::toNativeSeparators(ElogFilePath(m_programFolder)));
    // A long path would be cut off by the label's fixed size: the user must
    // be able to read where the log is, so the path gets smaller, not cut.
    QFont font = pathLabel->font();
    const auto fits = [&] {
        const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, pathLabel->width(), 10000),
                                                           Qt::TextWordWrap | Qt::TextWrapAnywhere, pathLabel->text());
        return need.height() <= pathLabel->height();
    };
    while (!fits() && font.pointSizeF() > 8)
        font.setPointSizeF(font.pointSizeF() - 0.75);
    pathLabel->setFont(font);
    explanationLabel->setText(T::Explanation);
    platform().setClipboardText(pathLabel->text());
}

void ElogExplanationWindow::acknowledge()
{
    accept();
}
