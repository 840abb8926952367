/*
 * Holds the captions and tooltips that the print preview window shows, one constant per control or
 * message, all under the PreviewTexts context. PreviewWindow.cpp reaches them through the alias T.
 */
#pragma once
// Texts of the print preview that users see.

#include "platform/Text.h"

#include <QString>

namespace PreviewTexts {
inline constexpr Text Title = AWARD_TEXT("PreviewTexts", "印刷プレビュー");
// Two placeholders: setPage fills the first with the shown page and the second with the run's page
// count.
inline constexpr Text PageOf = AWARD_TEXT("PreviewTexts", "%1 / %2 ページ");
inline constexpr Text FirstPage = AWARD_TEXT("PreviewTexts", "最初のページ");
inline constexpr Text PreviousPage = AWARD_TEXT("PreviewTexts", "前のページ");
inline constexpr Text NextPage = AWARD_TEXT("PreviewTexts", "次のページ");
inline constexpr Text LastPage = AWARD_TEXT("PreviewTexts", "最後のページ");
inline constexpr Text PageNumber = AWARD_TEXT("PreviewTexts", "ページ番号");
// Short caption for the fit-page button; FitPageTip is its tooltip.
inline constexpr Text FitPage = AWARD_TEXT("PreviewTexts", "全体");
inline constexpr Text FitPageTip = AWARD_TEXT("PreviewTexts", "ページ全体を表示");
// Short caption for the fit-width button; FitWidthTip is its tooltip.
inline constexpr Text FitWidth = AWARD_TEXT("PreviewTexts", "幅");
inline constexpr Text FitWidthTip = AWARD_TEXT("PreviewTexts", "ページの幅に合わせる");
inline constexpr Text ZoomIn = AWARD_TEXT("PreviewTexts", "拡大");
inline constexpr Text ZoomOut = AWARD_TEXT("PreviewTexts", "縮小");
inline constexpr Text Print = AWARD_TEXT("PreviewTexts", "印刷");
inline constexpr Text Close = AWARD_TEXT("PreviewTexts", "閉じる");
} // namespace PreviewTexts
