// The program as Windows starts it, the real executable in a folder with
// blanks in its path: the family's raw command line (GetCommandLineW) with its
// leading character, the way back to zarozuv.exe of the program's folder with
// the same line, the electronic log's path left on the clipboard, and the
// command line's --pdf and --elog with Windows paths.

#include "platform/Ansi.h"
#include "platform/RawCommandLine.h"
#include "support/TempFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#include <memory>
#include <string>
#include <vector>
#endif

namespace {

const QString kSample = QStringLiteral(AWARD_SOURCE_DIR "/tools/demo/sample.adi");

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

#if defined(Q_OS_WIN)

bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// wine draws Windows' windows on an X display; Windows itself needs none.
bool windowsCanBeShown()
{
    return !underWine() || !qEnvironmentVariableIsEmpty("DISPLAY");
}

struct WindowsOf {
    DWORD pid;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM data)
{
    auto* of = reinterpret_cast<WindowsOf*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == of->pid && IsWindowVisible(window))
        of->found.push_back(window);
    return TRUE;
}

// Presses the close box of each window the program shows (message boxes
// included) until it ends; how many windows it closed.
int closeUntilEnded(QProcess& p, int timeoutMs)
{
    int closed = 0;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (p.waitForFinished(400))
            return closed;
        WindowsOf of{DWORD(p.processId()), {}};
        EnumWindows(collect, reinterpret_cast<LPARAM>(&of));
        for (HWND w : of.found) {
            PostMessageW(w, WM_CLOSE, 0, 0);
            ++closed;
        }
    }
    p.kill();
    p.waitForFinished(3000);
    return -1;
}

QString clipboardText()
{
    QString text;
    for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt)
        QThread::msleep(50);
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = QString::fromWCharArray(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

#endif

// The family's folder: the program, the stand-in menu program, the
// environment file and the work file, in a path with blanks.
class WindowsStart : public ::testing::Test {
protected:
    void SetUp() override
    {
#if !defined(Q_OS_WIN)
        GTEST_SKIP() << "Windows only: the raw command line and zarozuv.exe are Windows'";
#else
        if (!windowsCanBeShown())
            GTEST_SKIP() << "under wine without an X display (tools/windows.sh starts Xvfb)";
        folder = dir.file(QStringLiteral("VIZER folder/award log"));
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/data")));
        program = folder + QStringLiteral("/award-log-print.exe");
        ASSERT_TRUE(QFile::copy(QStringLiteral(AWARD_BINARY), program));
        ASSERT_TRUE(QFile::copy(QStringLiteral(AWARD_MENU_STANDIN), folder + QStringLiteral("/zarozuv.exe")));
        env = native(dir.writeLines(QStringLiteral("VIZER folder/ZAROZUV.ENV"),
                                    {QStringLiteral("#90,JA1XYZ"), QStringLiteral("#91,0"), QStringLiteral("#92,0")}));
        dir.writeLines(QStringLiteral("VIZER folder/award log/data/Work.Txt"),
                       {workLine(WorkContact{QStringLiteral("JA1ABC")})});
#endif
    }

    QString menuLog() const
    {
        const QDeadlineTimer deadline(10000);
        QByteArray log;
        while (!deadline.hasExpired()) {
            QFile f(folder + QStringLiteral("/menu.log"));
            if (f.open(QIODevice::ReadOnly) && (log = f.readAll()).endsWith("\r\n"))
                break;
            QThread::msleep(50);
        }
        return QString::fromUtf8(log);
    }

    TempFolder dir;
    QString folder;
    QString program;
    QString env;
};

} // namespace

#if defined(Q_OS_WIN)

// The menu program writes the program's name, one blank, then its own line:
// a leading character (a blank too) and the environment file's path.
TEST_F(WindowsStart, EveryWayOutStartsTheMenuProgramWithTheRawLine)
{
    struct Case {
        const char* what;
        QString line; // after the program's name and one blank
    } cases[] = {
        {"leading blank, the window closed", QLatin1Char(' ') + env},
        {"leading @, the window closed", QLatin1Char('@') + env},
        {"the path in quotes: taken as it is, not found", QStringLiteral("@\"") + env + QLatin1Char('"')},
        {"no environment file: two messages", QStringLiteral(" C:\\no such folder\\ZAROZUV.ENV")},
        {"one character: a message", QStringLiteral("@")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder + QStringLiteral("/menu.log"));
        QProcess p;
        p.setProgram(program);
        // Exactly as the menu program writes it (QProcess would add a blank).
        auto line = std::make_shared<std::wstring>(CommandLineFor(program, c.line).toStdWString());
        p.setCreateProcessArgumentsModifier([line](QProcess::CreateProcessArguments* a) {
            a->arguments = line->data();
        });
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
        p.setProcessEnvironment(e);
        p.start();
        ASSERT_TRUE(p.waitForStarted(20000));
        const int closed = closeUntilEnded(p, 60000);
        ASSERT_GE(closed, 0) << "the program did not end";
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(menuLog(), QLatin1Char('[') + c.line + QStringLiteral("]\r\n"));
    }
}

// After an electronic-log run the log's path stays on the clipboard when the
// program has ended (the system keeps what was put there).
TEST_F(WindowsStart, TheLogPathStaysOnTheClipboardAfterTheEnd)
{
    QProcess helper;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
    helper.setProcessEnvironment(e);
    const QString line = QLatin1Char(' ') + env;
    helper.start(QStringLiteral(AWARD_CLIPBOARD_HELPER), {folder, line});
    ASSERT_TRUE(helper.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(helper.exitCode(), 0) << "ended through ReturnToMenu";
    EXPECT_EQ(menuLog(), QLatin1Char('[') + line + QStringLiteral("]\r\n"));
    EXPECT_EQ(clipboardText(), native(folder + QStringLiteral("/Log/JARL.txt")));
}

#else

TEST_F(WindowsStart, EveryWayOutStartsTheMenuProgramWithTheRawLine) {}
TEST_F(WindowsStart, TheLogPathStaysOnTheClipboardAfterTheEnd) {}

#endif

// The command line with paths as a Windows user writes them (drive letter,
// backslashes, blanks): the PDF with its Japanese font embedded, the
// electronic log in code page 932 with CR LF. Run with no platform chosen, as
// a user runs it. Japanese names too, whatever the system's ANSI code page.
TEST(CommandLinePaths, PdfAndElectronicLogWithBlanksInThePaths)
{
    TempFolder dir;
    const QString log = dir.file(QStringLiteral("my logs/ログ sample.adi"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(log).absolutePath()));
    ASSERT_TRUE(QFile::copy(kSample, log));
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("out put"))));
    const QString pdf = native(dir.file(QStringLiteral("out put/出力 JCC.pdf")));
    const QString elog = native(dir.file(QStringLiteral("out put/電子ログ JARL.txt")));
#if defined(Q_OS_WIN)
    ASSERT_EQ(pdf.mid(1, 2), QStringLiteral(":\\"));
#endif

    for (const QStringList& args : {QStringList{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--pdf"), pdf, native(log)},
                                    QStringList{QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--elog"), elog, native(log)}}) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("QT_QPA_PLATFORM"));
        e.remove(QStringLiteral("QT_QPA_FONTDIR"));
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(AWARD_BINARY), args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << args.join(QLatin1Char(' ')).toStdString() << "\n"
                                   << (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
    }

    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdfFile.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // A Japanese face embedded: Windows' own, or the IPA stand-in.
    EXPECT_TRUE(bytes.contains("/FontFile2")) << "no font embedded";
    EXPECT_TRUE(bytes.contains("Mincho") || bytes.contains("Gothic") || bytes.contains("MS-"))
        << "no Japanese font in the PDF";

    QFile elogFile(elog);
    ASSERT_TRUE(elogFile.open(QIODevice::ReadOnly));
    const QByteArray text = elogFile.readAll();
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_GT(lines.size(), 3);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1 << " not ended by CR LF";
    bool ok = false;
    fromAnsi(text, &ok);
    EXPECT_TRUE(ok) << "not code page 932";
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF")) << "a UTF-8 mark";
}
