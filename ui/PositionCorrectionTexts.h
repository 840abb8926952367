#pragma once
// Texts of the position dialog and the position test page that users see,
// kept together so they can be held against the design line by line.

#include "platform/Text.h"

#include "calibration/PositionTestTexts.h"

#include <QString>

namespace PositionCorrectionTexts {
inline constexpr Text Caption = AWARD_TEXT("PositionCorrectionTexts", "印刷位置の変更");
inline constexpr Text Save = AWARD_TEXT("PositionCorrectionTexts", "保存");
inline constexpr Text Up = AWARD_TEXT("PositionCorrectionTexts", "上");
inline constexpr Text Left = AWARD_TEXT("PositionCorrectionTexts", "左");
inline constexpr Text Right = AWARD_TEXT("PositionCorrectionTexts", "右");
inline constexpr Text Down = AWARD_TEXT("PositionCorrectionTexts", "下");
inline constexpr Text Cancel = AWARD_TEXT("PositionCorrectionTexts", "中止");
inline constexpr Text HorizontalCaption = AWARD_TEXT("PositionCorrectionTexts", "左右補正値");
inline constexpr Text VerticalCaption = AWARD_TEXT("PositionCorrectionTexts", "上下補正値");
inline const QString LabelDesign = QStringLiteral("Label1");

// Followed by a line feed and the environment file's path.
inline constexpr Text ErrorNumber03 = AWARD_TEXT("PositionCorrectionTexts", " エラー番号  03番 ファイルが見つかりません ");
inline constexpr Text ErrorNumber02 = AWARD_TEXT("PositionCorrectionTexts", "エラー番号 02 ファイルが見当たりません ");

// A correction whose line the environment file lacks cannot be changed: the
// file only ever gets existing lines replaced.
inline constexpr Text NoEntry = AWARD_TEXT("PositionCorrectionTexts", "（なし）");
inline constexpr Text NoEntryTip = AWARD_TEXT("PositionCorrectionTexts", "環境ファイルに %1 の行がないため変更できません");
// %1 the frame's caption, %2 the text shown.
inline constexpr Text NotANumber = AWARD_TEXT("PositionCorrectionTexts", "%1「%2」は数値ではありません。0 から変更します。");
// %1 the key, %2 the frame's caption, %3 the path.
inline constexpr Text NotStored = AWARD_TEXT("PositionCorrectionTexts", "環境ファイルに %1 の行がなくなったため、%2は保存されませんでした\n%3");
} // namespace PositionCorrectionTexts
