#pragma once
// What the program tells about the sheet: the formats by name, the ruled-line
// test print's failure. Translated, unlike the sheet's own texts (SheetTexts.h).

#include "platform/Text.h"

namespace SheetMessageTexts {
inline constexpr Text ListA80 = AWARD_TEXT("SheetMessageTexts", "リストA80局");
inline constexpr Text ListB = AWARD_TEXT("SheetMessageTexts", "リストB");
inline constexpr Text Elog = AWARD_TEXT("SheetMessageTexts", "電子ログ");
inline constexpr Text ListA40 = AWARD_TEXT("SheetMessageTexts", "リストA40局");
inline constexpr Text RuledTestFailed = AWARD_TEXT("SheetMessageTexts", "罫線印刷テストを印刷できませんでした。");
} // namespace SheetMessageTexts
