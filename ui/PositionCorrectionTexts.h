#pragma once
// Texts of the position dialog and the position test page that users see,
// kept together so they can be held against the design line by line.

#include "calibration/PositionTestTexts.h"

#include <QString>

namespace PositionCorrectionTexts {
inline const QString Caption = QStringLiteral("印刷位置の変更");
inline const QString Save = QStringLiteral("保存");
inline const QString Up = QStringLiteral("上");
inline const QString Left = QStringLiteral("左");
inline const QString Right = QStringLiteral("右");
inline const QString Down = QStringLiteral("下");
inline const QString Cancel = QStringLiteral("中止");
inline const QString HorizontalCaption = QStringLiteral("左右補正値");
inline const QString VerticalCaption = QStringLiteral("上下補正値");
inline const QString LabelDesign = QStringLiteral("Label1");

// Followed by a line feed and the environment file's path.
inline const QString ErrorNumber03 = QStringLiteral(" エラー番号  03番 ファイルが見つかりません ");
inline const QString ErrorNumber02 = QStringLiteral("エラー番号 02 ファイルが見当たりません ");

// A correction whose line the environment file lacks cannot be changed: the
// file only ever gets existing lines replaced.
inline const QString NoEntry = QStringLiteral("（なし）");
inline const QString NoEntryTip = QStringLiteral("環境ファイルに %1 の行がないため変更できません");
// %1 the frame's caption, %2 the text shown.
inline const QString NotANumber = QStringLiteral("%1「%2」は数値ではありません。0 から変更します。");
// %1 the key, %2 the frame's caption, %3 the path.
inline const QString NotStored = QStringLiteral("環境ファイルに %1 の行がなくなったため、%2は保存されませんでした\n%3");
} // namespace PositionCorrectionTexts
