/*
 * Every message the log readers show to users, each marked with AWARD_TEXT under the context
 * "LogReadTexts". Fixed messages are constexpr Text constants; messages that carry values are
 * inline functions that fill the %1, %2, %3 markers with QString::arg. They are grouped by reader:
 * opening the file, ADI, both ADIF kinds, ADX, the work file and HAMLOG CSV. The last group holds
 * the lines that LogReadResult::summary puts together for the user.
 */
#pragma once
// Texts of the log readers that users see, kept together.

#include "platform/Text.h"

#include <QString>

namespace LogReadTexts {
// Wraps every failure to open or read a file with its path. The reason is one of NoSuchFile,
// IsFolder, NoPermission, TooLarge or ReadFailed, and ReadLogFile also wraps the CSV reader's
// error this way.
inline QString CannotOpen(const QString& path, const QString& reason)
{
    return AWARD_TEXT("LogReadTexts", "「%1」を読めません: %2").arg(path, reason);
}
inline constexpr Text NoSuchFile = AWARD_TEXT("LogReadTexts", "ファイルがありません");
inline constexpr Text IsFolder = AWARD_TEXT("LogReadTexts", "ファイルではなくフォルダーです");
inline constexpr Text NoPermission = AWARD_TEXT("LogReadTexts", "読む権限がありません");
// The caller passes whole MiB, rounded down by a shift of 20. A file of 536,870,913 bytes
// therefore shows as 512.
inline QString TooLarge(qint64 mib)
{
    return AWARD_TEXT("LogReadTexts", "ログとしては大きすぎます (%1 MiB)").arg(mib);
}
inline QString ReadFailed(const QString& systemText)
{
    return AWARD_TEXT("LogReadTexts", "読み込みに失敗しました (%1)").arg(systemText);
}
inline constexpr Text DeviceNotReadable = AWARD_TEXT("LogReadTexts", "ログを読み出せません (開かれていません)");
inline constexpr Text DeviceFailed = AWARD_TEXT("LogReadTexts", "途中で読み込みに失敗しました。そこまでの交信を読みました");

// ADI
inline QString UnclosedTag(const QString& tag)
{
    return AWARD_TEXT("LogReadTexts", "タグ「%1」が「>」で閉じていません。次の「<」から読み直しました").arg(tag);
}
inline QString LengthNotANumber(const QString& field, const QString& length)
{
    return AWARD_TEXT("LogReadTexts", "%1 の長さ「%2」が数ではありません。次の「<」までを値としました").arg(field, length);
}
inline QString LengthPastEnd(const QString& field, const QString& length, qint64 rest)
{
    // The two-string arg call fills %1 and %2 together. rest is a number, so a second arg call
    // fills the lowest marker left, which is %3.
    return AWARD_TEXT("LogReadTexts", "%1 の長さ %2 がファイルの終わりを越えています。残りの %3 バイトを値としました")
        .arg(field, length).arg(rest);
}
inline QString LengthTooLong(const QString& field, const QString& length, qint64 rest)
{
    return AWARD_TEXT("LogReadTexts", "%1 の長さ %2 がファイルの残り (%3 バイト) より長いため、次の「<」までを値としました")
        .arg(field, length).arg(rest);
}
inline QString LengthFitsNeither(const QString& field, const QString& length)
{
    return AWARD_TEXT("LogReadTexts", "%1 の長さ %2 がバイト数にも文字数にも合いません。次の「<」までを値としました")
        .arg(field, length);
}
inline constexpr Text NulBytes = AWARD_TEXT("LogReadTexts", "NUL バイト (0x00) があったので取り除きました");

// Both kinds of ADIF
inline QString Unreadable932(const QString& field)
{
    return AWARD_TEXT("LogReadTexts", "%1 にコードページ 932 で読めないバイトがあり、その文字を「\uFFFD」にしました").arg(field);
}
inline constexpr Text NoCall = AWARD_TEXT("LogReadTexts", "CALL がないため読み飛ばしました");
inline QString NoDate(const QString& call)
{
    return AWARD_TEXT("LogReadTexts", "%1 との交信に QSO_DATE がないため読み飛ばしました").arg(call);
}
inline QString OddDate(const QString& date)
{
    return AWARD_TEXT("LogReadTexts", "QSO_DATE「%1」が年月日の 8 桁 (YYYYMMDD) ではありません。そのまま読みました").arg(date);
}
inline QString FreqOutsideBands(const QString& freq)
{
    return AWARD_TEXT("LogReadTexts", "FREQ「%1」(MHz) がどのバンドにも入らないため、バンドを空にしました").arg(freq);
}

// ADX
inline QString XmlBroken(qint64 line, qint64 column, const QString& reason)
{
    return AWARD_TEXT("LogReadTexts", "ADX の XML が %1 行目 %2 桁目で壊れています (%3)。そこまでの交信を読みました")
        .arg(line).arg(column).arg(reason);
}

// Work file
inline QString ShortLine(int line)
{
    // 20 is the number of fields in a line of a work file. ShortLine and LongLine report lines
    // that have fewer or more fields than that.
    return AWARD_TEXT("LogReadTexts", "%1 行目の項目が 20 より少ないため、足りない項目を空にしました").arg(line);
}
inline QString LongLine(int line)
{
    return AWARD_TEXT("LogReadTexts", "%1 行目の項目が 20 を越えるため、21 番目からを捨てました").arg(line);
}
inline QString UnreadableLine(int line)
{
    return AWARD_TEXT("LogReadTexts", "%1 行目にコードページ 932 で読めないバイトがあり、その文字を「\uFFFD」にしました").arg(line);
}

// HAMLOG CSV
inline QString CsvTooFewFields(int line, int fields)
{
    // fields is the count actually found on the line, and 15 is the least a HAMLOG CSV line needs.
    return AWARD_TEXT("LogReadTexts", "%1 行目は項目が %2 個しかない (15 個必要) ため読み飛ばしました").arg(line).arg(fields);
}
inline QString CsvNoCall(int line)
{
    return AWARD_TEXT("LogReadTexts", "%1 行目はコールサインが空のため読み飛ばしました").arg(line);
}
inline QString CsvBadDate(int line, const QString& date)
{
    // The chained arg calls each replace the lowest marker still in the text, so line goes to %1
    // and date goes to %2.
    return AWARD_TEXT("LogReadTexts", "%1 行目の日付「%2」が年/月/日 (yy/mm/dd か yyyy/mm/dd) の日付ではないため読み飛ばしました")
        .arg(line).arg(date);
}
inline QString CsvBadTime(int line, const QString& time)
{
    return AWARD_TEXT("LogReadTexts", "%1 行目の時刻「%2」が「時:分」に J か U か Z を付けた形ではないため読み飛ばしました")
        .arg(line).arg(time);
}
inline QString CsvUnknownFreq(int line, const QString& freq)
{
    return AWARD_TEXT("LogReadTexts", "%1 行目の周波数「%2」がどのバンドにも当たらないため、書かれたままをバンドにしました")
        .arg(line).arg(freq);
}
inline QString CsvUnclosedQuote(int line)
{
    return AWARD_TEXT("LogReadTexts", "%1 行目の「\"」が閉じていません。行の終わりまでを項目としました").arg(line);
}
inline QString CsvUnreadable932(int line)
{
    return AWARD_TEXT("LogReadTexts", "%1 行目にコードページ 932 で読めないバイトがあり、その文字を「\uFFFD」にしました").arg(line);
}
// This is the whole-file error when not a single line could be read as HAMLOG CSV.
inline constexpr Text CsvNoLine = AWARD_TEXT("LogReadTexts", "HAMLOG の CSV として読める行が 1 行もありません (1 行に 15 項目、コールサイン、日付 yy/mm/dd、時刻 hh:mm と J/U が要ります)");
inline QString CsvNothingRead(const QString& firstProblem)
{
    // When the first problem is known, it is appended after "。最初の行: ", giving "…要ります)。最初の行: 1
    // 行目は…". When it is empty, CsvNoLine stands alone.
    return firstProblem.isEmpty() ? CsvNoLine : CsvNoLine + AWARD_TEXT("LogReadTexts", "。最初の行: ") + firstProblem;
}

// Summary
inline QString SkippedNoCall(int n)
{
    return AWARD_TEXT("LogReadTexts", "CALL のない %1 件を読み飛ばしました。").arg(n);
}
inline QString SkippedNoDate(int n)
{
    return AWARD_TEXT("LogReadTexts", "QSO_DATE のない %1 件を読み飛ばしました。").arg(n);
}
inline QString LengthsAsCharacters(int n)
{
    return AWARD_TEXT("LogReadTexts", "%1 個の項目の長さがバイト数でなく文字数で書かれていたので、文字数として読みました。").arg(n);
}
// ProblemCount heads the list of problems. InRecord and InFile each indent a problem by two
// spaces, and AndMore counts the problems that are not listed.
inline QString ProblemCount(qint64 n)
{
    return AWARD_TEXT("LogReadTexts", "気になる点が %1 件ありました:").arg(n);
}
inline QString InRecord(qint64 record, const QString& text)
{
    return AWARD_TEXT("LogReadTexts", "  %1 件目: %2").arg(record).arg(text);
}
inline QString InFile(const QString& text)
{
    return AWARD_TEXT("LogReadTexts", "  ファイル: %1").arg(text);
}
inline QString AndMore(qint64 n)
{
    return AWARD_TEXT("LogReadTexts", "  ほか %1 件").arg(n);
}
} // namespace LogReadTexts
