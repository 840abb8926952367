#include "cli/QtMessages.h"
#include "cli/CommandLineTexts.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>

namespace {

// The last warnings kept back: a fatal message comes with them, as the reason
// it gives is often theirs ("could not connect to display").
// Never destroyed: Qt may still warn while the process ends.
QBasicMutex heldLock;
QStringList& held()
{
    static auto* const lines = new QStringList;
    return *lines;
}

void dropUnlessFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QMutexLocker lock(&heldLock);
    const QString line = qFormatLogMessage(type, context, message);
    if (type != QtFatalMsg) {
        held() << line;
        if (held().size() > 20)
            held().removeFirst();
        return;
    }
    for (const QString& warning : std::as_const(held()))
        std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

} // namespace

void KeepQtMessagesForDebugging()
{
    const QByteArray debug = qgetenv("AWARD_DEBUG");
    if (!debug.isEmpty() && debug != "0")
        return;
    qInstallMessageHandler(dropUnlessFatal);
}

QString MissingDisplay()
{
#if defined(Q_OS_WIN)
    return QString();
#else
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    return NoDisplayText();
#endif
}

QString NoDisplayText()
{
    return CommandLineTexts::NoDisplay;
}
