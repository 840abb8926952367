#pragma once
// The CSV the Japanese logger HAMLOG exports: one contact a line, no header,
// 15 fields (a 16th, "User", when its user has it on), each field bare or in
// double quotes (a quoted field may hold commas and doubled quotes), CR LF or
// LF. Text is code page 932 unless the whole file is valid UTF-8.
//
//   1 Call  2 Date yy/mm/dd or yyyy/mm/dd  3 Time HH:MM + J (Japan) or U/Z (UTC)
//   4 His RST  5 My RST  6 Freq (MHz, or a band such as 7M, 430M, 1.2G)
//   7 Mode  8 Code  9 Grid  10 QSL (route, sent, received)  11 Name  12 QTH
//   13 Remarks1  14 Remarks2  15 flags  16 User
//
// ReadHamlogCsv (declared in logread/LogReader.h) reads a whole file; the
// pieces below are how it reads single fields.

#include "logread/LogReader.h"

#include <QString>
#include <QStringView>

namespace hamlog {

// "yy/mm/dd" or "yyyy/mm/dd" as YYYYMMDD; two-digit years 65-99 are 19xx,
// 00-64 20xx. Empty when it is no date of the calendar.
QString DateFromCsv(QStringView date);

struct CsvTime {
    QString hhmm;             // "HHMM"
    int utcOffsetMinutes = 0; // 540 for J, 0 for U and Z
};
// "HH:MM" followed by J, U or Z (a blank between allowed); false for anything else.
bool TimeFromCsv(QStringView time, CsvTime* out);

// The band as the program names it ("7", "430", "1200") for a frequency in MHz
// ("7.025", "1200") or a band written with its unit ("7M", "1.2G", "135K"), or
// an ADIF band name ("40m"); false when it names no band.
bool BandFromCsv(QStringView freq, QString* band);

// The Code field as the ADIF fields that carry the same: a 4-digit JCC city,
// a 6-digit ward or a 5-digit JCG gun (with or without a trailing town letter)
// go to county; each of them and a 2-digit prefecture give the prefecture to
// state. Anything else (a code for a station abroad) gives neither.
struct CsvCode {
    QString county;
    QString state;
};
CsvCode CodeFromCsv(QStringView code);

} // namespace hamlog
