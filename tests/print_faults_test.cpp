// A print run from the main window whose output cannot be written: the real
// printer writing PDF files into a folder that refuses them.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "platform/PdfDocumentPrinter.h"
#include "desktop/QtPrinter.h"
#include "print/PrintTexts.h"
#include "support/FakePlatform.h"
#include "support/PdfPlatform.h"
#include "support/SystemMessage.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>
#include <optional>

#include <cerrno>
#include <csignal>
#include <cstring>
#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

#if !defined(Q_OS_WIN)

constexpr bool kFileSizeLimit = true;

// A folder even root cannot write into, while it lives.
struct ImmutableFolder {
    explicit ImmutableFolder(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY))
    {
        int flags = 0;
        set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0
           && (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~ImmutableFolder()
    {
        int flags = 0;
        if (set && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
    bool set = false;
};

// Every file larger than this fails to be written, as on a full disk.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        tight.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

// A disk of one 4 KiB block mounted over a folder while it lives (root only).
struct SmallDisk {
    explicit SmallDisk(const QString& path)
        : where(QFile::encodeName(path))
    {
        mounted = ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=4k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount(where.constData());
    }
    QByteArray where;
    bool mounted = false;
};

#else

// The faults below are made with Linux's means (immutable files, the
// file-size limit, a mounted disk); on Windows those cases are not run.
constexpr bool kFileSizeLimit = false;

struct ImmutableFolder {
    explicit ImmutableFolder(const QString&) {}
    bool set = false;
};
struct FileSizeLimit {
    explicit FileSizeLimit(long) {}
};
struct SmallDisk {
    explicit SmallDisk(const QString&) {}
    bool mounted = false;
};

#endif

bool completePdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

// Each case ends in one message that says why; the window stays for another
// try; every PDF file left is whole.
TEST(PrintFaults, PdfOutputThatCannotBeWrittenIsReportedAndLeavesOnlyWholeFiles)
{
    struct Case {
        const char* name;
        std::function<void(TempFolder&, QtPrinter&)> block;
        const char* reason; // in the message
    } cases[] = {
        {"the PDF folder's name taken by a file",
         [](TempFolder& f, QtPrinter&) { f.write(QStringLiteral("PDF"), "x"); }, "PDF"},
        {"a read-only PDF folder",
         [](TempFolder& f, QtPrinter&) { QDir(f.path()).mkdir(QStringLiteral("PDF")); }, "PDF ファイルを作れません"},
        {"a full disk", [](TempFolder&, QtPrinter&) {}, "PDF ファイルを書けませんでした"},
        {"a print-to-file printer whose folder is gone",
         [](TempFolder& f, QtPrinter& p) {
             QPrinter chosen;
             chosen.setOutputFormat(QPrinter::PdfFormat);
             chosen.setOutputFileName(f.file(QStringLiteral("gone/list.pdf")));
             p.choosePrinter(chosen);
         },
         "PDF ファイルを作れません"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        PdfPlatform fake(folder.path());
        const QString env = folder.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,JA1XYZ")});
        QStringList work;
        for (int i = 1; i <= 200; ++i)
            work << workLine({.callsign = QStringLiteral("JA1A%1").arg(i)});
        folder.writeLines(QStringLiteral("data/Work.Txt"), work);
        folder.addMenuProgram();
        MainWindow form(folder.path(), {QStringLiteral("@") + env});
        ASSERT_TRUE(form.load());
        c.block(folder, fake.qt);

        std::optional<ImmutableFolder> readOnly;
        if (QString::fromUtf8(c.name) == QStringLiteral("a read-only PDF folder")) {
            readOnly.emplace(folder.file(QStringLiteral("PDF")));
            if (!readOnly->set) {
                std::cout << "not run: files cannot be made immutable here (root on ext4 needed)\n";
                continue;
            }
        }
        // The disk fills up once two pages are out.
        if (QString::fromUtf8(c.name) == QStringLiteral("a full disk") && !kFileSizeLimit) {
            std::cout << "not run: a full disk is made with Linux's file-size limit\n";
            continue;
        }
        std::optional<FileSizeLimit> full;
        if (QString::fromUtf8(c.name) == QStringLiteral("a full disk"))
            fake.onDoEvents = [&] {
                if (!full && QDir(folder.file(QStringLiteral("PDF"))).entryList(QDir::Files).size() >= 2)
                    full.emplace(2000);
            };
        form.startPrint();
        fake.qt.flush();
        full.reset();
        readOnly.reset();

        ASSERT_EQ(fake.messages.size(), 1u) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
        const QString message = fake.messages[0].text;
        EXPECT_TRUE(message.startsWith(PrintTexts::PrintFailed.toString().section(QLatin1Char('\n'), 0, 0))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
        EXPECT_TRUE(ui(form).startButton->isEnabled());
        EXPECT_EQ(fake.endProcessCalls, 0);
        EXPECT_FALSE(fake.qt.documentOpen());
        // The message names the first page that did not arrive, so that
        // printing again from there loses nothing.
        int arrived = 0;
        for (const QString& dir : {QStringLiteral("PDF"), QStringLiteral("gone")}) {
            for (const QString& name : QDir(folder.file(dir)).entryList(QDir::Files, QDir::Name)) {
                EXPECT_TRUE(completePdf(folder.read(dir + QLatin1Char('/') + name))) << name.toStdString();
                if (name.endsWith(QStringLiteral("-%1.pdf").arg(arrived + 1, 5, 10, QLatin1Char('0'))))
                    ++arrived;
            }
        }
        EXPECT_TRUE(message.endsWith(QStringLiteral("\n%1 ページ目の印刷で中止しました。").arg(arrived + 1)))
            << message.toStdString();
    }
}

// The position test print with its page written after the document has ended:
// a failure on the way must be told by the test print itself, in the system's
// words, and must not stop the print run that follows.
TEST(PrintFaults, PositionTestPageThatCannotBeWrittenIsToldAtOnceAndNotCarriedOver)
{
    struct Case {
        const char* name;
        bool smallDisk; // else a file-size limit
        int error;      // what the system says
    } cases[] = {{"a full disk", true, ENOSPC}, {"a file-size limit", false, EFBIG}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        PdfPlatform fake(folder.path());
        const QString env = folder.writeLines(QStringLiteral("ZAROZUV.ENV"), {QStringLiteral("#90,JA1XYZ")});
        QStringList work;
        for (int i = 1; i <= 45; ++i)
            work << workLine({.callsign = QStringLiteral("JA1A%1").arg(i)});
        folder.writeLines(QStringLiteral("data/Work.Txt"), work);
        folder.addMenuProgram();
        MainWindow form(folder.path(), {QStringLiteral("@") + env});
        ASSERT_TRUE(form.load());
        const QDir pdf(folder.file(QStringLiteral("PDF")));
        ASSERT_TRUE(pdf.mkpath(QStringLiteral(".")));

        {
            // The file is made at once; its bytes go out on the writer thread
            // and find no room.
            std::optional<SmallDisk> disk;
            std::optional<FileSizeLimit> limit;
            if (c.smallDisk) {
                disk.emplace(pdf.path());
                if (!disk->mounted) {
                    std::cout << "not run: no disk can be mounted here (root needed)\n";
                    continue;
                }
            } else {
                if (!kFileSizeLimit) {
                    std::cout << "not run: the file-size limit is Linux's\n";
                    continue;
                }
                limit.emplace(1000);
            }
            ui(form).positionTestAction->trigger();
            EXPECT_FALSE(fake.qt.documentOpen());
            ASSERT_EQ(fake.messages.size(), 1u) << "told by the test print, before anything else";
            EXPECT_TRUE(pdf.entryList(QDir::Files).isEmpty()) << "no half-written page stays";
        }
        const QString message = fake.messages[0].text;
        EXPECT_TRUE(message.startsWith(QStringLiteral("テストプリントを印刷できませんでした\nPDF ファイルを書けませんでした")))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QLatin1Char('\n') + systemMessage(c.error)))
            << message.toStdString();
        EXPECT_FALSE(fake.qt.failed());

        // The next run prints both of its pages.
        fake.messages.clear();
        form.startPrint();
        EXPECT_TRUE(fake.messages.empty()) << fake.messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(fake.endProcessCalls, 1);
        const QStringList pages = pdf.entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(pages.size(), 2);
        for (const QString& name : pages)
            EXPECT_TRUE(completePdf(folder.read(QStringLiteral("PDF/") + name))) << name.toStdString();
    }
}

// Every page of a run into one PDF file, on a disk that fills while it is
// written: the system's reason, and nothing left under the file's name or beside it.
TEST(PrintFaults, OnePdfFileOnAFullDiskIsToldWithTheReasonAndLeavesNothing)
{
    if (!kFileSizeLimit)
        GTEST_SKIP() << "Linux only: the full disk is made with the process's file-size limit (setrlimit)";
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("list.pdf"));
    QString error;
    bool finished = true;
    {
        const FileSizeLimit limit(20 * 1024);
        PdfDocumentPrinter pdf(path, QStringLiteral("JA1XYZ リストA40局"));
        for (int page = 1; page <= 60; ++page) {
            pdf.FontName = QStringLiteral("ＭＳ 明朝");
            pdf.FontSize = 10;
            for (int row = 0; row < 40; ++row) {
                pdf.CurrentX = 20;
                pdf.CurrentY = 40 + row * 5.25;
                pdf.Print(QStringLiteral("JA%1XYZ 東京都千代田区 %2").arg(row % 10).arg(page));
            }
            pdf.EndDoc();
        }
        finished = pdf.finish();
        error = pdf.errorString();
    }
    EXPECT_FALSE(finished);
    EXPECT_TRUE(error.contains(QStringLiteral("list.pdf"))) << error.toStdString();
    EXPECT_TRUE(error.contains(systemMessage(EFBIG))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("Unknown error"))) << error.toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}
