#pragma once
// Texts of the summary window.

#include <QString>

namespace SummaryTexts {

inline QString Title(const QString& award) { return QStringLiteral("集計 - %1").arg(award); }
inline QString Number() { return QStringLiteral("番号"); }
inline QString Name() { return QStringLiteral("名称"); }
inline QString Prefecture() { return QStringLiteral("都道府県"); }
inline QString State() { return QStringLiteral("状態"); }
inline QString Callsign() { return QStringLiteral("コールサイン"); }
inline QString Date() { return QStringLiteral("日付"); }
inline QString Deleted() { return QStringLiteral("消滅日"); }
inline QString ShowStates() { return QStringLiteral("表示:"); }
inline QString ExportCsv() { return QStringLiteral("CSV に書き出す..."); }
inline QString Close() { return QStringLiteral("閉じる"); }
inline QString SaveCsvTitle() { return QStringLiteral("CSV に書き出す"); }
inline QString CsvFilter() { return QStringLiteral("CSV (*.csv)"); }
inline QString SuggestedName(const QString& award) { return QStringLiteral("%1集計.csv").arg(award); }
inline QString Shown(int shown, int total) { return QStringLiteral("%1 / %2 件を表示").arg(shown).arg(total); }

} // namespace SummaryTexts
