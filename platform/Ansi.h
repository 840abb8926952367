#pragma once
// Text files of the family are Shift_JIS in its Windows form (code page 932).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Bytes that are not valid code page 932 are replaced (U+FFFD or U+001A) or, when a
// character is cut off at the end, dropped; *ok tells whether any were.
QString fromAnsi(QByteArrayView bytes, bool* ok = nullptr);
// Characters the code page lacks become '?'; *ok tells whether any did.
QByteArray toAnsi(QStringView text, bool* ok = nullptr);
