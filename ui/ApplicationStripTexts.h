/*
 * Holds the user-visible texts of the application row and the exclusion mark as Text constants
 * made with AWARD_TEXT under the context "ApplicationStripTexts". Three inline functions fill
 * placeholders: the recording question, the recorded message and the taken-back message.
 */
#pragma once
// Texts of the window's top-up applications and exclusion mark.

#include "platform/Text.h"

#include <QString>

namespace ApplicationStripTexts {
inline constexpr Text Frame = AWARD_TEXT("ApplicationStripTexts", "申請");
inline constexpr Text NewOnly = AWARD_TEXT("ApplicationStripTexts", "前回までの申請分を除く");
inline constexpr Text NewOnlyTip = AWARD_TEXT("ApplicationStripTexts", "同じアワード・同じバンドで申請済みにした照合番号を除き、新しいものだけを 1 から並べます");
inline constexpr Text ExcludeMark = AWARD_TEXT("ApplicationStripTexts", "除外マーク");
inline constexpr Text ExcludeMarkTip = AWARD_TEXT("ApplicationStripTexts", "HAMLOG の QSL 欄の 1 文字目がこの文字の交信はアワードに数えません (空: なし)");
inline constexpr Text MarkApplied = AWARD_TEXT("ApplicationStripTexts", "申請済みにする");
inline constexpr Text TakeBack = AWARD_TEXT("ApplicationStripTexts", "最後の申請を取り消す");
// %1 is the award caption and %2 the number of references the list shows.
inline QString AskMarkApplied(const QString& award, int references)
{
    return AWARD_TEXT("ApplicationStripTexts", "この %1 の一覧 (照合番号 %2 件) を申請済みとして記録しますか?\n"
                          "記録すると「前回までの申請分を除く」で次の申請から除かれます。")
        .arg(award)
        .arg(references);
}
// %3 is the history file's path as passed in, on a line of its own.
inline QString Recorded(const QString& award, int references, const QString& path)
{
    return AWARD_TEXT("ApplicationStripTexts", "%1 の照合番号 %2 件を申請済みとして記録しました。\n%3").arg(award).arg(references).arg(path);
}
inline constexpr Text AskTakeBack = AWARD_TEXT("ApplicationStripTexts", "最後に記録した申請を取り消しますか?");
// The three-argument arg fills %1 to %3 in one pass, so a % sequence inside a value is not
// substituted again; %4, the count, is filled afterwards. An empty band is shown as the word for
// "all".
inline QString TakenBack(const QString& award, const QString& band, const QString& date, int references)
{
    return AWARD_TEXT("ApplicationStripTexts", "%1 (バンド: %2) %3 の申請 (照合番号 %4 件) を取り消しました。")
        .arg(award, band.isEmpty() ? AWARD_TEXT("ApplicationStripTexts", "すべて") : band, date)
        .arg(references);
}
// %1 is the error text returned by the settings save.
inline constexpr Text NotSaved = AWARD_TEXT("ApplicationStripTexts", "除外マークを設定ファイルに保存できません:\n%1");
} // namespace ApplicationStripTexts
