#include "award/Award.h"

#include <array>

namespace {
using C = AwardChoice;
using P = AwardPlace;
constexpr std::array<AwardRules, 9> kRules{{
    // award          name        caption     choice                  place          QSL    2 bands season first  step top
    {Award::All,     "all",      u"全交信",   C::Everything,          P::None,       false, false, false, 0,    0,   0},
    {Award::Jcc,     "jcc",      u"JCC",     C::EarliestPerPlace,    P::City,       true,  false, false, 100,  50,  800},
    {Award::Jcg,     "jcg",      u"JCG",     C::EarliestPerPlace,    P::Gun,        true,  false, false, 100,  100, 0},
    {Award::Waja,    "waja",     u"WAJA",    C::EarliestPerPlace,    P::Prefecture, true,  false, false, 47,   0,   47},
    {Award::Ajd,     "ajd",      u"AJD",     C::EarliestPerPlace,    P::CallArea,   true,  false, false, 10,   0,   10},
    {Award::Aja,     "aja",      u"AJA",     C::StationOncePerPlace, P::Finest,     true,  true,  false, 1000, 500, 0},
    {Award::AjaYear, "aja-year", u"年間AJA", C::StationOncePerPlace, P::Finest,     false, true,  true,  100,  0,   100},
    {Award::Waca,    "waca",     u"WACA",    C::EveryExisting,       P::City,       true,  false, false, 0,    0,   0},
    {Award::Waga,    "waga",     u"WAGA",    C::EveryExisting,       P::Gun,        true,  false, false, 0,    0,   0},
}};
} // namespace

const AwardRules& RulesOf(Award award)
{
    for (const AwardRules& r : kRules)
        if (r.award == award)
            return r;
    return kRules[0];
}

std::span<const AwardRules> AllAwardRules()
{
    return kRules;
}

std::optional<Award> ParseAward(const QString& text)
{
    const QString t = text.trimmed();
    for (const AwardRules& r : kRules) {
        if (t.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0 || t == QStringView(r.caption))
            return r.award;
    }
    return std::nullopt;
}

QString AwardName(Award award)
{
    return QString::fromLatin1(RulesOf(award).name);
}

QString AwardCaption(Award award)
{
    return QString::fromUtf16(RulesOf(award).caption);
}

QString AwardNeeds(Award award)
{
    const QString confirmed = QStringLiteral("QSL の届いた (QSL_RCVD、LOTW_QSL_RCVD、EQSL_QSL_RCVD のどれかが Y か V の) 日本の局との交信で、");
    switch (award) {
    case Award::Jcc:
        return confirmed + QStringLiteral("CNTY に JCC 番号 (市は 4 桁、区は 6 桁) のあるもののうち、連盟のリストで交信日 (日本時間) に有効なものを数えます。");
    case Award::Jcg:
        return confirmed + QStringLiteral("CNTY に JCG 番号 (郡は 5 桁) のあるもののうち、連盟のリストで交信日 (日本時間) に有効なものを数えます。");
    case Award::Waja:
        return confirmed + QStringLiteral("STATE に都道府県番号 (01〜47) のあるもの、STATE がなければ CNTY の JCC・JCG 番号の都道府県で数えます。");
    case Award::Ajd:
        return confirmed + QStringLiteral("STATE または CNTY の都道府県の属するエリア、なければ移動地のエリア (/3 など) かコールサインの数字で数えます。");
    case Award::Aja:
        return confirmed + QStringLiteral("CNTY の市・郡・区の番号 (政令指定都市は 6 桁の区) で数え、一つの局は一度だけ数えます。");
    case Award::AjaYear:
        return QStringLiteral("選んだ年度 (4月1日〜3月31日、日本時間) の日本の局との交信で、CNTY の市・郡・区の番号 (政令指定都市は 6 桁の区) で数え、一つの局は一度だけ数えます (QSL は不要)。");
    case Award::Waca:
        return confirmed + QStringLiteral("CNTY に JCC 番号のあるもののうち、最後の交信の日に存在する市を数えます。");
    case Award::Waga:
        return confirmed + QStringLiteral("CNTY に JCG 番号のあるもののうち、最後の交信の日に存在する郡を数えます。");
    case Award::All:
        break;
    }
    return QString();
}
