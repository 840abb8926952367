#include "award/Award.h"
#include "award/AwardTexts.h"

#include <array>

namespace {
struct Names {
    Award award;
    const char* name;
    Text caption;
};
constexpr std::array<Names, 4> kNames{{
    {Award::All, "all", AwardTexts::AllContacts},
    {Award::Jcc, "jcc", AwardTexts::Jcc},
    {Award::Jcg, "jcg", AwardTexts::Jcg},
    {Award::Waja, "waja", AwardTexts::Waja},
}};
}

std::optional<Award> ParseAward(const QString& text)
{
    const QString t = text.trimmed();
    for (const Names& n : kNames) {
        if (t.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0 || t == n.caption.toString() || t == QString::fromUtf8(n.caption.source()))
            return n.award;
    }
    return std::nullopt;
}

QString AwardName(Award award)
{
    for (const Names& n : kNames)
        if (n.award == award)
            return QString::fromLatin1(n.name);
    return QString();
}

QString AwardCaption(Award award)
{
    for (const Names& n : kNames)
        if (n.award == award)
            return n.caption;
    return QString();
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
    case Award::All:
        break;
    }
    return QString();
}
