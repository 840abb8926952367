// The electronic log's path on the clipboard outlives the program on an X11
// desktop: a virtual display, the session's clipboard manager of Xfce
// (xfsettingsd, on a message bus of its own) and the program's end through
// ReturnToMenu, played by tests/helpers/clipboard_exit_helper.cpp.

#include "support/QtGtest.h"
#include "support/TempFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <map>

#if defined(AWARD_HAVE_XCB)
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace {

#if defined(AWARD_HAVE_XCB)

// Ends a child of the test, politely first; never waits without a bound.
void end(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// The first line a child writes to its output, or empty when none came in time.
QString firstLine(QProcess& p, int timeoutMs)
{
    QByteArray out;
    const QDeadlineTimer deadline(timeoutMs);
    while (!out.contains('\n') && !deadline.hasExpired() && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
    }
    return out.contains('\n') ? QString::fromLocal8Bit(out.left(out.indexOf('\n'))).trimmed() : QString();
}

bool clipboardManagerRuns(const QString& display)
{
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(c)) {
        const char name[] = "CLIPBOARD_MANAGER";
        xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
        if (a) {
            xcb_get_selection_owner_reply_t* o =
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, a->atom), nullptr);
            owned = o && o->owner != XCB_NONE;
            std::free(o);
        }
        std::free(a);
    }
    xcb_disconnect(c);
    return owned;
}

class ClipboardAtExit : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xfsettingsd", "dbus-daemon", "xclip"}) {
            const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            if (path.isEmpty())
                GTEST_SKIP() << tool << " is not installed (bash tools/install-deps.sh installs it)";
            tools[QString::fromLatin1(tool)] = path;
        }

        // Xvfb picks a free display itself and tells its number. It must not
        // reset when its last client leaves (our programs come and go).
        xvfb.start(tools[QStringLiteral("Xvfb")], {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                   QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                   QStringLiteral("-noreset")});
        const QString number = firstLine(xvfb, 10000);
        ASSERT_FALSE(number.isEmpty()) << "Xvfb did not start: " << xvfb.readAllStandardError().toStdString();
        display = QLatin1Char(':') + number;

        bus.start(tools[QStringLiteral("dbus-daemon")],
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        const QString busAddress = firstLine(bus, 10000);
        ASSERT_FALSE(busAddress.isEmpty()) << "no message bus: " << bus.readAllStandardError().toStdString();

        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        // The manager's settings go to a folder of the test, not to the user's.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.file(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.file(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());

        // The stand-in menu program notes what it was started with (the note
        // appears whole, by its name).
        const QString menu = program.write(QStringLiteral("zarozuv.exe"),
                                           "#!/bin/sh\nd=$(dirname \"$0\")\n"
                                           "echo \"$@\" > \"$d/menu.tmp\" && mv \"$d/menu.tmp\" \"$d/menu.log\"\n");
        QFile::setPermissions(menu, QFile::permissions(menu) | QFileDevice::ExeOwner | QFileDevice::ExeGroup);
    }

    void TearDown() override
    {
        end(manager);
        end(bus);
        end(xvfb);
    }

    void startManager()
    {
        manager.setProcessEnvironment(env);
        manager.setProcessChannelMode(QProcess::MergedChannels);
        manager.setStandardOutputFile(home.file(QStringLiteral("manager.log")));
        manager.start(tools[QStringLiteral("xfsettingsd")], {QStringLiteral("--no-daemon"), QStringLiteral("--disable-wm-check")});
        const QDeadlineTimer deadline(15000);
        while (!clipboardManagerRuns(display) && !deadline.hasExpired()) {
            if (manager.state() == QProcess::NotRunning || manager.waitForFinished(100))
                break;
        }
        ASSERT_TRUE(clipboardManagerRuns(display))
            << "xfsettingsd took no CLIPBOARD_MANAGER:\n" << home.read(QStringLiteral("manager.log")).toStdString();
    }

    // The explanation window, closed at once, then the way back to the menu.
    void runProgram()
    {
        QFile::remove(program.file(QStringLiteral("menu.log")));
        QProcess helper;
        helper.setProcessEnvironment(env);
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QStringLiteral(AWARD_CLIPBOARD_HELPER), {program.path(), arguments});
        ASSERT_TRUE(helper.waitForFinished(20000)) << "the program did not end";
        EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(helper.exitCode(), 0) << "ended through ReturnToMenu";
        const QDeadlineTimer deadline(5000);
        while (!QFileInfo::exists(program.file(QStringLiteral("menu.log"))) && !deadline.hasExpired())
            QThread::msleep(50);
        EXPECT_EQ(program.read(QStringLiteral("menu.log")).trimmed(), arguments.toLocal8Bit()) << "the menu program was started";
    }

    // What a paste gives now, the program gone.
    QString paste()
    {
        QProcess xclip;
        xclip.setProcessEnvironment(env);
        xclip.start(tools[QStringLiteral("xclip")], {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
                                                      QStringLiteral("-target"), QStringLiteral("UTF8_STRING")});
        if (!xclip.waitForFinished(5000)) {
            end(xclip);
            return QStringLiteral("(no answer)");
        }
        return QString::fromUtf8(xclip.readAllStandardOutput());
    }

    std::map<QString, QString> tools;
    TempFolder home;
    TempFolder program;
    QProcess xvfb;
    QProcess bus;
    QProcess manager;
    QString display;
    QProcessEnvironment env;
    const QString arguments = QStringLiteral("@/home/me/VIZER/ZAROZUV.ENV");
};

#endif

} // namespace

#if defined(AWARD_HAVE_XCB)

TEST_F(ClipboardAtExit, TheLogPathCanBePastedAfterTheProgramHasEnded)
{
    const QString logPath = QDir::toNativeSeparators(program.file(QStringLiteral("Log/JARL.txt")));

    // Without a manager nobody can keep it: the program still ends at once.
    runProgram();
    EXPECT_EQ(paste(), QString());

    startManager();
    runProgram();
    EXPECT_EQ(paste(), logPath);
}

#else

TEST(ClipboardAtExit, TheLogPathCanBePastedAfterTheProgramHasEnded)
{
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "X11 only: on Windows WindowsStart.TheLogPathStaysOnTheClipboardAfterTheEnd tries it";
#else
    GTEST_SKIP() << "built without xcb (libxcb1-dev): the X11 clipboard hand-over is not in this build";
#endif
}

#endif
