/*
 * Holds the rule table for every Award value and the lookups over it. RulesOf finds an award's row
 * by linear search and falls back to the first row, the list of all contacts. ParseAward matches
 * trimmed text against each row's command-line name in any case, its translated caption, or the
 * caption's untranslated source. AwardNeeds composes the message shown when a list comes out
 * empty.
 */
#include "award/Award.h"

#include "award/AwardTexts.h"

#include <array>

namespace {
using C = AwardChoice;
using P = AwardPlace;
// One row per Award value, in enum order. RulesOf falls back to the first row, so it is the
// Award::All row.
constexpr std::array<AwardRules, 9> kRules{{
    // award         name        caption                  choice                   place          QSL    2 bands season first  step top
    {Award::All,      "all",      AwardTexts::AllContacts, C::Everything,           P::None,       false, false, false, 0,    0,   0},
    {Award::Jcc,      "jcc",      AwardTexts::Jcc,         C::EarliestPerPlace,     P::City,       true,  false, false, 100,  50,  800},
    {Award::Jcg,      "jcg",      AwardTexts::Jcg,         C::EarliestPerPlace,     P::Gun,        true,  false, false, 100,  100, 0},
    {Award::Waja,     "waja",     AwardTexts::Waja,        C::EarliestPerPlace,     P::Prefecture, true,  false, false, 47,   0,   47},
    {Award::Ajd,      "ajd",      AwardTexts::Ajd,         C::EarliestPerPlace,     P::CallArea,   true,  false, false, 10,   0,   10},
    {Award::Aja,      "aja",      AwardTexts::Aja,         C::StationOncePerPlace,  P::Finest,     true,  true,  false, 1000, 500, 0},
    {Award::AjaYear,  "aja-year", AwardTexts::AjaYear,     C::StationOncePerPlace,  P::Finest,     false, true,  true,  100,  0,   100},
    {Award::Waca,     "waca",     AwardTexts::Waca,        C::EveryExisting,        P::City,       true,  false, false, 0,    0,   0},
    {Award::Waga,     "waga",     AwardTexts::Waga,        C::EveryExisting,        P::Gun,        true,  false, false, 0,    0,   0},
}};
} // namespace

const AwardRules& RulesOf(Award award)
{
    for (const AwardRules& r : kRules)
        if (r.award == award)
            return r;
    // Reached only for a value with no row.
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
        // Only the name is compared ignoring case; captions must match exactly. "JCC" and "jcc"
        // both give Award::Jcc through the name.
        if (t.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0 || t == r.caption.toString() || t == QString::fromUtf8(r.caption.source()))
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
    return RulesOf(award).caption;
}

QString AwardNeeds(Award award)
{
    const QString confirmed = AwardTexts::NeedsConfirmed;
    switch (award) {
    case Award::Jcc:
        return confirmed + AwardTexts::NeedsJcc;
    case Award::Jcg:
        return confirmed + AwardTexts::NeedsJcg;
    case Award::Waja:
        return confirmed + AwardTexts::NeedsWaja;
    case Award::Ajd:
        return confirmed + AwardTexts::NeedsAjd;
    case Award::Aja:
        return confirmed + AwardTexts::NeedsAja;
    case Award::AjaYear:
        // AjaYear alone has no confirmed-contact prefix, in line with its row's needsQsl of false.
        return AwardTexts::NeedsAjaYear;
    case Award::Waca:
        return confirmed + AwardTexts::NeedsWaca;
    case Award::Waga:
        return confirmed + AwardTexts::NeedsWaga;
    // Award::All needs nothing, so its text is empty.
    case Award::All:
        break;
    }
    return QString();
}
