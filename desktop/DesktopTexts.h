#pragma once
// Texts of the system's printer and help behind the platform layer that users see.

#include "platform/Text.h"

namespace DesktopTexts {
// After the program's title.
inline constexpr Text HelpTitleSuffix = AWARD_TEXT("DesktopTexts", " ヘルプ");
inline constexpr Text HelpMissing = AWARD_TEXT("DesktopTexts", "<p>ヘルプファイルが見つかりません:<br>%1</p>");
inline constexpr Text NoPrinterNoFolder = AWARD_TEXT("DesktopTexts", "プリンタがなく、PDF を書くフォルダも作れません:\n%1");
inline constexpr Text PdfNamesUsedUp = AWARD_TEXT("DesktopTexts", "PDF ファイルの名前が尽きました:\n%1");
inline constexpr Text PrinterNotStarted = AWARD_TEXT("DesktopTexts", "プリンタ「%1」で印刷を始められません");
inline constexpr Text PrinterRefused = AWARD_TEXT("DesktopTexts", "プリンタ「%1」が印刷を受け付けませんでした");
} // namespace DesktopTexts
