// The electronic log as the main window drives it, and its explanation window.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "elog/ElogTexts.h"
#include "ui/ElogExplanationWindow.h"
#include "support/FakePlatform.h"
#include "support/QtGtest.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

namespace T = ElogTexts;

// Relative path of the log, as the window's writer makes it.
const QString kLog = QStringLiteral("Log/JARL.txt");

// Plays the user at a window shown with exec(): closes it with its button,
// or with its close box.
class ModalCloser {
public:
    // exec() blocks the test, but its event loop still runs this timer every 5 ms. It acts only
    // when the active modal widget is an ElogExplanationWindow, counting each close.
    explicit ModalCloser(bool closeBox)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, closeBox] {
            auto* form = qobject_cast<ElogExplanationWindow*>(QApplication::activeModalWidget());
            if (!form)
                return;
            ++closed;
            // close() leaves the result Rejected, while the button gives Accepted, as the test
            // below expects.
            if (closeBox)
                form->close();
            else
                form->okButton->click();
        });
        m_timer.start();
    }
    int closed = 0;

private:
    QTimer m_timer;
};

// Band, mode and date are fixed, so each expected line differs only in callsign, JCC and QTH.
Record recordOf(const QString& callsign, const QString& qth, const QString& jcc = QString())
{
    Record r;
    r[WorkField::Callsign] = callsign;
    r[WorkField::Qth] = qth;
    r[WorkField::Jcc] = jcc;
    r[WorkField::Band] = QStringLiteral("7");
    r[WorkField::Mode] = QStringLiteral("CW");
    r[WorkField::Date] = QStringLiteral("20221211");
    return r;
}

QByteArray logOf(const TempFolder& folder)
{
    return QFileInfo(folder.file(kLog)).isFile() ? folder.read(kLog) : QByteArray();
}

} // namespace

TEST(ElogRun, WritesTheRecordsThenExplainsWithThePathOnTheClipboard)
{
    FakePlatform fake;
    TempFolder folder;
    // The own callsign in the settings is full width; the log header must show it narrowed as
    // JA1XYZ.
    const QString env = folder.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,ＪＡ１ＸＹＺ")});
    MainWindow form(folder.path(), {QLatin1Char('x') + env});
    form.model().readStartupSettings();
    ui(form).Qth->setChecked(true);
    // The grey state is not a checked item.
    ui(form).Jcc->setTristate(true);
    ui(form).Jcc->setCheckState(Qt::PartiallyChecked);

    // With Qth checked and Jcc only grey, the remarks column takes the QTH.
    ASSERT_TRUE(form.ElogWriteRecord(recordOf("JA1ABC", "Tokyo", "100101")));
    ASSERT_TRUE(form.ElogWriteRecord(recordOf("JA1ABCDEFG", "Osaka", "2501")));

    const QString path = QDir::toNativeSeparators(folder.file(kLog));
    QByteArray fileWhenShown;
    // Runs while the window is shown: the file must be complete by then, and the clipboard and
    // label must hold the native path.
    fake.onModal = [&](QDialog& d) {
        auto& f = dynamic_cast<ElogExplanationWindow&>(d);
        fileWhenShown = logOf(folder);
        EXPECT_EQ(fake.clipboard, path);
        EXPECT_EQ(f.pathLabel->text(), path);
    };
    form.ElogFinish();

    EXPECT_EQ(fake.modalShown, QStringList{T::ExplanationCaption});
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join('\n').toStdString();
    // The first line is code page 932 bytes. JA1ABCDEFG is longer than 8 characters and is neither
    // padded nor cut.
    EXPECT_EQ(fileWhenShown,
              QByteArray("\t\x82\x70\x82\x72\x82\x6b\x83\x4a\x81\x5b\x83\x68\x82\xcc\x83\x8a\x83\x58\x83\x67"
                         "(List of QSL cards)\t\t\t\t\r\n"
                         "\t\xba\xb0\xd9\xbb\xb2\xdd(Callsign)\tJA1XYZ\t\t\t\t\r\n"
                         "\tJcc/Jcg\tCallsign\tDate      \tBand\tMode\tRemarks\t\r\n"
                         "1\t100101\tJA1ABC  \t11 Dec.'22\t7\tCW\tTokyo\r\n"
                         "2\t2501\tJA1ABCDEFG\t11 Dec.'22\t7\tCW\tOsaka\r\n"));
    EXPECT_EQ(fake.clipboard, path);
    EXPECT_FALSE(form.elogWriting());
}

TEST(ElogExplanationWindow, IsModalAndClosesWithItsButtonOrItsCloseBox)
{
    FakePlatform fake;
    TempFolder folder;
    // A new window for each way of closing; each must close exactly once.
    for (bool closeBox : {false, true}) {
        ElogExplanationWindow form(folder.path());
        form.load();
        ModalCloser user(closeBox);
        form.exec();
        EXPECT_EQ(user.closed, 1);
        EXPECT_TRUE(form.isModal());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), closeBox ? QDialog::Rejected : QDialog::Accepted);
    }
}

TEST(ElogRun, NoSelectedRecordLeavesTheOldLogAndSaysSo)
{
    FakePlatform fake;
    TempFolder folder;
    folder.write(kLog, "old\r\n");
    MainWindow form(folder.path(), {QStringLiteral("xenv.txt")});
    // Finishing with no record shows the NothingWritten message instead of the explanation.
    form.ElogFinish();
    EXPECT_TRUE(fake.modalShown.isEmpty());
    EXPECT_EQ(fake.messageTexts(), QStringList{T::NothingWritten});
    EXPECT_EQ(logOf(folder), "old\r\n");
    EXPECT_TRUE(fake.clipboard.isEmpty());
}

TEST(ElogRun, AFailureIsToldAndNeverFollowedByTheExplanation)
{
    FakePlatform fake;
    TempFolder folder;
    folder.write(QStringLiteral("Log"), "a file, not a folder");
    MainWindow form(folder.path(), {QStringLiteral("xenv.txt")});
    EXPECT_FALSE(form.ElogWriteRecord(recordOf("JA1ABC", QString())));
    form.ElogFinish();
    EXPECT_TRUE(fake.modalShown.isEmpty());
    ASSERT_EQ(fake.messages.size(), 1u);
    // The message carries the native path of the blocking file.
    EXPECT_EQ(fake.messages[0].text, T::LogFolderIsFile.arg(QDir::toNativeSeparators(folder.file("Log"))));
    EXPECT_EQ(folder.read(QStringLiteral("Log")), "a file, not a folder");
}

// The run stops at a failure and the window stays: once the user has
// cleared the way, the next run writes a whole new log.
TEST(ElogRun, ARunAfterAFailureStartsANewLog)
{
    FakePlatform fake;
    TempFolder folder;
    folder.write(QStringLiteral("Log"), "a file, not a folder");
    MainWindow form(folder.path(), {QStringLiteral("xenv.txt")});
    EXPECT_FALSE(form.ElogWriteRecord(recordOf("JA1ABC", QString())));
    EXPECT_EQ(fake.messages.size(), 1u);

    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("Log"))));
    EXPECT_TRUE(form.ElogWriteRecord(recordOf("JA1ABC", QString())));
    EXPECT_TRUE(form.ElogWriteRecord(recordOf("JA1DEF", QString())));
    form.ElogFinish();
    EXPECT_EQ(fake.modalShown.size(), 1);
    // Still one message: the successful run after the failure adds none of its own.
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(logOf(folder).endsWith("\r\n1\t\tJA1ABC  \t11 Dec.'22\t7\tCW\t\r\n"
                                       "2\t\tJA1DEF  \t11 Dec.'22\t7\tCW\t\r\n"));
}

TEST(ElogRun, CharactersTheCodePageLacksAreToldBeforeTheExplanation)
{
    FakePlatform fake;
    TempFolder folder;
    MainWindow form(folder.path(), {QStringLiteral("xenv.txt")});
    ui(form).Qth->setChecked(true);
    form.ElogWriteRecord(recordOf("JA1ABC", "Tokyo"));
    form.ElogWriteRecord(recordOf("HL1ABC", QStringLiteral("서울")));
    int messagesWhenShown = -1;
    fake.onModal = [&](QDialog&) { messagesWhenShown = int(fake.messages.size()); };
    form.ElogFinish();
    // The count of unmappable lines is told while no window is up yet, so it comes before the
    // explanation.
    EXPECT_EQ(messagesWhenShown, 1);
    EXPECT_EQ(fake.messageTexts(), QStringList{T::Unmappable.arg(1).arg(T::UnmappableRecord.arg(2))});
}

TEST(ElogExplanationWindow, ShowsTheDesignedTextsAndFonts)
{
    FakePlatform fake;
    // A path short enough for the designed size (a long one is made smaller).
    const QString folder = QStringLiteral("/VIZER");
    ElogExplanationWindow form(folder);
    // The texts are set by load, not by the constructor.
    EXPECT_EQ(form.headingLabel->text(), "Label1");
    form.load();

    EXPECT_EQ(form.windowTitle(), "電子ログの説明");
    EXPECT_EQ(form.headingLabel->text(),
              "ログファイル作成で、紙ログでなく電子ログが選択されました。\n電子ログは下記の場所に作成されています");
    const QString path = QDir::toNativeSeparators(folder + QStringLiteral("/Log/JARL.txt"));
    EXPECT_EQ(form.pathLabel->text(), path);
    EXPECT_EQ(fake.clipboard, path);
    EXPECT_EQ(form.explanationLabel->text(),
              "ファイル名は、JARL.TXT です"
              "ファイルの形式は､テキストファイルですが､そのまま印刷もできるよう"
              "コールサインは後ろの方に 半角の空白が付加されて、コールサインが ９文字以上になるように調整されていますのでご注意ください。"
              "尚、ファイルの各項目間は tab 区切りで出力されているので、 Excel（互換ソフトを含みます）で読み込む場合は tab 区切りで読込を行い、各列の属性は文字形式で読み込むことをお勧めします。");
    EXPECT_TRUE(form.explanationLabel->wordWrap());
    EXPECT_EQ(form.okButton->text(), "了解");

    struct Control {
        QWidget* widget;
        QRect twips;
        const char* family;
        double points;
    } controls[] = {
        {form.headingLabel, {840, 360, 6015, 975}, "ＭＳ ゴシック", 14.25},
        {form.pathLabel, {840, 1560, 6135, 495}, "ＭＳ ゴシック", 15.75},
        {form.explanationLabel, {720, 2280, 6375, 2295}, "ＭＳ ゴシック", 12},
        {form.okButton, {5520, 5160, 1815, 495}, "ＭＳ Ｐゴシック", 9},
    };
    for (const Control& c : controls) {
        // The designed sizes are in twips, 15 to a pixel, divided with integer division. For
        // example, the heading's {840, 360, 6015, 975} becomes {56, 24, 401, 65}.
        const QRect px(c.twips.x() / 15, c.twips.y() / 15, c.twips.width() / 15, c.twips.height() / 15);
        EXPECT_EQ(c.widget->geometry(), px) << c.family;
        EXPECT_EQ(c.widget->font().family(), QString::fromUtf8(c.family));
        EXPECT_DOUBLE_EQ(c.widget->font().pointSizeF(), c.points);
    }
    EXPECT_EQ(form.font().family(), "ＭＳ Ｐゴシック");
    EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 18);
    // 7740 by 5910 twips gives 516 by 394 pixels.
    EXPECT_EQ(form.size(), QSize(7740 / 15, 5910 / 15));
}

TEST(ElogExplanationWindow, ALongPathIsMadeSmallerNotCutOff)
{
    FakePlatform fake;
    // The path is too long for 15.75 points at the label's width, so the font must shrink until
    // the wrapped text fits the label's height.
    const QString folder = QStringLiteral("/home/operator-with-a-long-name/.local/share/award-log-print");
    ElogExplanationWindow form(folder);
    form.load();
    const QString path = QDir::toNativeSeparators(folder + QStringLiteral("/Log/JARL.txt"));
    EXPECT_EQ(form.pathLabel->text(), path);
    EXPECT_EQ(fake.clipboard, path);
    EXPECT_LT(form.pathLabel->font().pointSizeF(), 15.75);
    // Wrapping anywhere measures how tall the path needs to be at the label's width, since a path
    // has few spaces to break at.
    const QRect need = QFontMetrics(form.pathLabel->font())
                           .boundingRect(QRect(0, 0, form.pathLabel->width(), 10000), Qt::TextWordWrap | Qt::TextWrapAnywhere, path);
    EXPECT_LE(need.height(), form.pathLabel->height());
}
