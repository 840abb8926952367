#include "award/Award.h"

#include <array>

namespace {
struct Names {
    Award award;
    const char* name;
    const char16_t* caption;
};
constexpr std::array<Names, 4> kNames{{
    {Award::All, "all", u"全交信"},
    {Award::Jcc, "jcc", u"JCC"},
    {Award::Jcg, "jcg", u"JCG"},
    {Award::Waja, "waja", u"WAJA"},
}};
}

std::optional<Award> ParseAward(const QString& text)
{
    const QString t = text.trimmed();
    for (const Names& n : kNames) {
        if (t.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0 || t == QStringView(n.caption))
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
            return QString::fromUtf16(n.caption);
    return QString();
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
    case Award::All:
        break;
    }
    return QString();
}
