#pragma once
// Texts of the position test page and its print that users see.

#include <QString>

namespace PositionTestTexts {
inline const QString Mark = QStringLiteral("+");
inline const QString Instruction1 = QStringLiteral("この上に印刷されている + の中心が用紙の上端及び左端から それぞれ 100ﾐﾘとなるように");
// An ideographic space (U+3000) follows 処理.
inline const QString Instruction2 = QStringLiteral("印刷位置の変更処理\u3000を行って下さい");

// %1 the entry as found, %2 the path.
inline const QString BadCorrection =
    QStringLiteral("環境ファイルの補正値が数値ではないため、テストプリントを印刷しません\n%1\n%2\n「印刷位置の変更処理」で補正値を直してください");
// %1 the printer's own reason.
inline const QString PrintFailed = QStringLiteral("テストプリントを印刷できませんでした\n%1");
} // namespace PositionTestTexts
