#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace {
constexpr const char* kCodePage = "windows-31j";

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
    static std::optional<QStringEncoder> encoder; // afresh after a failure, as above
    if (!encoder || encoder->hasError())
        encoder.emplace(kCodePage, QStringConverter::Flag::Stateless);
    encoder->resetState();
    QByteArray bytes = encoder->encode(text);
    if (ok)
        *ok = !encoder->hasError();
    return bytes;
}
