#include "platform/Ansi.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

namespace {
#ifndef Q_OS_WIN
constexpr const char* kCodePage = "windows-31j";
#endif

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}
}

QString fromAnsi(QByteArrayView bytes, bool* ok)
{
    if (isAscii(bytes)) {
        if (ok)
            *ok = true;
        return QString::fromLatin1(bytes);
    }
#ifdef Q_OS_WIN
    // Qt knows code pages by name only when built with ICU, as Qt for Windows
    // usually is not; Windows itself always has code page 932.
    const int size = int(bytes.size());
    int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    const bool good = n > 0;
    if (!good)
        n = MultiByteToWideChar(932, 0, bytes.data(), size, nullptr, 0);
    QString text(n, Qt::Uninitialized);
    MultiByteToWideChar(932, good ? MB_ERR_INVALID_CHARS : 0, bytes.data(), size,
                        reinterpret_cast<wchar_t*>(text.data()), n);
    if (ok)
        *ok = good;
    return text;
#else
    static QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    decoder.resetState();
    QString text = decoder.decode(bytes);
    if (ok)
        *ok = !decoder.hasError();
    return text;
#endif
}

QByteArray toAnsi(QStringView text, bool* ok)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        if (ok)
            *ok = true;
        return text.toLatin1();
    }
#ifdef Q_OS_WIN
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = int(text.size());
    const int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0, nullptr, nullptr);
    QByteArray bytes(n, Qt::Uninitialized);
    BOOL usedDefault = FALSE;
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(), n, "?", &usedDefault);
    if (ok)
        *ok = !usedDefault;
    return bytes;
#else
    static QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    encoder.resetState();
    QByteArray bytes = encoder.encode(text);
    if (ok)
        *ok = !encoder.hasError();
    return bytes;
#endif
}
