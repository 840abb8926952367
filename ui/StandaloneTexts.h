#pragma once
// Texts of the window started on its own: the File menu, the choice of
// contacts, the status line, the language menu.

#include "platform/Text.h"

#include <QString>

namespace StandaloneTexts {
inline constexpr Text MenuFile = AWARD_TEXT("StandaloneTexts", "ファイル");
inline constexpr Text MenuOpen = AWARD_TEXT("StandaloneTexts", "開く...");
inline constexpr Text MenuQuit = AWARD_TEXT("StandaloneTexts", "終了");
inline constexpr Text AwardFrame = AWARD_TEXT("StandaloneTexts", "交信の選択");
inline constexpr Text Unconfirmed = AWARD_TEXT("StandaloneTexts", "QSL未着も含める");
inline constexpr Text OpenTitle = AWARD_TEXT("StandaloneTexts", "ログを開く");
inline constexpr Text OpenFilter = AWARD_TEXT("StandaloneTexts",
    "ログ (*.adi *.adif *.adx *.csv *.ADI *.ADIF *.ADX *.CSV *.txt *.TXT);;ADIF (*.adi *.adif *.adx *.ADI *.ADIF *.ADX);;"
    "HAMLOG CSV (*.csv *.CSV);;すべてのファイル (*)");
inline constexpr Text WorkFileAwards = AWARD_TEXT("StandaloneTexts", "Work.Txt は全交信をそのままの順で印刷します");
inline constexpr Text ZerosRestored = AWARD_TEXT("StandaloneTexts",
    "CNTY の JCC 番号が 3 桁の交信が %1 件ありました。先頭の 0 が落ちたものとして補います (例 602 → 0602)。");

// The status line: %1 the log's name, %2 its contacts, %3 those listed, %4 the choice.
inline constexpr Text Counts = AWARD_TEXT("StandaloneTexts", "%1: 交信 %2 件、印刷する交信 %3 件 (%4)");
inline constexpr Text CountsNewOnly = AWARD_TEXT("StandaloneTexts", "、前回までの申請分を除く");
inline constexpr Text CountsZerosRestored = AWARD_TEXT("StandaloneTexts", "、JCC 番号 %1 件に先頭の 0 を補いました");

// The language menu: its title and the languages by their own names, the
// same in every language, so that anyone finds their own.
inline const QString MenuLanguage = QStringLiteral("言語 / Language");
inline const QString LanguageJapanese = QStringLiteral("日本語");
inline const QString LanguageEnglish = QStringLiteral("English");
inline constexpr Text LanguageAutomatic = AWARD_TEXT("StandaloneTexts", "自動 (利用者の言語)");
inline constexpr Text LanguageNotSaved = AWARD_TEXT("StandaloneTexts", "言語の設定を保存できません:\n%1");
inline constexpr Text LanguageAtNextStart = AWARD_TEXT("StandaloneTexts", "言語は次に起動したときから切り替わります。");
} // namespace StandaloneTexts
