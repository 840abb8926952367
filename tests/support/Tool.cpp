#include "support/Tool.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#include <memory>
#include <string>

namespace {

// wine's kernel32 names a Windows path on the Linux side; Windows has no such call.
using UnixFileName = char*(CDECL*)(LPCWSTR);

UnixFileName wineUnixFileName()
{
    static const auto call = reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    return call;
}

QString unixPath(const QString& path)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    char* name = wineUnixFileName()(reinterpret_cast<LPCWSTR>(native.utf16()));
    if (!name)
        return path;
    const QString result = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

} // namespace
#endif

QString tool(const QString& program, const QStringList& args)
{
    QProcess p;
    QStringList a = args;
#if defined(Q_OS_WIN)
    if (wineUnixFileName()) {
        for (QString& arg : a)
            if (QFileInfo::exists(arg))
                arg = unixPath(arg);
        // Windows would look for program.exe; the Linux tool has no such name.
        auto linuxTool = std::make_shared<std::wstring>(L"Z:\\usr\\bin\\" + program.toStdWString());
        p.setCreateProcessArgumentsModifier([linuxTool](QProcess::CreateProcessArguments* c) {
            c->applicationName = linuxTool->c_str();
        });
    }
#endif
    p.start(program, a);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
