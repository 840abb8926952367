#include "platform/RawCommandLine.h"

#include <QCoreApplication>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#endif

QString CommandLineAfterProgramName(const QString& commandLine)
{
    // The program's name ends at the first blank or tab outside double quotes.
    bool quoted = false;
    qsizetype i = 0;
    for (; i < commandLine.size(); ++i) {
        const QChar c = commandLine[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t')))
            break;
    }
    return i < commandLine.size() ? commandLine.mid(i + 1) : QString();
}

QString RawCommandLine()
{
#if defined(Q_OS_WIN)
    return CommandLineAfterProgramName(QString::fromWCharArray(GetCommandLineW()));
#else
    return QString();
#endif
}

QStringList ProgramArguments()
{
#if defined(Q_OS_WIN)
    const QString raw = RawCommandLine();
    return raw.isEmpty() ? QStringList() : QStringList{raw};
#else
    return QCoreApplication::arguments().mid(1);
#endif
}
