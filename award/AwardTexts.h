#pragma once
// Texts of the award rules and the League's reference lists that users see.

#include <QString>

namespace AwardTexts {

inline QString NotOnList() { return QStringLiteral("連盟のリストにありません"); }
// date: YYYYMMDD, the last day the reference was valid.
inline QString DeletedAfter(int date)
{
    return QStringLiteral("%1-%2-%3 に消滅")
        .arg(date / 10000, 4, 10, QLatin1Char('0'))
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}
inline QString StateDisagrees(const QString& state, const QString& fromCounty)
{
    return QStringLiteral("STATE (%1) と CNTY の都道府県 (%2) が違います。STATE で数えました").arg(state, fromCounty);
}
inline QString BeforeFirstDay() { return QStringLiteral("1952-07-29 より前の交信は数えません"); }
inline QString MaritimeOrAircraft() { return QStringLiteral("海上移動 (/MM)・航空移動 (/AM) の局との交信は数えません"); }
inline QString NoWard() { return QStringLiteral("政令指定都市の番号で区がないので AJA には数えません"); }
// deleted, last: YYYYMMDD.
inline QString GoneBeforeLast(int deleted, int last)
{
    return DeletedAfter(deleted) + QStringLiteral("。最後の交信 (%1-%2-%3) の日には存在しないので数えません")
                                       .arg(last / 10000, 4, 10, QLatin1Char('0'))
                                       .arg(last / 100 % 100, 2, 10, QLatin1Char('0'))
                                       .arg(last % 100, 2, 10, QLatin1Char('0'));
}
inline QString NoTxPower(int count)
{
    return QStringLiteral("送信出力 (TX_PWR) の記録がない %1 件の交信は QRP に数えません").arg(count);
}
inline QString OneBandOnly(const QString& award, const QString& band)
{
    return QStringLiteral("%1 は 2 バンド以上の交信が必要ですが、選んだ交信はすべて %2 MHz です").arg(award, band);
}
inline QString NoTimeOn() { return QStringLiteral("TIME_ON がないので、日付は記録のままです"); }
inline QString NotesHeading(int count)
{
    return QStringLiteral("次の %1 件の交信は、連盟のリストと照らして注意があります:").arg(count);
}

inline QString MoreNotes(int count) { return QStringLiteral("ほか %1 件").arg(count); }

inline QString BuiltInList() { return QStringLiteral("内蔵の連盟リスト"); }
inline QString UserList(const QString& path) { return QStringLiteral("利用者のリスト (%1)").arg(path); }
inline QString ListInUse(const QString& which, const QString& lastUpdate)
{
    return lastUpdate.isEmpty() ? which : QStringLiteral("%1、%2 現在").arg(which, lastUpdate);
}
inline QString DamagedList(const QString& path, const QString& reason)
{
    return QStringLiteral("連盟のリスト %1 を読めませんでした (%2)。内蔵のリストを使います。").arg(path, reason);
}
inline QString CannotOpen(const QString& reason) { return QStringLiteral("開けません: %1").arg(reason); }
inline QString NotJson(const QString& reason, qint64 offset)
{
    return QStringLiteral("JSON の形式が正しくありません: %1 (%2 バイト目)").arg(reason).arg(offset);
}
inline QString NotAnObject() { return QStringLiteral("JSON のオブジェクトではありません"); }
inline QString BadNumber(const QString& key) { return QStringLiteral("番号 \"%1\" が数字 4〜6 桁ではありません").arg(key); }
inline QString BadEntry(const QString& key, const QString& what)
{
    return QStringLiteral("番号 %1 の %2 が正しくありません").arg(key, what);
}
inline QString NoEntries() { return QStringLiteral("番号が一つもありません"); }
inline QString BadPrefecture(const QString& key) { return QStringLiteral("都道府県 \"%1\" が正しくありません").arg(key); }

} // namespace AwardTexts

namespace EndorsementTexts {

// chosen: the endorsements as EndorsementCaption() writes them.
inline QString TooMany(const QString& chosen)
{
    return QStringLiteral("特記は 3 つまでです (バンド、モード、QRP、衛星、D-STAR から): %1").arg(chosen);
}

} // namespace EndorsementTexts
