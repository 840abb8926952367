#include "platform/RawCommandLine.h"

#include <QCoreApplication>
#include <QDir>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#include <shellapi.h>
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

QString CommandLineFor(const QString& program, const QString& rest)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(program) + QStringLiteral("\" ") + rest;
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

QStringList SystemArguments(int argc, char* argv[])
{
    QStringList args;
#if defined(Q_OS_WIN)
    // argv is in the ANSI code page: a name it cannot hold (Japanese on a
    // Western system) would arrive as question marks.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int n = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n)) {
        for (int i = 1; i < n; ++i)
            args << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
#else
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
#endif
    return args;
}
