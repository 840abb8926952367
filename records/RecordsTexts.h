#pragma once
// Texts of the environment and settings files that users see. A line feed and the path follow the first ones.

#include "platform/Text.h"

namespace RecordsTexts {
inline constexpr Text StaleCopyNotRemoved = AWARD_TEXT("RecordsTexts", "一時ファイルを削除できません\n");
inline constexpr Text EnvNotRead = AWARD_TEXT("RecordsTexts", "環境ファイルを読めません\n");
inline constexpr Text EnvReadOnly = AWARD_TEXT("RecordsTexts", "環境ファイルに書き込めません（読み取り専用）\n");
inline constexpr Text EnvNotSaved = AWARD_TEXT("RecordsTexts", "環境ファイルを保存できません\n");
inline constexpr Text SettingsFolderNotMade = AWARD_TEXT("RecordsTexts", "設定ファイルのフォルダを作れません:\n%1");
// %1 the path, %2 the system's reason.
inline constexpr Text SettingsNotMade = AWARD_TEXT("RecordsTexts", "設定ファイルを作れません:\n%1\n%2");
} // namespace RecordsTexts
