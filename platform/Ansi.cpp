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
    const int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    bool good = n > 0;
    QString text;
    if (good) {
        text.resize(n);
        MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()), n);
    } else {
        // Without the flag Windows drops what it cannot read (or guesses);
        // a character at a time, each unreadable one becomes U+FFFD instead.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        text.reserve(size);
        for (int i = 0; i < size;) {
            const bool lead = (b[i] >= 0x81 && b[i] <= 0x9F) || (b[i] >= 0xE0 && b[i] <= 0xFC);
            const bool trail = lead && i + 1 < size && b[i + 1] >= 0x40 && b[i + 1] <= 0xFC && b[i + 1] != 0x7F;
            const int len = trail ? 2 : 1;
            wchar_t one[2];
            const int got = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data() + i, len, one, 2);
            if (got > 0)
                text.append(QStringView(reinterpret_cast<const char16_t*>(one), got));
            else
                text.append(QChar::ReplacementCharacter);
            i += len;
        }
    }
    // Windows reads the bytes the code page leaves unassigned (0x80, 0xA0,
    // 0xFD-0xFF) as private characters no font shows; they are as unreadable
    // as on any other system.
    bool unassigned = false;
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == 0x80 || (u >= 0xF8F0 && u <= 0xF8F3)) {
            c = QChar::ReplacementCharacter;
            unassigned = true;
        }
    }
    if (unassigned)
        good = false;
#else
    // resetState() leaves the error flag of an ICU converter set (Qt 6.4), so after
    // a failure every later text would count as failed too: start afresh then. In
    // place, not by assignment: the converter keeps the address of its state.
    // One for each thread: the log readers decode on two at once.
    thread_local std::optional<QStringDecoder> decoder;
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
    thread_local std::optional<QStringEncoder> encoder; // afresh after a failure, for each thread, as above
    if (!encoder || encoder->hasError())
        encoder.emplace(kCodePage, QStringConverter::Flag::Stateless);
    encoder->resetState();
    QByteArray bytes = encoder->encode(text);
    if (ok)
        *ok = !encoder->hasError();
    return bytes;
#endif
}
