/*
 * Builds the messages the application history shows users, each wrapped in AWARD_TEXT under the
 * "ApplicationTexts" context. Fixed messages are constexpr Text constants, and those that need
 * details are inline functions that fill %1 and %2 with arg(). Paths and folders go through
 * QDir::toNativeSeparators, so they appear with the platform's own separators.
 */
#pragma once
// Texts of the application history that users see, kept together.

#include "platform/Text.h"

#include <QDir>
#include <QString>

namespace ApplicationTexts {
inline QString Damaged(const QString& path, const QString& reason)
{
    return AWARD_TEXT("ApplicationTexts", "申請の記録「%1」が壊れています (%2)。\n"
                          "このファイルには手を付けていません。直すか別の場所へ移すまで、申請は記録できません。")
        .arg(QDir::toNativeSeparators(path), reason);
}
inline QString NotJson(const QString& parserText, qint64 offset)
{
    // offset is the parser's byte offset, shown as given.
    return AWARD_TEXT("ApplicationTexts", "JSON として読めません: %1、%2 バイト目").arg(parserText).arg(offset);
}
inline constexpr Text NotAnObject = AWARD_TEXT("ApplicationTexts", "全体が { } で囲まれた形ではありません");
inline constexpr Text NoApplicationList = AWARD_TEXT("ApplicationTexts", "\"applications\" の一覧がありません");
inline QString BadApplication(qsizetype number, const QString& what)
{
    // number is fromJson's 1-based position in the array, and what is a quoted key such as "band".
    return AWARD_TEXT("ApplicationTexts", "%1 番目の申請の %2 が読めません").arg(number).arg(what);
}
inline QString BadReference(qsizetype application, qsizetype number)
{
    // Both counts are 1-based, the application's count first.
    return AWARD_TEXT("ApplicationTexts", "%1 番目の申請の %2 番目の照合番号 (\"reference\") が読めません").arg(application).arg(number);
}
inline QString CannotRead(const QString& path, const QString& reason)
{
    return AWARD_TEXT("ApplicationTexts", "申請の記録「%1」を読めません: %2").arg(QDir::toNativeSeparators(path), reason);
}
inline QString CannotWrite(const QString& path, const QString& reason)
{
    // Names the path and the reason SaveWhole gave.
    return AWARD_TEXT("ApplicationTexts", "申請の記録「%1」を書けません: %2。前の記録はそのまま残っています")
        .arg(QDir::toNativeSeparators(path), reason);
}
inline QString CannotMakeFolder(const QString& folder)
{
    return AWARD_TEXT("ApplicationTexts", "申請の記録のフォルダー「%1」を作れません").arg(QDir::toNativeSeparators(folder));
}
inline constexpr Text NoCallsign = AWARD_TEXT("ApplicationTexts", "申請者のコールサインがないため、申請を記録できません");
inline constexpr Text NothingToRecord = AWARD_TEXT("ApplicationTexts", "一覧に照合番号がないため、申請として記録するものがありません (全交信の一覧は記録できません)");
inline constexpr Text NothingToTakeBack = AWARD_TEXT("ApplicationTexts", "取り消す申請がありません");
} // namespace ApplicationTexts
