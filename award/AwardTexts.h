/*
 * Holds the texts users see for the contact choices, the award rules, the notes on single contacts
 * and the messages about the League's reference lists. Fixed wording sits in Text constants, and
 * wording with details in inline functions that fill the %1, %2 places with QString::arg. Dates
 * come in as YYYYMMDD integers and are split by division into zero-padded year, month and day. A
 * separate namespace holds the message for too many endorsements.
 */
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
inline constexpr Text Ajd = AWARD_TEXT("AwardTexts", "AJD");
inline constexpr Text Aja = AWARD_TEXT("AwardTexts", "AJA");
inline constexpr Text AjaYear = AWARD_TEXT("AwardTexts", "年間AJA");
inline constexpr Text Waca = AWARD_TEXT("AwardTexts", "WACA");
inline constexpr Text Waga = AWARD_TEXT("AwardTexts", "WAGA");
// The yearly AJA's season, after the award's caption.
inline constexpr Text SeasonCaption = AWARD_TEXT("AwardTexts", "%1 年度");
inline constexpr Text SatelliteEndorsement = AWARD_TEXT("AwardTexts", "衛星");
// Between the items of a list in a sentence.
inline constexpr Text ListSeparator = AWARD_TEXT("AwardTexts", "、");
// ContactDate.cpp's kNames pairs these three texts with the DateChoice values, and ParseDateChoice
// accepts both a caption's toString() and its source() text, so editing a caption changes what
// input parses.
inline constexpr Text DatesJapanForJapanese = AWARD_TEXT("AwardTexts", "日本の局は日本時間、ほかは UTC");
inline constexpr Text DatesUtc = AWARD_TEXT("AwardTexts", "すべて UTC");
inline constexpr Text DatesJapan = AWARD_TEXT("AwardTexts", "すべて日本時間");

// What an award counts.
inline constexpr Text NeedsConfirmed = AWARD_TEXT("AwardTexts", "QSL の届いた (QSL_RCVD、LOTW_QSL_RCVD、EQSL_QSL_RCVD のどれかが Y か V の) 日本の局との交信で、");
// The 4- and 6-digit numbers named here, with JCG's 5 digits below, are the range BadNumber
// rejects numbers outside of.
inline constexpr Text NeedsJcc = AWARD_TEXT("AwardTexts", "CNTY に JCC 番号 (市は 4 桁、区は 6 桁) のあるもののうち、連盟のリストで交信日 (日本時間) に有効なものを数えます。");
inline constexpr Text NeedsJcg = AWARD_TEXT("AwardTexts", "CNTY に JCG 番号 (郡は 5 桁) のあるもののうち、連盟のリストで交信日 (日本時間) に有効なものを数えます。");
// Same fallback order as the header's description of WAJA: the STATE number first, and only
// without it the prefecture of the CNTY number.
inline constexpr Text NeedsWaja = AWARD_TEXT("AwardTexts", "STATE に都道府県番号 (01〜47) のあるもの、STATE がなければ CNTY の JCC・JCG 番号の都道府県で数えます。");
inline constexpr Text NeedsAjd = AWARD_TEXT("AwardTexts", "STATE または CNTY の都道府県の属するエリア、なければ移動地のエリア (/3 など) かコールサインの数字で数えます。");
inline constexpr Text NeedsAja = AWARD_TEXT("AwardTexts", "CNTY の市・郡・区の番号 (政令指定都市は 6 桁の区) で数え、一つの局は一度だけ数えます。");
inline constexpr Text NeedsAjaYear = AWARD_TEXT("AwardTexts", "選んだ年度 (4月1日〜3月31日、日本時間) の日本の局との交信で、CNTY の市・郡・区の番号 (政令指定都市は 6 桁の区) で数え、一つの局は一度だけ数えます (QSL は不要)。");
inline constexpr Text NeedsWaca = AWARD_TEXT("AwardTexts", "CNTY に JCC 番号のあるもののうち、最後の交信の日に存在する市を数えます。");
inline constexpr Text NeedsWaga = AWARD_TEXT("AwardTexts", "CNTY に JCG 番号のあるもののうち、最後の交信の日に存在する郡を数えます。");

inline QString NotOnList() { return AWARD_TEXT("AwardTexts", "連盟のリストにありません"); }
// date: YYYYMMDD, the last day the reference was valid.
inline QString DeletedAfter(int date)
{
    // The YYYYMMDD number is split by division, with 19520729 giving 19520729 / 10000 = 1952,
    // 19520729 / 100 % 100 = 7 padded to "07", and 19520729 % 100 = 29, so the day prints as
    // 1952-07-29.
    return AWARD_TEXT("AwardTexts", "%1-%2-%3 に消滅")
        .arg(date / 10000, 4, 10, QLatin1Char('0'))
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}
// The two-argument arg fills %1 with the STATE and %2 with the county's prefecture in one pass, so
// a "%2" inside the STATE text is not replaced again.
inline QString StateDisagrees(const QString& state, const QString& fromCounty)
{
    return AWARD_TEXT("AwardTexts", "STATE (%1) と CNTY の都道府県 (%2) が違います。STATE で数えました").arg(state, fromCounty);
}
// Names the same cutoff day that the SelectContacts description in AwardSelection.h gives; change
// both together.
inline QString BeforeFirstDay() { return AWARD_TEXT("AwardTexts", "1952-07-29 より前の交信は数えません"); }
inline QString MaritimeOrAircraft() { return AWARD_TEXT("AwardTexts", "海上移動 (/MM)・航空移動 (/AM) の局との交信は数えません"); }
inline QString NoWard() { return AWARD_TEXT("AwardTexts", "政令指定都市の番号で区がないので AJA には数えません"); }
// deleted, last: YYYYMMDD.
inline QString GoneBeforeLast(int deleted, int last)
{
    // Made of the DeletedAfter text followed by a second sentence with the date counted on,
    // formatted the same way; the two numbers correspond to CompactNote::argument and
    // CompactNote::last for Kind::GoneBeforeLast.
    return DeletedAfter(deleted) + AWARD_TEXT("AwardTexts", "。最後の交信 (%1-%2-%3) の日には存在しないので数えません")
                                       .arg(last / 10000, 4, 10, QLatin1Char('0'))
                                       .arg(last / 100 % 100, 2, 10, QLatin1Char('0'))
                                       .arg(last % 100, 2, 10, QLatin1Char('0'));
}
inline QString NoTxPower(int count)
{
    // count is the number of contacts that KeptByEndorsements turned away with *noPower set, that
    // is, QRP was asked for and txPower is negative.
    return AWARD_TEXT("AwardTexts", "送信出力 (TX_PWR) の記録がない %1 件の交信は QRP に数えません").arg(count);
}
inline QString OneBandOnly(const QString& award, const QString& band)
{
    return AWARD_TEXT("AwardTexts", "%1 は 2 バンド以上の交信が必要ですが、選んだ交信はすべて %2 MHz です").arg(award, band);
}
// Matches PrintedDate's case in which *keptAsLogged is set: the date cannot be moved to another
// zone without the hour.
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
    // An empty lastUpdate leaves the name of the list alone; otherwise it is followed by the as-of
    // text, as in the built-in list's name, then the date.
    return lastUpdate.isEmpty() ? which : AWARD_TEXT("AwardTexts", "%1、%2 現在").arg(which, lastUpdate);
}
inline QString DamagedList(const QString& path, const QString& reason)
{
    return AWARD_TEXT("AwardTexts", "連盟のリスト %1 を読めませんでした (%2)。内蔵のリストを使います。").arg(path, reason);
}
inline QString CannotOpen(const QString& reason) { return AWARD_TEXT("AwardTexts", "開けません: %1").arg(reason); }
// The offset is filled by a second arg call, after reason has taken %1.
inline QString NotJson(const QString& reason, qint64 offset)
{
    return AWARD_TEXT("AwardTexts", "JSON の形式が正しくありません: %1 (%2 バイト目)").arg(reason).arg(offset);
}
inline QString NotAnObject() { return AWARD_TEXT("AwardTexts", "JSON のオブジェクトではありません"); }
// Four to six digits covers the 4-digit city, 5-digit county and 6-digit ward numbers that the
// Needs texts describe.
inline QString BadNumber(const QString& key) { return AWARD_TEXT("AwardTexts", "番号 \"%1\" が数字 4〜6 桁ではありません").arg(key); }
inline QString BadEntry(const QString& key, const QString& what)
{
    return AWARD_TEXT("AwardTexts", "番号 %1 の %2 が正しくありません").arg(key, what);
}
inline QString NoEntries() { return AWARD_TEXT("AwardTexts", "番号が一つもありません"); }
inline QString BadPrefecture(const QString& key) { return AWARD_TEXT("AwardTexts", "都道府県 \"%1\" が正しくありません").arg(key); }

} // namespace AwardTexts

namespace EndorsementTexts {

// chosen: the endorsements as EndorsementCaption() writes them.
inline QString TooMany(const QString& chosen)
{
    // The five items named here are the ones Endorsements::count adds up, so the limit of three is
    // checked against that count.
    return AWARD_TEXT("AwardTexts", "特記は 3 つまでです (バンド、モード、QRP、衛星、D-STAR から): %1").arg(chosen);
}

} // namespace EndorsementTexts
