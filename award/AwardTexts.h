#pragma once
// Texts of the award rules and the League's reference lists that users see.

#include "platform/Text.h"

#include <QString>

namespace AwardTexts {

// The choices of contacts and of the date written, as the window and the
// messages name them.
inline constexpr Text AllContacts = AWARD_TEXT("AwardTexts", "全交信");
inline constexpr Text Jcc = AWARD_TEXT("AwardTexts", "JCC");
inline constexpr Text Jcg = AWARD_TEXT("AwardTexts", "JCG");
inline constexpr Text Waja = AWARD_TEXT("AwardTexts", "WAJA");
inline constexpr Text DatesJapanForJapanese = AWARD_TEXT("AwardTexts", "日本の局は日本時間、ほかは UTC");
inline constexpr Text DatesUtc = AWARD_TEXT("AwardTexts", "すべて UTC");
inline constexpr Text DatesJapan = AWARD_TEXT("AwardTexts", "すべて日本時間");

// What an award counts.
inline constexpr Text NeedsConfirmed = AWARD_TEXT("AwardTexts", "QSL の届いた (QSL_RCVD、LOTW_QSL_RCVD、EQSL_QSL_RCVD のどれかが Y か V の) 日本の局との交信で、");
inline constexpr Text NeedsJcc = AWARD_TEXT("AwardTexts", "CNTY に JCC 番号 (市は 4 桁、区は 6 桁) のあるもののうち、連盟のリストで交信日 (日本時間) に有効なものを数えます。");
inline constexpr Text NeedsJcg = AWARD_TEXT("AwardTexts", "CNTY に JCG 番号 (郡は 5 桁) のあるもののうち、連盟のリストで交信日 (日本時間) に有効なものを数えます。");
inline constexpr Text NeedsWaja = AWARD_TEXT("AwardTexts", "STATE に都道府県番号 (01〜47) のあるもの、STATE がなければ CNTY の JCC・JCG 番号の都道府県で数えます。");

inline QString NotOnList() { return AWARD_TEXT("AwardTexts", "連盟のリストにありません"); }
// date: YYYYMMDD, the last day the reference was valid.
inline QString DeletedAfter(int date)
{
    return AWARD_TEXT("AwardTexts", "%1-%2-%3 に消滅")
        .arg(date / 10000, 4, 10, QLatin1Char('0'))
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}
inline QString StateDisagrees(const QString& state, const QString& fromCounty)
{
    return AWARD_TEXT("AwardTexts", "STATE (%1) と CNTY の都道府県 (%2) が違います。STATE で数えました").arg(state, fromCounty);
}
inline QString NoTimeOn() { return AWARD_TEXT("AwardTexts", "TIME_ON がないので、日付は記録のままです"); }
inline QString NotesHeading(int count)
{
    return AWARD_TEXT("AwardTexts", "次の %1 件の交信は、連盟のリストと照らして注意があります:").arg(count);
}

inline QString MoreNotes(int count) { return AWARD_TEXT("AwardTexts", "ほか %1 件").arg(count); }

inline QString BuiltInList() { return AWARD_TEXT("AwardTexts", "内蔵の連盟リスト"); }
inline QString UserList(const QString& path) { return AWARD_TEXT("AwardTexts", "利用者のリスト (%1)").arg(path); }
inline QString ListInUse(const QString& which, const QString& lastUpdate)
{
    return lastUpdate.isEmpty() ? which : AWARD_TEXT("AwardTexts", "%1、%2 現在").arg(which, lastUpdate);
}
inline QString DamagedList(const QString& path, const QString& reason)
{
    return AWARD_TEXT("AwardTexts", "連盟のリスト %1 を読めませんでした (%2)。内蔵のリストを使います。").arg(path, reason);
}
inline QString CannotOpen(const QString& reason) { return AWARD_TEXT("AwardTexts", "開けません: %1").arg(reason); }
inline QString NotJson(const QString& reason, qint64 offset)
{
    return AWARD_TEXT("AwardTexts", "JSON の形式が正しくありません: %1 (%2 バイト目)").arg(reason).arg(offset);
}
inline QString NotAnObject() { return AWARD_TEXT("AwardTexts", "JSON のオブジェクトではありません"); }
inline QString BadNumber(const QString& key) { return AWARD_TEXT("AwardTexts", "番号 \"%1\" が数字 4〜6 桁ではありません").arg(key); }
inline QString BadEntry(const QString& key, const QString& what)
{
    return AWARD_TEXT("AwardTexts", "番号 %1 の %2 が正しくありません").arg(key, what);
}
inline QString NoEntries() { return AWARD_TEXT("AwardTexts", "番号が一つもありません"); }
inline QString BadPrefecture(const QString& key) { return AWARD_TEXT("AwardTexts", "都道府県 \"%1\" が正しくありません").arg(key); }

} // namespace AwardTexts
