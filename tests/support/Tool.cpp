#include "support/Tool.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#if defined(Q_OS_WIN)
#include <QTemporaryFile>
#include <qt_windows.h>
#include <vector>

namespace {

// wine's own calls, for running a Linux tool from a test under wine. Windows
// has neither; a Linux program started with CreateProcess under wine has no
// process handle to wait on and does not write into the caller's pipes.
using UnixFileName = char*(CDECL*)(LPCWSTR);
using UnixSpawn = LONG(CDECL*)(char* const argv[], int wait);

template <typename Call>
Call wineCall(const wchar_t* module, const char* name)
{
    return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), name)));
}

UnixFileName wineUnixFileName()
{
    static const auto call = wineCall<UnixFileName>(L"kernel32.dll", "wine_get_unix_file_name");
    return call;
}

UnixSpawn wineUnixSpawn()
{
    static const auto call = wineCall<UnixSpawn>(L"ntdll.dll", "__wine_unix_spawnvp");
    return call;
}

QByteArray unixPath(const QString& path)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    char* name = wineUnixFileName()(reinterpret_cast<LPCWSTR>(native.utf16()));
    if (!name)
        return path.toUtf8();
    const QByteArray result(name);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// The tool's standard output goes to a file, read back once it has ended.
QString runUnderWine(const QString& program, const QStringList& args)
{
    QTemporaryFile out;
    if (!out.open())
        return QString();
    out.close();
    std::vector<QByteArray> words{"/bin/sh", "-c", "out=$1; shift; exec \"$@\" >\"$out\" 2>/dev/null", "sh",
                                  unixPath(out.fileName()), "/usr/bin/" + program.toUtf8()};
    for (const QString& arg : args)
        words.push_back(QFileInfo::exists(arg) ? unixPath(arg) : arg.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    if (wineUnixSpawn()(argv.data(), 1) != 0)
        return QString();
    if (!out.open())
        return QString();
    return QString::fromUtf8(out.readAll());
}

} // namespace
#endif

QString tool(const QString& program, const QStringList& args)
{
#if defined(Q_OS_WIN)
    if (wineUnixFileName() && wineUnixSpawn())
        return runUnderWine(program, args);
#endif
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
