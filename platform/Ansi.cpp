#include "platform/Ansi.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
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
#else
    // resetState() leaves the error flag of an ICU converter set (Qt 6.4), so after
    // a failure every later text would count as failed too: start afresh then. In
    // place, not by assignment: the converter keeps the address of its state.
    static std::optional<QStringDecoder> decoder;
    if (!decoder || decoder->hasError())
        decoder.emplace(kCodePage, QStringConverter::Flag::Stateless);
    decoder->resetState();
    QString text = decoder->decode(bytes);
    const bool good = !decoder->hasError();
    // The converter puts U+001A (SUB) for a byte it cannot read; written back
    // out that is a Ctrl-Z, which older readers take for the end of the file.
    // (It also reads a real 0x7F byte as U+001A: those are left alone.)
    if (!good && !bytes.contains('\x7f'))
        text.replace(QChar(0x1A), QChar::ReplacementCharacter);
#endif
    if (ok)
        *ok = good;
    return text;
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
    static std::optional<QStringEncoder> encoder; // afresh after a failure, as above
    if (!encoder || encoder->hasError())
        encoder.emplace(kCodePage, QStringConverter::Flag::Stateless);
    encoder->resetState();
    QByteArray bytes = encoder->encode(text);
    if (ok)
        *ok = !encoder->hasError();
    return bytes;
#endif
}
