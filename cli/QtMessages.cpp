#include "cli/QtMessages.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

QtMessageHandler qtHandler = nullptr;

void dropUnlessFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A fatal message ends the process: its reason must not be lost.
    if (type == QtFatalMsg && qtHandler)
        qtHandler(type, context, message);
}

} // namespace

void KeepQtMessagesForDebugging()
{
    const QByteArray debug = qgetenv("AWARD_DEBUG");
    if (!debug.isEmpty() && debug != "0")
        return;
    qtHandler = qInstallMessageHandler(dropUnlessFatal);
}
