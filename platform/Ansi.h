#pragma once
// Text files of the family are Shift_JIS in its Windows form (code page 932).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Bytes that are not valid code page 932 become U+FFFD (on Windows the system's
// own replacement), except a character cut off at the end, which is dropped;
// *ok tells whether there were any.
QString fromAnsi(QByteArrayView bytes, bool* ok = nullptr);
// Characters the code page lacks become a substitute (the bytes FC FC, no
// character of the code page; '?' on Windows); *ok tells whether any did.
QByteArray toAnsi(QStringView text, bool* ok = nullptr);
