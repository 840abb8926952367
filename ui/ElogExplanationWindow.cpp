#include "windows/Form3.h"

#include "desktop/DesignLayout.h"

#include "elog/ElogTexts.h"
#include "elog/Module2.h"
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

Form3::Form3(const QString& programFolder, QWidget* parent)
    : QDialog(parent)
    , m_programFolder(programFolder)
{
    setWindowTitle(T::Form3Caption);
    setFont(designFont(kPGothic, 18));
    setFixedSize(7740 / kTwipsPerPixel, 5910 / kTwipsPerPixel);
    setModal(true);

    Command1 = placeTwips(new QPushButton(T::Command1, this), 5520, 5160, 1815, 495, designFont(kPGothic, 9));
    Label1 = placeTwips(label(QStringLiteral("Label1"), this), 840, 360, 6015, 975, designFont(kGothic, 14.25));
    Label2 = placeTwips(label(QStringLiteral("Label2"), this), 840, 1560, 6135, 495, designFont(kGothic, 15.75));
    Label3 = placeTwips(label(QStringLiteral("Label3"), this), 720, 2280, 6375, 2295, designFont(kGothic, 12));
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form3::Form_Load()
{
    Label1->setText(T::Label1);
    // The name as the file was created: on a file system that tells letter
    // case apart, the copied path must open that very file.
    Label2->setText(QDir::toNativeSeparators(ElogFilePath(m_programFolder)));
    // A long path would be cut off by the label's fixed size: the user must
    // be able to read where the log is, so the path gets smaller, not cut.
    QFont font = Label2->font();
    const auto fits = [&] {
        const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, Label2->width(), 10000),
                                                           Qt::TextWordWrap | Qt::TextWrapAnywhere, Label2->text());
        return need.height() <= Label2->height();
    };
    while (!fits() && font.pointSizeF() > 8)
        font.setPointSizeF(font.pointSizeF() - 0.75);
    Label2->setFont(font);
    Label3->setText(T::Label3);
    platform().setClipboardText(Label2->text());
}

void Form3::Command1_Click()
{
    accept();
}
