// The main window started on its own: no family, a logger's log, the award
// choice, printing, the electronic log, the settings, and leaving quietly.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/MainWindowTexts.h"
#include "ui/StandaloneSession.h"
#include "records/UserSettings.h"
#include "ui/PositionCorrectionDialog.h"
#include "ui/ElogExplanationWindow.h"
#include "platform/Ansi.h"
#include "support/FakePlatform.h"
#include "support/StandaloneWindow.h"
#include "support/TempFolder.h"
#include "support/Tool.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStatusBar>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kSample = QStringLiteral(AWARD_SOURCE_DIR "/tools/demo/sample.adi");
using Mark = RecordingPrinter::Mark;

class StandaloneWindowTest : public StandaloneWindowFixture {
protected:
    // The band box captions, in box order.
    QStringList bands() const
    {
        QStringList out;
        for (int i = 0; i < ui(*form).bandBox->count(); ++i)
            out << ui(*form).bandBox->itemText(i);
        return out;
    }


    // Takes texts drawn at x between 30 and 50, below y 44, that start with J. W-prefixed calls
    // are not collected.
    QStringList printedCallsigns() const
    {
        QStringList calls;
        for (const Mark& m : fake.recorder.texts())
            if (m.x > 30 && m.x < 50 && m.y > 44 && m.text.trimmed().startsWith(QLatin1Char('J')))
                calls << m.text.trimmed();
        return calls;
    }
};

} // namespace

TEST_F(StandaloneWindowTest, StartsEmptyWithoutTheFamilysFilesAndSaysHowToOpenALog)
{
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('\n')).toStdString();
    // Without a log the band box shows NON, its frame is disabled, and the end page is 0.
    EXPECT_EQ(ui(*form).bandBox->currentText(), QStringLiteral("NON"));
    EXPECT_FALSE(ui(*form).bandFrame->isEnabled());
    EXPECT_EQ(ui(*form).endPageEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(form->statusBar()->currentMessage(), MainWindowTexts::OpenALog);
    // The File menu comes before Option, with the award choice under the options.
    const QList<QAction*> menus = form->menuBar()->actions();
    // Exactly two menus: File first, then Option.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->menu(), session->fileMenu);
    EXPECT_EQ(menus[1]->menu(), ui(*form).optionMenu);
    EXPECT_EQ(session->fileMenu->title(), QStringLiteral("ファイル"));
    EXPECT_EQ(session->openAction->text(), QStringLiteral("開く..."));
    EXPECT_EQ(session->quitAction->text(), QStringLiteral("終了"));
    EXPECT_EQ(session->openAction->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(session->awardFrame->title(), QStringLiteral("交信の選択"));
    EXPECT_EQ(session->awardBox->itemText(0), QStringLiteral("全交信"));
    EXPECT_EQ(session->unconfirmedBox->text(), QStringLiteral("QSL未着も含める"));

    // Choosing an award with no log leaves the hint; printing says there is
    // nothing to print, before asking anything, and prints nothing.
    session->chooseAward(Award::Jcc, false);
    EXPECT_EQ(form->statusBar()->currentMessage(), MainWindowTexts::OpenALog);
    form->startPrint();
    // Exactly the NoLogOpen message, with no question asked, no document begun and no process end.
    EXPECT_EQ(fake.messageTexts(), QStringList{MainWindowTexts::NoLogOpen});
    EXPECT_TRUE(fake.questions.isEmpty());
    EXPECT_EQ(fake.recorder.documentsBegun, 0);
    EXPECT_EQ(fake.endProcessCalls, 0);
}

TEST_F(StandaloneWindowTest, OpeningALogFillsTheBandBoxAndCaption)
{
    // The queued answer is returned by the open-file dialog.
    fake.answers << kSample;
    session->openAction->trigger();
    EXPECT_EQ(form->model().logPath(), kSample);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("sample.adi - ")));
    EXPECT_EQ(bands().first(), QStringLiteral("ALL"));
    EXPECT_TRUE(bands().contains(QStringLiteral("7")));
    EXPECT_TRUE(bands().contains(QStringLiteral("430")));
    EXPECT_EQ(ui(*form).endPageEdit->text(), QStringLiteral("1")); // 40 contacts, 40 a page
    EXPECT_EQ(form->pageCount(), 1);
    // The one odd thing in the sample: a JCC number that lost its zero.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("0602")));
    // The opened log becomes the first recent log.
    EXPECT_EQ(UserSettings::recentLogs().value(0), kSample);
}

TEST_F(StandaloneWindowTest, ADroppedLogIsOpenedAndABrokenOneIsReported)
{
    EXPECT_TRUE(form->acceptDrops());
    // droppedLog turns the mime data into a path, and logDropped opens it. The ASSERT returns only
    // from the lambda.
    auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QString log = form->droppedLog(data);
        ASSERT_EQ(log, path);
        form->logDropped(log);
    };
    QMimeData text;
    text.setText(QStringLiteral("JA1ABC"));
    // Plain text yields no path.
    EXPECT_TRUE(form->droppedLog(text).isEmpty());

    drop(kSample);
    EXPECT_EQ(form->model().logPath(), kSample);
    EXPECT_EQ(form->model().scan().bandCounts[0], 40);

    fake.messages.clear();
    // Of the three records only the first has a date and band, and the last claims a length of
    // 99999, far past the end of the data. One contact is counted and one message is shown.
    drop(dir.write(QStringLiteral("broken.adi"), "<CALL:6>JA1ABC<QSO_DATE:8>20230101<BAND:3>40m<EOR><CALL:6>JA1ABD<EOR><CALL:99999>JA"));
    EXPECT_EQ(form->model().scan().bandCounts[0], 1);
    ASSERT_EQ(fake.messages.size(), 1u) << "what was odd, in one message";
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("broken.adi")));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("broken.adi - ")));
}

TEST_F(StandaloneWindowTest, TheAwardAndThenABandSetTheBandBoxAndThePages)
{
    ASSERT_TRUE(session->openLog(kSample));
    EXPECT_EQ(form->model().scan().bandCounts[0], 40);

    // Entry 1 is JCC. It lists fewer than the sample's 40 contacts.
    session->awardBox->setCurrentIndex(1); // JCC
    emit session->awardBox->activated(1);
    const int jcc = form->model().scan().bandCounts[0];
    EXPECT_GT(jcc, 0);
    EXPECT_LT(jcc, 40);
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(QStringLiteral("JCC")));

    session->unconfirmedBox->click();
    const int jccAll = form->model().scan().bandCounts[0];
    // Including unconfirmed contacts raises the count.
    EXPECT_GT(jccAll, jcc);

    chooseBand(QStringLiteral("7"));
    // bandCounts is indexed like the band box, with entry 0 being ALL.
    const int on7 = form->model().scan().bandCounts[ui(*form).bandBox->currentIndex()];
    EXPECT_EQ(ui(*form).endPageEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(on7, form->model().list().listedCount(QStringLiteral("7")));

    // The band stays chosen when the award changes while it still has contacts.
    session->unconfirmedBox->click();
    EXPECT_EQ(ui(*form).bandBox->currentText(), QStringLiteral("7"));

    // Printing lists the JCC contacts of 7 MHz, one a city, in the League's order.
    form->startPrint();
    const QStringList calls = printedCallsigns();
    EXPECT_EQ(calls.size(), form->model().list().listedCount(QStringLiteral("7")));
    QStringList numbers;
    // Texts left of x 30, between y 44 and 250, in size 10 are taken as the reference numbers.
    // They must already be in sorted order.
    for (const Mark& m : fake.recorder.texts())
        if (m.x < 30 && m.y > 44 && m.y < 250 && m.size == 10)
            numbers << m.text.trimmed();
    QStringList sorted = numbers;
    sorted.sort();
    EXPECT_EQ(numbers, sorted);
    // Printing alone does not end the process.
    EXPECT_EQ(fake.endProcessCalls, 0);
    EXPECT_TRUE(ui(*form).startButton->isEnabled()) << "ready for the next list";
    EXPECT_TRUE(session->awardFrame->isEnabled());
}

TEST_F(StandaloneWindowTest, TheCallsignIsAskedOnceAndSavedWhenNeitherSettingsNorLogHaveOne)
{
    // A log without STATION_CALLSIGN, with no callsign in the settings either.
    const QString log = dir.write(QStringLiteral("nocall.adi"), "<CALL:6>JA1ABC<QSO_DATE:8>20230101<BAND:3>40m<MODE:2>CW<EOR>");
    ASSERT_TRUE(session->openLog(log));
    // The answer to the callsign question.
    fake.answers << QStringLiteral("JA1XYZ");
    form->startPrint();
    ASSERT_EQ(fake.questions.size(), 1);
    EXPECT_EQ(fake.questions[0], MainWindowTexts::AskCallsign);
    const auto header = std::find_if(fake.recorder.marks.begin(), fake.recorder.marks.end(),
                                     [](const Mark& m) { return m.text == QStringLiteral("JA1XYZ"); });
    EXPECT_NE(header, fake.recorder.marks.end());
    // The callsign is saved as the first line of the user's award.env, as #90 with a CRLF ending.
    EXPECT_TRUE(dir.read(QStringLiteral("config/award-log-print/award.env")).startsWith("#90,JA1XYZ\r\n"));

    form->startPrint();
    EXPECT_EQ(fake.questions.size(), 1) << "asked once";

    // A log that names its station is not asked about, and the saved one wins.
    fake.recorder.reset();
    ASSERT_TRUE(session->openLog(kSample));
    form->startPrint();
    EXPECT_EQ(fake.questions.size(), 1);
}

TEST_F(StandaloneWindowTest, ElectronicLogGoesToTheDataFolderAndTheWindowShowsItsPath)
{
    ASSERT_TRUE(session->openLog(kSample));
    QString shown;
    // Records the path label of the electronic-log explanation window when it is shown modally.
    fake.onModal = [&](QDialog& d) {
        if (auto* explanation = qobject_cast<ElogExplanationWindow*>(&d))
            shown = explanation->pathLabel->text();
    };
    ui(*form).formatButtons[FormatElog]->setChecked(true);
    form->formatChosen(FormatElog);
    form->startPrint();
    // JARL.txt under the data folder, in native separators. It must exist, be shown in the window
    // and be on the clipboard.
    const QString expected = QDir::toNativeSeparators(dir.file(QStringLiteral("data/award-log-print/Log/JARL.txt")));
    EXPECT_TRUE(QFileInfo::exists(expected));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(fake.clipboard, expected);
    EXPECT_EQ(fake.endProcessCalls, 0);
    // The file is written in ANSI encoding, so it is decoded with fromAnsi before searching for
    // the callsign.
    EXPECT_TRUE(fromAnsi(dir.read(QStringLiteral("data/award-log-print/Log/JARL.txt"))).contains(QStringLiteral("JA1XYZ")));
}

TEST_F(StandaloneWindowTest, PositionDialogAndTestPrintsWorkOnTheUsersOwnSettingsFile)
{
    // Before anything is saved the test prints use no correction.
    form->printPositionTest();
    form->printRuledLineTest();
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('\n')).toStdString();
    // Both test prints complete without a settings file.
    EXPECT_EQ(fake.recorder.documentsEnded, 2);

    form->openPositionDialog();
    ASSERT_NE(form->positionDialog(), nullptr);
    // Each step is 0.1: two steps down save #91,0.2 and one step right saves #92,0.1, each written
    // with CRLF.
    form->positionDialog()->stepDown();
    form->positionDialog()->stepDown();
    form->positionDialog()->stepRight();
    form->positionDialog()->save();
    const QByteArray saved = dir.read(QStringLiteral("config/award-log-print/award.env"));
    EXPECT_TRUE(saved.contains("#91,0.2\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("#92,0.1\r\n")) << saved.toStdString();

    // The next print lands where the saved correction puts it.
    fake.recorder.reset();
    ASSERT_TRUE(session->openLog(kSample));
    form->startPrint();
    const auto footer = std::find_if(fake.recorder.marks.begin(), fake.recorder.marks.end(),
                                     [](const Mark& m) { return m.text == QStringLiteral("Printed by VIZER"); });
    ASSERT_NE(footer, fake.recorder.marks.end());
    // The footer sits at 260 plus the 0.2 vertical correction, so 260.2 within 1e-4.
    EXPECT_NEAR(footer->y, 260 + 0.2, 1e-4);
}

TEST_F(StandaloneWindowTest, LeavingEndsQuietlyWithoutAMenuProgram)
{
    // A menu program exists in the program folder, yet stopping must not start it.
    dir.write(QStringLiteral("program/zarozuv.exe"), "#!/bin/sh\n");
    ASSERT_TRUE(session->openLog(kSample));
    fake.messages.clear();
    ui(*form).stopButton->click(); // 中止
    EXPECT_EQ(fake.endProcessCalls, 1);
    EXPECT_TRUE(fake.started.empty());
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(StandaloneWindowTest, TheSavedPdfIsNamedAndTitledAfterTheLogOpenNow)
{
    // Each log names its own station; nothing is saved in the user's settings.
    auto logOf = [this](const char* station) {
        // Each log sets STATION_CALLSIGN to the given station and holds one contact.
        return dir.write(QStringLiteral("%1.adi").arg(QLatin1String(station)),
                         QByteArray("<STATION_CALLSIGN:6>") + station + " <EOH>\n"
                         "<CALL:6>JA7NOP <QSO_DATE:8>20220101 <TIME_ON:4>0102 <BAND:3>40m <MODE:2>CW <EOR>\n");
    };
    // Queues the target path, calls savePdf and returns the single suggested file name.
    auto saveAs = [this](const QString& path) {
        fake.suggestions.clear();
        fake.answers << path;
        form->savePdf();
        EXPECT_EQ(fake.suggestions.size(), 1);
        return fake.suggestions.value(0);
    };
    // pdfinfo takes the file alone, while pdftotext gets "-" so it writes the text to standard
    // output.
    auto info = [](const QString& pdf, const char* program) {
        return tool(QLatin1String(program), QLatin1String(program) == QLatin1String("pdfinfo") ? QStringList{pdf} : QStringList{pdf, QStringLiteral("-")});
    };

    ASSERT_TRUE(session->openLog(logOf("JA1AAA")));
    const QString first = dir.file(QStringLiteral("first.pdf"));
    // The suggested name is the station followed by the format caption.
    EXPECT_TRUE(saveAs(first).endsWith(QStringLiteral("/JA1AAA-リストA40局.pdf")));

    ASSERT_TRUE(session->openLog(logOf("JA2BBB")));
    const QString second = dir.file(QStringLiteral("second.pdf"));
    EXPECT_TRUE(saveAs(second).endsWith(QStringLiteral("/JA2BBB-リストA40局.pdf")));
    // The PDF's metadata title is the station and the caption separated by a space.
    EXPECT_TRUE(info(second, "pdfinfo").contains(QRegularExpression(QStringLiteral("Title:\\s+JA2BBB リストA40局\\n"))));
    EXPECT_TRUE(info(second, "pdftotext").contains(QStringLiteral("JA2BBB")));
    // The second PDF's text holds no trace of the first log's station.
    EXPECT_FALSE(info(second, "pdftotext").contains(QStringLiteral("JA1AAA")));
}
