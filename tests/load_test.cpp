// Work files far past the usual size, run from the main window with the real
// printer writing PDF files: 32,767 records, and 100,000 with lines of 10,000
// characters and 1,000 bands. Times are measured and printed, never checked;
// what is checked is that everything arrives, that memory does not grow with
// the pages, and that a stop ends the run at once.
//
// Under AddressSanitizer the runs are shorter (fewer pages) and the memory
// check is left out: the sanitizer's own bookkeeping is what it would measure.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "ui/MainWindowTexts.h"
#include "elog/ElogTexts.h"
#include "platform/Ansi.h"
#include "desktop/QtPrinter.h"
#include "support/FakePlatform.h"
#include "support/PdfPlatform.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#define AWARD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AWARD_ASAN 1
#endif
#endif
#ifndef AWARD_ASAN
#define AWARD_ASAN 0
#endif

namespace {

constexpr bool kSanitized = AWARD_ASAN;

struct WorkFileShape {
    int records;
    int bands;          // distinct bands, used in turn
    int longEvery;      // every n-th record is a line of about 10,000 characters; 0 = none
};

QByteArray field(const QByteArray& bytes)
{
    return '"' + bytes + '"';
}

// data/Work.Txt, the environment file and the menu program. Written as bytes,
// so that making 100,000 records costs little beside the run.
QString makeProgramFolder(const TempFolder& folder, const WorkFileShape& shape)
{
    const QString env = folder.writeLines(QStringLiteral("ZAROZUV.ENV"),
                                          {QStringLiteral("[ZAROZUV]"), QStringLiteral("#90,ＪＡ１ＸＹＺ"),
                                           QStringLiteral("#91,0"), QStringLiteral("#92,0")});
    folder.addMenuProgram();

    const QByteArray qth = toAnsi(QStringLiteral("東京都千代田区"));
    QByteArray longQth;
    const QByteArray piece = toAnsi(QStringLiteral("長野県長野市ﾅｶﾞﾉ 123-45 "));
    const int pieceChars = QStringLiteral("長野県長野市ﾅｶﾞﾉ 123-45 ").size();
    for (int chars = 0; chars + pieceChars <= 9900; chars += pieceChars)
        longQth += piece;

    QByteArray bytes;
    bytes.reserve(qsizetype(shape.records) * 110 + (shape.longEvery ? qsizetype(shape.records / shape.longEvery) * longQth.size() : 0));
    for (int i = 1; i <= shape.records; ++i) {
        const bool isLong = shape.longEvery && i % shape.longEvery == 0;
        const QByteArray n = QByteArray::number(i);
        bytes += field(n) + ",\"\",\"\"," + field("1001") + "," + field("PM95") + ","
               + field("B" + QByteArray::number((i - 1) % shape.bands)) + "," + field("CW") + ",\"Taro\",\"\",\"\",\"\","
               + field("20221211") + ",\"\",\"\",\"\"," + field(isLong ? longQth : qth) + ",\"\",\"\"," + field(n) + ","
               + field("JA" + QByteArray::number(i % 10) + "Q" + n) + "\r\n";
    }
    folder.write(QStringLiteral("data/Work.Txt"), bytes);
    return env;
}

int pdfCount(const TempFolder& folder)
{
    return int(QDir(folder.file(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
}

qint64 lineCount(const QByteArray& bytes)
{
    return bytes.count("\r\n");
}

// The process's peak resident memory, KiB.
qint64 peakMemoryKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

void choose(MainWindow& form, FormatCode format)
{
    ui(form).formatButtons[format]->setChecked(true);
    form.formatChosen(format);
}

// Rough figures for docs/robustness.md; never checked.
void report(const char* what, qint64 ms)
{
    std::cout << "[ figure   ] " << what << ": " << ms << " ms" << std::endl;
}

} // namespace

TEST(Load, ThirtyTwoThousandSevenHundredSixtySevenRecords)
{
    TempFolder folder;
    const QString env = makeProgramFolder(folder, {32767, 12, 0});
    PdfPlatform fake(folder.path());
    QElapsedTimer timer;

    timer.start();
    MainWindow form(folder.path(), {QStringLiteral("@") + env});
    ASSERT_TRUE(form.load());
    report("32,767 records: start-up", timer.restart());
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form.model().scan().bandCounts[0], 32767);
    EXPECT_EQ(form.model().scan().lastBandSlot, 12);
    EXPECT_EQ(ui(form).bandBox->count(), 13);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // List B, the sheet drawn: 205 pages, each a file. Under the sanitizer the
    // first ten pages, the rest of the file still read through.
    choose(form, FormatListB);
    EXPECT_EQ(ui(form).endPageEdit->text(), QStringLiteral("205"));
    const int pages = kSanitized ? 10 : 205;
    ui(form).endPageEdit->setText(QString::number(pages));
    timer.restart();
    form.startPrint();
    ASSERT_TRUE(fake.qt.flush());
    report(kSanitized ? "32,767 records: List B, 10 pages to PDF" : "32,767 records: List B, 205 pages to PDF",
           timer.restart());
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(pdfCount(folder), pages);
    EXPECT_EQ(fake.endProcessCalls, 1);

    // The electronic log of every record.
    choose(form, FormatElog);
    timer.restart();
    form.startPrint();
    report("32,767 records: electronic log", timer.elapsed());
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fake.modalShown, QStringList{ElogTexts::ExplanationCaption});
    const QByteArray log = folder.read(QStringLiteral("Log/JARL.txt"));
    EXPECT_EQ(lineCount(log), 3 + 32767);
    EXPECT_TRUE(log.endsWith("32767\t1001\tJA7Q32767\t11 Dec.'22\tB6\tCW\t\r\n")) << log.right(80).toStdString();
}

TEST(Load, HundredThousandRecordsLongLinesAndAThousandBands)
{
    TempFolder folder;
    const QString env = makeProgramFolder(folder, {100000, 1000, 50});
    PdfPlatform fake(folder.path());
    QElapsedTimer timer;

    timer.start();
    MainWindow form(folder.path(), {QStringLiteral("@") + env});
    ASSERT_TRUE(form.load());
    report("100,000 records: start-up", timer.restart());
    // Twenty bands listed, each with its 100 records; the other 980 under ALL.
    EXPECT_EQ(form.model().scan().bandCounts[0], 100000);
    EXPECT_EQ(form.model().scan().lastBandSlot, 20);
    EXPECT_EQ(ui(form).bandBox->count(), 21);
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(form.model().scan().bandCounts[k], 100) << k;
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("残りの 980 種類"))) << fake.messages[0].text.toStdString();
    fake.messages.clear();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // 40 stations with the address column: the long lines are printed. The
    // last two pages of 2,500, so every record is read on the way.
    choose(form, Format40);
    ui(form).Qth->setChecked(true);
    EXPECT_EQ(ui(form).endPageEdit->text(), QStringLiteral("2500"));
    ui(form).startPageEdit->setText(QStringLiteral("2499"));
    timer.restart();
    form.startPrint();
    ASSERT_TRUE(fake.qt.flush());
    report("100,000 records: 40 stations, pages 2499-2500 to PDF", timer.restart());
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(pdfCount(folder), 2);
    EXPECT_EQ(ui(form).pageCounter->text(), QStringLiteral("2500"));

    // One of the listed bands, List B: 100 records, one page.
    ui(form).bandBox->setCurrentIndex(ui(form).bandBox->findText(QStringLiteral("B7")));
    form.bandChosen();
    choose(form, FormatListB);
    EXPECT_EQ(ui(form).endPageEdit->text(), QStringLiteral("1"));
    ui(form).startPageEdit->setText(QStringLiteral("1"));
    form.startPrint();
    ASSERT_TRUE(fake.qt.flush());
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(pdfCount(folder), 3);

    // The electronic log of every record, with the address as remarks.
    ui(form).bandBox->setCurrentIndex(0);
    form.bandChosen();
    choose(form, FormatElog);
    ui(form).Qth->setChecked(true);
    timer.restart();
    form.startPrint();
    report("100,000 records: electronic log", timer.elapsed());
    EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
    const QByteArray log = folder.read(QStringLiteral("Log/JARL.txt"));
    EXPECT_EQ(lineCount(log), 3 + 100000);
    // A long line arrives whole.
    const qsizetype at = log.indexOf("\r\n50\t1001\t");
    ASSERT_GT(at, 0);
    const qsizetype end = log.indexOf("\r\n", at + 2);
    EXPECT_GT(end - at, 9900);
    EXPECT_TRUE(log.mid(at, end - at).endsWith(toAnsi(QStringLiteral("123-45 "))));
    EXPECT_EQ(fake.endProcessCalls, 3);
}

namespace {

// Pages 1 to lastPage of a folder made by makeProgramFolder, 40 stations with
// the address column, in a process of its own; its peak memory in KiB.
qint64 peakMemoryOfARun(const QString& programFolder, int lastPage, qint64* ms, QString* why)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("AWARD_LOAD_FOLDER"), programFolder);
    env.insert(QStringLiteral("AWARD_LOAD_LAST_PAGE"), QString::number(lastPage));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LoadChild.DISABLED_PrintPages"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    const bool ended = child.waitForFinished(-1);
    *ms = timer.elapsed();
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.indexOf("peak-kib ");
    if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || at < 0) {
        *why = QStringLiteral("%1, exit status %2, exit code %3, its output:\n%4")
                   .arg(child.errorString())
                   .arg(int(child.exitStatus()))
                   .arg(child.exitCode())
                   .arg(QString::fromLocal8Bit(out.right(2000)));
        return -1;
    }
    return out.mid(at + 9).split('\n').first().trimmed().toLongLong();
}

} // namespace

// Run by PeakMemoryDoesNotGrowWithThePages in a process of its own.
TEST(LoadChild, DISABLED_PrintPages)
{
    const QString folder = qEnvironmentVariable("AWARD_LOAD_FOLDER");
    ASSERT_FALSE(folder.isEmpty());
    PdfPlatform fake(folder);
    MainWindow form(folder, {QStringLiteral("@") + QDir(folder).filePath(QStringLiteral("ZAROZUV.ENV"))});
    ASSERT_TRUE(form.load());
    fake.messages.clear();
    choose(form, Format40);
    ui(form).Qth->setChecked(true);
    ui(form).endPageEdit->setText(qEnvironmentVariable("AWARD_LOAD_LAST_PAGE"));
    form.startPrint();
    ASSERT_TRUE(fake.qt.flush());
    ASSERT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
    std::cout << "peak-kib " << peakMemoryKib() << std::endl;
}

TEST(Load, PeakMemoryDoesNotGrowWithThePages)
{
    if (kSanitized)
        GTEST_SKIP() << "the sanitizer's own memory would be measured";
    TempFolder folder;
    makeProgramFolder(folder, {100000, 1000, 50});
    struct Run {
        int pages;
        qint64 peakKib = 0;
        qint64 ms = 0;
    } runs[] = {{2}, {500}};
    for (Run& run : runs) {
        QDir(folder.file(QStringLiteral("PDF"))).removeRecursively();
        QString why;
        run.peakKib = peakMemoryOfARun(folder.path(), run.pages, &run.ms, &why);
        ASSERT_GT(run.peakKib, 0) << run.pages << " pages: the run failed: " << why.toStdString();
        EXPECT_EQ(pdfCount(folder), run.pages);
        std::cout << "[ figure   ] 100,000 records, 40 stations, " << run.pages << " pages: peak memory "
                  << run.peakKib / 1024 << " MiB, " << run.ms << " ms" << std::endl;
    }
    // Pages are written while the run goes on and only a few wait at any time;
    // 250 times the pages may cost a little more, never a share of each page.
    EXPECT_LT(runs[1].peakKib, runs[0].peakKib + 16 * 1024);
}

// The stop button in the middle of a long run: the click is taken at the next
// look at the window, and no record is printed after it. How long that takes
// is printed, not checked.
TEST(Load, StopDuringALongRunEndsItAtOnce)
{
    TempFolder folder;
    const QString env = makeProgramFolder(folder, {100000, 1000, 50});
    PdfPlatform fake(folder.path());
    MainWindow form(folder.path(), {QStringLiteral("@") + env});
    ASSERT_TRUE(form.load());
    fake.messages.clear();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    choose(form, Format40);
    ui(form).Qth->setChecked(true);

    // The longest stretch without a look at the window, and the pages started.
    QElapsedTimer sinceLook;
    qint64 longestWithoutLook = 0;
    fake.onDoEvents = [&] {
        if (sinceLook.isValid())
            longestWithoutLook = std::max(longestWithoutLook, sinceLook.elapsed());
        sinceLook.restart();
    };
    QElapsedTimer run;
    qint64 clickTaken = -1;
    QString pageAtClick;
    fake.onMessage = [&](const FakePlatform::Message& m) {
        if (m.text == MainWindowTexts::StoppedOddly) {
            clickTaken = run.elapsed();
            pageAtClick = ui(form).pageCounter->text();
        }
    };
    const qint64 stopAfterMs = kSanitized ? 3000 : 1500;
    QTimer::singleShot(stopAfterMs, Qt::PreciseTimer, &form, [&] { ui(form).stopButton->click(); });
    run.start();
    form.startPrint();
    const qint64 returned = run.elapsed();
    ASSERT_TRUE(fake.qt.flush());
    const qint64 flushed = run.elapsed();

    ASSERT_GE(clickTaken, 0) << "the run ended before the stop";
    EXPECT_EQ(fake.messageTexts(), QStringList{MainWindowTexts::StoppedOddly});
    EXPECT_TRUE(form.stopRequested());
    EXPECT_EQ(fake.endProcessCalls, 1);
    // Nothing after the page the stop came in; that page is ended as it is.
    EXPECT_EQ(ui(form).pageCounter->text(), pageAtClick);
    EXPECT_EQ(pdfCount(folder), pageAtClick.toInt());
    // The window was looked at at least once a page.
    EXPECT_GE(fake.doEventsCalls, pageAtClick.toInt());

    std::cout << "[ figure   ] stop in a run of 40 stations with 10,000-character lines: taken "
              << clickTaken - stopAfterMs << " ms after it was due, run returned " << returned - clickTaken
              << " ms later, pages already ended written " << flushed - returned
              << " ms later; longest stretch without a look at the window " << longestWithoutLook
              << " ms; stopped on page " << pageAtClick.toStdString() << std::endl;
}
