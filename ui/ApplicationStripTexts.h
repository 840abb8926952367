#pragma once
// Texts of the window's top-up applications and exclusion mark.

#include <QString>

namespace ApplicationStripTexts {
inline const QString Frame = QStringLiteral("申請");
inline const QString NewOnly = QStringLiteral("前回までの申請分を除く");
inline const QString NewOnlyTip = QStringLiteral("同じアワード・同じバンドで申請済みにした照合番号を除き、新しいものだけを 1 から並べます");
inline const QString ExcludeMark = QStringLiteral("除外マーク");
inline const QString ExcludeMarkTip = QStringLiteral("HAMLOG の QSL 欄の 1 文字目がこの文字の交信はアワードに数えません (空: なし)");
inline const QString MarkApplied = QStringLiteral("申請済みにする");
inline const QString TakeBack = QStringLiteral("最後の申請を取り消す");
inline QString AskMarkApplied(const QString& award, int references)
{
    return QStringLiteral("この %1 の一覧 (照合番号 %2 件) を申請済みとして記録しますか?\n"
                          "記録すると「前回までの申請分を除く」で次の申請から除かれます。")
        .arg(award)
        .arg(references);
}
inline QString Recorded(const QString& award, int references, const QString& path)
{
    return QStringLiteral("%1 の照合番号 %2 件を申請済みとして記録しました。\n%3").arg(award).arg(references).arg(path);
}
inline const QString AskTakeBack = QStringLiteral("最後に記録した申請を取り消しますか?");
inline QString TakenBack(const QString& award, const QString& band, const QString& date, int references)
{
    return QStringLiteral("%1 (バンド: %2) %3 の申請 (照合番号 %4 件) を取り消しました。")
        .arg(award, band.isEmpty() ? QStringLiteral("すべて") : band, date)
        .arg(references);
}
inline const QString NotSaved = QStringLiteral("除外マークを設定ファイルに保存できません:\n%1");
} // namespace ApplicationStripTexts
