#pragma once
// Texts of the position test page and its print that users see.

#include "platform/Text.h"

#include <QString>

namespace PositionTestTexts {
inline const QString Mark = QStringLiteral("+");
inline constexpr Text Instruction1 = AWARD_TEXT("PositionTestTexts", "この上に印刷されている + の中心が用紙の上端及び左端から それぞれ 100ﾐﾘとなるように");
// An ideographic space (U+3000) follows 処理.
inline constexpr Text Instruction2 = AWARD_TEXT("PositionTestTexts", "印刷位置の変更処理\u3000を行って下さい");

// %1 the entry as found, %2 the path.
inline constexpr Text BadCorrection = AWARD_TEXT("PositionTestTexts", "環境ファイルの補正値が数値ではないため、テストプリントを印刷しません\n%1\n%2\n「印刷位置の変更処理」で補正値を直してください");
// %1 the printer's own reason.
inline constexpr Text PrintFailed = AWARD_TEXT("PositionTestTexts", "テストプリントを印刷できませんでした\n%1");
} // namespace PositionTestTexts
