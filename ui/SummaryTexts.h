/*
 * Gives the summary window's texts as functions, so each one is fetched when it is called, and
 * those with %1 or %2 are filled by arg before they are returned.
 */
#pragma once
// Texts of the summary window.

#include "platform/Text.h"

#include <QString>

namespace SummaryTexts {

inline QString Title(const QString& award) { return AWARD_TEXT("SummaryTexts", "集計 - %1").arg(award); }
inline QString Number() { return AWARD_TEXT("SummaryTexts", "番号"); }
inline QString Name() { return AWARD_TEXT("SummaryTexts", "名称"); }
inline QString Prefecture() { return AWARD_TEXT("SummaryTexts", "都道府県"); }
inline QString State() { return AWARD_TEXT("SummaryTexts", "状態"); }
inline QString Callsign() { return AWARD_TEXT("SummaryTexts", "コールサイン"); }
inline QString Date() { return AWARD_TEXT("SummaryTexts", "日付"); }
inline QString Deleted() { return AWARD_TEXT("SummaryTexts", "消滅日"); }
inline QString ShowStates() { return AWARD_TEXT("SummaryTexts", "表示:"); }
inline QString ExportCsv() { return AWARD_TEXT("SummaryTexts", "CSV に書き出す..."); }
inline QString Close() { return AWARD_TEXT("SummaryTexts", "閉じる"); }
inline QString SaveCsvTitle() { return AWARD_TEXT("SummaryTexts", "CSV に書き出す"); }
// The file filters do not go through AWARD_TEXT, so they stay the same in every language.
inline QString CsvFilter() { return QStringLiteral("CSV (*.csv)"); }
inline QString SuggestedName(const QString& award) { return AWARD_TEXT("SummaryTexts", "%1集計.csv").arg(award); }
inline QString SaveImage() { return AWARD_TEXT("SummaryTexts", "画像として保存..."); }
inline QString SaveImageTitle() { return AWARD_TEXT("SummaryTexts", "画像として保存"); }
inline QString ImageFilter() { return QStringLiteral("PNG (*.png);;SVG (*.svg)"); }
// The suggested name ends in .png, matching the first choice of ImageFilter.
inline QString SuggestedImageName(const QString& award) { return AWARD_TEXT("SummaryTexts", "%1地図.png").arg(award); }
inline QString PrefectureShown(const QString& prefecture)
{
    // Tells the user that clicking the map again brings back every prefecture, as
    // SummaryWindow::pickPrefecture toggles the pick.
    return AWARD_TEXT("SummaryTexts", "%1 だけを表示 (地図をもう一度クリックで全体)").arg(prefecture);
}
// For example, 12 rows shown out of 47 gives "12 / 47 件を表示".
inline QString Shown(int shown, int total) { return AWARD_TEXT("SummaryTexts", "%1 / %2 件を表示").arg(shown).arg(total); }

} // namespace SummaryTexts
