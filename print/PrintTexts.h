#pragma once
// Texts of the print run that users see.

#include "platform/Text.h"

#include <QString>

namespace PrintTexts {
// The title of the run's message boxes.
inline const QString TitleRavo = QStringLiteral("RAVO");
inline constexpr Text RemarksTooMany = AWARD_TEXT("PrintTexts", "備考欄には二項目以上は指定できません");
inline constexpr Text BadCorrection = AWARD_TEXT("PrintTexts", "環境ﾌｧｲﾙの印刷位置の補正値が読めません: %1\n"
                   "「印刷位置の変更処理」で正しい値を保存してから印刷してください");
inline constexpr Text PrintFailed = AWARD_TEXT("PrintTexts", "印刷できませんでした。\n%1\n%2 ページ目の印刷で中止しました。");
inline constexpr Text WorkFileUnreadable = AWARD_TEXT("PrintTexts", "ワークファイルを最後まで読めませんでした。\n%1");
} // namespace PrintTexts
