/*
 * Holds the translatable strings of the progress summary and the small builders that fill them
 * with counts, dates and names. Each builder wraps an AWARD_TEXT source and fills its %n markers
 * with QString::arg. The class builders choose among reached, next and top-class wordings from the
 * numbers ProgressSummary supplies. CsvHeader alone is a plain literal, so the CSV columns stay
 * untranslated.
 */
#pragma once
// Texts of the progress summary.

#include "platform/Text.h"

#include <QString>

namespace ProgressSummaryTexts {

// The four state captions; WriteSummaryCsv uses their Japanese sources as CSV values.
inline constexpr Text Confirmed = AWARD_TEXT("ProgressSummaryTexts", "確認済");
inline constexpr Text Applied = AWARD_TEXT("ProgressSummaryTexts", "申請済");
inline constexpr Text Worked = AWARD_TEXT("ProgressSummaryTexts", "交信済");
inline constexpr Text NotWorked = AWARD_TEXT("ProgressSummaryTexts", "未交信");

inline QString Totals(int confirmed, int worked, int notWorked, int total)
{
    return AWARD_TEXT("ProgressSummaryTexts", "確認済 %1 / 交信済 %2 / 未交信 %3 (全 %4)").arg(confirmed).arg(worked).arg(notWorked).arg(total);
}
inline QString TotalsApplied(int applied, int confirmed, int worked, int notWorked, int total)
{
    return AWARD_TEXT("ProgressSummaryTexts", "申請済 %1 / 確認済 (未申請) %2 / 交信済 %3 / 未交信 %4 (全 %5)")
        .arg(applied)
        .arg(confirmed)
        .arg(worked)
        .arg(notWorked)
        .arg(total);
}
inline QString AppliedOn(const QString& isoDate, int count)
{
    return AWARD_TEXT("ProgressSummaryTexts", "%1 申請分 %2").arg(isoDate).arg(count);
}
inline QString JccClass(int reached, int next, int confirmed)
{
    // Three forms: nothing reached (the distance to JCC-100), the top class reached (next 0), or a
    // class reached with the distance to the next. For 237 confirmed, reached 200 and next 250
    // give 13 to go.
    if (!reached)
        return AWARD_TEXT("ProgressSummaryTexts", "JCC-100 まであと %1").arg(next - confirmed);
    const QString got = AWARD_TEXT("ProgressSummaryTexts", "JCC-%1 達成").arg(reached);
    if (!next)
        return AWARD_TEXT("ProgressSummaryTexts", "%1 (最上位のクラス)").arg(got);
    return AWARD_TEXT("ProgressSummaryTexts", "%1、次の JCC-%2 まであと %3").arg(got).arg(next).arg(next - confirmed);
}
inline QString WajaClass(int confirmed)
{
    return confirmed >= 47 ? AWARD_TEXT("ProgressSummaryTexts", "WAJA 達成 (47 都道府県)")
                           : AWARD_TEXT("ProgressSummaryTexts", "47 都道府県中 %1、あと %2").arg(confirmed).arg(47 - confirmed);
}
inline QString JcgClass(int confirmed, int next)
{
    // Always names a next step: with 312 confirmed and next 400, it reports 88 to go.
    return AWARD_TEXT("ProgressSummaryTexts", "JCG %1、次の %2 まであと %3").arg(confirmed).arg(next).arg(next - confirmed);
}
// AJD, AJA, the yearly AJA; oneClass: the award has one class, named without its count.
inline QString CountClass(const QString& award, int reached, int next, int confirmed, int first, bool oneClass)
{
    if (!reached)
        return AWARD_TEXT("ProgressSummaryTexts", "%1-%2 まであと %3").arg(award).arg(first).arg(next - confirmed);
    // The count is dropped from the name only for a one-class award whose single class is reached,
    // that is, when reached equals first and next is 0.
    const QString got = first == reached && !next && oneClass
        ? AWARD_TEXT("ProgressSummaryTexts", "%1 達成").arg(award)
        : AWARD_TEXT("ProgressSummaryTexts", "%1-%2 達成").arg(award).arg(reached);
    if (!next)
        return got;
    return AWARD_TEXT("ProgressSummaryTexts", "%1、次のステッカー (%2) まであと %3").arg(got).arg(next).arg(next - confirmed);
}
inline constexpr Text Cities = AWARD_TEXT("ProgressSummaryTexts", "市");
inline constexpr Text Guns = AWARD_TEXT("ProgressSummaryTexts", "郡");
// WACA, WAGA: of the references existing on the date counted.
inline QString EveryClass(const QString& award, const QString& kind, int existing, int worked, const QString& isoDate)
{
    // The date suffix is empty when no date was given, and an existing of 0 always takes the
    // remaining form.
    const QString counted = isoDate.isEmpty() ? QString() : AWARD_TEXT("ProgressSummaryTexts", " (%1 現在)").arg(isoDate);
    if (existing && worked >= existing)
        return AWARD_TEXT("ProgressSummaryTexts", "%1 達成: 存在する %2 %3 すべて%4").arg(award, kind).arg(existing).arg(counted);
    return AWARD_TEXT("ProgressSummaryTexts", "存在する %1 %2 のうち %3、残り %4%5")
        .arg(kind)
        .arg(existing)
        .arg(worked)
        .arg(existing - worked)
        .arg(counted);
}
inline QString Season(int season)
{
    // %1 appears in three places and takes the season each time; %2 is the following year.
    return AWARD_TEXT("ProgressSummaryTexts", "%1 年度 (%1-04-01〜%2-03-31)、申請受付 %2-04-01〜%2-04-30").arg(season).arg(season + 1);
}
inline QString NoSeason() { return AWARD_TEXT("ProgressSummaryTexts", "年度が選ばれていません"); }
inline QString ByPrefecture() { return AWARD_TEXT("ProgressSummaryTexts", "都道府県別:"); }
// Area 10 is shown as 0, matching the AJD row numbers.
inline QString AreaName(int area) { return AWARD_TEXT("ProgressSummaryTexts", "%1 エリア").arg(area % 10); }
inline QString Heading(const QString& award, const QString& band, bool unconfirmed, bool needsQsl = true)
{
    // When the award needs no QSL, that wording replaces both confirmation wordings; an empty band
    // reads as all bands.
    return AWARD_TEXT("ProgressSummaryTexts", "%1 集計 (バンド: %2、%3)")
        .arg(award, band.isEmpty() ? AWARD_TEXT("ProgressSummaryTexts", "すべて") : band,
             !needsQsl ? AWARD_TEXT("ProgressSummaryTexts", "QSL は不要")
             : unconfirmed ? AWARD_TEXT("ProgressSummaryTexts", "QSL 未着の交信も数える") : AWARD_TEXT("ProgressSummaryTexts", "QSL の届いた交信だけ数える"));
}
inline QString ListLine(const QString& description) { return AWARD_TEXT("ProgressSummaryTexts", "リスト: %1").arg(description); }
inline QString MissingHeading(int count) { return AWARD_TEXT("ProgressSummaryTexts", "未確認の番号 (%1):").arg(count); }
inline QString Deleted(const QString& isoDate) { return AWARD_TEXT("ProgressSummaryTexts", "%1 消滅").arg(isoDate); }

// The CSV's column keys, and its states (the Japanese sources of the four
// above), are the same in every language: a table read by other programs.
inline QString CsvHeader()
{
    return QStringLiteral("番号,名称,都道府県,状態,コールサイン,日付,消滅日,申請日");
}
inline QString CannotWrite(const QString& path, const QString& reason)
{
    return AWARD_TEXT("ProgressSummaryTexts", "%1 に書き出せませんでした: %2").arg(path, reason);
}

} // namespace ProgressSummaryTexts
