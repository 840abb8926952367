#pragma once
// Texts of the print run that users see.

#include <QString>

namespace PrintTexts {
// The title of the run's message boxes.
inline const QString TitleRavo = QStringLiteral("RAVO");
inline const QString RemarksTooMany = QStringLiteral("備考欄には二項目以上は指定できません");
inline const QString BadCorrection =
    QStringLiteral("環境ﾌｧｲﾙの印刷位置の補正値が読めません: %1\n"
                   "「印刷位置の変更処理」で正しい値を保存してから印刷してください");
inline const QString PrintFailed = QStringLiteral("印刷できませんでした。\n%1\n%2 ページ目の印刷で中止しました。");
inline const QString WorkFileUnreadable = QStringLiteral("ワークファイルを最後まで読めませんでした。\n%1");
} // namespace PrintTexts
