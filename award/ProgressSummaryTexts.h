#pragma once
// Texts of the progress summary.

#include <QString>

namespace ProgressSummaryTexts {

inline QString Confirmed() { return QStringLiteral("確認済"); }
inline QString Applied() { return QStringLiteral("申請済"); }
inline QString Worked() { return QStringLiteral("交信済"); }
inline QString NotWorked() { return QStringLiteral("未交信"); }

inline QString Totals(int confirmed, int worked, int notWorked, int total)
{
    return QStringLiteral("確認済 %1 / 交信済 %2 / 未交信 %3 (全 %4)").arg(confirmed).arg(worked).arg(notWorked).arg(total);
}
inline QString TotalsApplied(int applied, int confirmed, int worked, int notWorked, int total)
{
    return QStringLiteral("申請済 %1 / 確認済 (未申請) %2 / 交信済 %3 / 未交信 %4 (全 %5)")
        .arg(applied)
        .arg(confirmed)
        .arg(worked)
        .arg(notWorked)
        .arg(total);
}
inline QString AppliedOn(const QString& isoDate, int count)
{
    return QStringLiteral("%1 申請分 %2").arg(isoDate).arg(count);
}
inline QString JccClass(int reached, int next, int confirmed)
{
    if (!reached)
        return QStringLiteral("JCC-100 まであと %1").arg(next - confirmed);
    const QString got = QStringLiteral("JCC-%1 達成").arg(reached);
    if (!next)
        return QStringLiteral("%1 (最上位のクラス)").arg(got);
    return QStringLiteral("%1、次の JCC-%2 まであと %3").arg(got).arg(next).arg(next - confirmed);
}
inline QString WajaClass(int confirmed)
{
    return confirmed >= 47 ? QStringLiteral("WAJA 達成 (47 都道府県)")
                           : QStringLiteral("47 都道府県中 %1、あと %2").arg(confirmed).arg(47 - confirmed);
}
inline QString JcgClass(int confirmed, int next)
{
    return QStringLiteral("JCG %1、次の %2 まであと %3").arg(confirmed).arg(next).arg(next - confirmed);
}
// AJD, AJA, the yearly AJA.
inline QString CountClass(const QString& award, int reached, int next, int confirmed, int first)
{
    if (!reached)
        return QStringLiteral("%1-%2 まであと %3").arg(award).arg(first).arg(next - confirmed);
    const QString got = first == reached && !next && (award == QLatin1String("AJD") || award == QLatin1String("年間AJA"))
        ? QStringLiteral("%1 達成").arg(award)
        : QStringLiteral("%1-%2 達成").arg(award).arg(reached);
    if (!next)
        return got;
    return QStringLiteral("%1、次のステッカー (%2) まであと %3").arg(got).arg(next).arg(next - confirmed);
}
// WACA, WAGA: of the references existing on the date counted.
inline QString EveryClass(const QString& award, const QString& kind, int existing, int worked, const QString& isoDate)
{
    const QString counted = isoDate.isEmpty() ? QString() : QStringLiteral(" (%1 現在)").arg(isoDate);
    if (existing && worked >= existing)
        return QStringLiteral("%1 達成: 存在する %2 %3 すべて%4").arg(award, kind).arg(existing).arg(counted);
    return QStringLiteral("存在する %1 %2 のうち %3、残り %4%5")
        .arg(kind)
        .arg(existing)
        .arg(worked)
        .arg(existing - worked)
        .arg(counted);
}
inline QString Season(int season)
{
    return QStringLiteral("%1 年度 (%1-04-01〜%2-03-31)、申請受付 %2-04-01〜%2-04-30").arg(season).arg(season + 1);
}
inline QString NoSeason() { return QStringLiteral("年度が選ばれていません"); }
inline QString ByPrefecture() { return QStringLiteral("都道府県別:"); }
inline QString AreaName(int area) { return QStringLiteral("%1 エリア").arg(area % 10); }
inline QString Heading(const QString& award, const QString& band, bool unconfirmed, bool needsQsl = true)
{
    return QStringLiteral("%1 集計 (バンド: %2、%3)")
        .arg(award, band.isEmpty() ? QStringLiteral("すべて") : band,
             !needsQsl ? QStringLiteral("QSL は不要")
             : unconfirmed ? QStringLiteral("QSL 未着の交信も数える") : QStringLiteral("QSL の届いた交信だけ数える"));
}
inline QString ListLine(const QString& description) { return QStringLiteral("リスト: %1").arg(description); }
inline QString MissingHeading(int count) { return QStringLiteral("未確認の番号 (%1):").arg(count); }
inline QString Deleted(const QString& isoDate) { return QStringLiteral("%1 消滅").arg(isoDate); }

inline QString CsvHeader()
{
    return QStringLiteral("番号,名称,都道府県,状態,コールサイン,日付,消滅日,申請日");
}
inline QString CannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("%1 に書き出せませんでした: %2").arg(path, reason);
}

} // namespace ProgressSummaryTexts
