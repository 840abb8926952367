#pragma once
// Texts of the platform layer that users see: titles, printer and PDF failures.

#include "platform/Text.h"

namespace PlatformTexts {
// The title of message boxes given none.
inline constexpr Text ApplicationTitle = AWARD_TEXT("PlatformTexts", "ｱﾜｰﾄﾞログの印刷");
inline constexpr Text CannotReturnToMenu = AWARD_TEXT("PlatformTexts", "メニュープログラムに戻ることができません");
// %1 the font asked for, %2 its stand-in.
inline constexpr Text FontMissing = AWARD_TEXT("PlatformTexts", "フォント「%1」がありません（代わりの %2 もありません）");
// %1 the path, %2 the system's reason.
inline constexpr Text PdfNotCreated = AWARD_TEXT("PlatformTexts", "PDF ファイルを作れません:\n%1\n%2");
inline constexpr Text PdfNotWrittenBecause = AWARD_TEXT("PlatformTexts", "PDF ファイルを書けませんでした:\n%1\n%2");
inline constexpr Text PdfCannotWrite = AWARD_TEXT("PlatformTexts", "PDF ファイルに書けません:\n%1");
inline constexpr Text PdfNotWritten = AWARD_TEXT("PlatformTexts", "PDF ファイルを書けませんでした:\n%1");
inline constexpr Text PdfNoPages = AWARD_TEXT("PlatformTexts", "PDF ファイルに書くページがありません:\n%1");
inline constexpr Text PrintNotStarted = AWARD_TEXT("PlatformTexts", "印刷を開始できません");
inline constexpr Text PrintNotEnded = AWARD_TEXT("PlatformTexts", "印刷を終了できません");
} // namespace PlatformTexts
