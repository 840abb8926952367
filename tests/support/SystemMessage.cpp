#include "support/SystemMessage.h"

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

QString systemMessage(int code)
{
#if defined(Q_OS_WIN)
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, DWORD(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                        reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    const QString message = QString::fromWCharArray(text, int(length)).trimmed();
    LocalFree(text);
    return message;
#else
    // Qt words these four itself, in English whatever the language: a file's
    // errorString() reads so.
    switch (code) {
    case EACCES:
    case EMFILE:
    case ENOENT:
    case ENOSPC:
        return qt_error_string(code);
    default:
        return QString::fromLocal8Bit(std::strerror(code));
    }
#endif
}
