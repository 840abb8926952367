#pragma once
// Texts of the print preview that users see.

#include <QString>

namespace PreviewTexts {
inline const QString Title = QStringLiteral("印刷プレビュー");
inline const QString PageOf = QStringLiteral("%1 / %2 ページ");
inline const QString FirstPage = QStringLiteral("最初のページ");
inline const QString PreviousPage = QStringLiteral("前のページ");
inline const QString NextPage = QStringLiteral("次のページ");
inline const QString LastPage = QStringLiteral("最後のページ");
inline const QString PageNumber = QStringLiteral("ページ番号");
inline const QString FitPage = QStringLiteral("全体");
inline const QString FitPageTip = QStringLiteral("ページ全体を表示");
inline const QString FitWidth = QStringLiteral("幅");
inline const QString FitWidthTip = QStringLiteral("ページの幅に合わせる");
inline const QString ZoomIn = QStringLiteral("拡大");
inline const QString ZoomOut = QStringLiteral("縮小");
inline const QString Print = QStringLiteral("印刷");
inline const QString Close = QStringLiteral("閉じる");
} // namespace PreviewTexts
