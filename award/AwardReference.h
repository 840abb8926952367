#pragma once
// What a contact counts for in an award (its reference), and whether it is a
// Japanese station at all. Fields are trimmed; full-width letters and digits
// count as their ASCII forms.

#include "award/Award.h"
#include "records/Contact.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

// JCC city number from CNTY: 4 digits count as they are; a Tokyo ward
// (100101..100123) counts on its own; any other 6-digit ward counts under its
// city, the first 4 digits; 3 digits lost their leading zero on the way and get
// it back ("602" -> "0602", *zeroRestored set). Null for anything else (a 5-digit
// JCG number, letters, empty).
QString JccReference(QStringView county, bool* zeroRestored = nullptr);
// JCG gun number from CNTY: 5 digits, a trailing town letter dropped
// ("01001A" -> "01001"). Null for anything else.
QString JcgReference(QStringView county);
// WAJA prefecture from STATE: "01".."47", or "1".."9" padded to two digits.
// Null for anything else.
QString WajaReference(QStringView state);

// The contact's reference for the award; null for Award::All and when the
// contact's field does not count. Says nothing on confirmation or country.
QString ContactReference(Award award, const Contact& contact, bool* zeroRestored = nullptr);

// A reference packed into an integer, a byte a character from the top, so that
// comparing keys compares the references as text ("100101" < "1002"); 0 = none.
using ReferenceKey = quint64;
ReferenceKey ContactReferenceKey(Award award, const Contact& contact, bool* zeroRestored = nullptr);
QString ReferenceText(ReferenceKey key);

// A callsign of Japan: JA-JS, 7J-7N or 8J-8N. With slashes, the longest part
// is the home call; a part before it with a letter in it is where the station
// operates ("KH0/JA1ABC" is not Japanese), and so is a part after it that
// clearly is a country prefix - letters and digits, ending in a digit
// ("JA1ABC/KH0" is not Japanese, "JA1ABC/JD1" is). Call-area digits and
// markers such as "/1", "/P", "/QRP" leave the home call to decide.
bool IsJapaneseCallsign(QStringView callsign);
// DXCC 339 (Japan); with the DXCC missing (-1), the callsign (slot 20) decides.
bool IsJapaneseStation(const Contact& contact);
