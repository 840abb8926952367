#include "map/SummaryMap.h"
#include "award/AwardTexts.h"

#include "award/ProgressSummaryTexts.h"
#include "map/JapanMap.h"
#include "map/MapTexts.h"

QString MapStateName(MapState state)
{
    switch (state) {
    case MapState::Counted:
        return QStringLiteral("counted");
    case MapState::Worked:
        return QStringLiteral("worked");
    case MapState::Missing:
        break;
    }
    return QStringLiteral("missing");
}

MapState MapStateOf(ReferenceState state)
{
    switch (state) {
    case ReferenceState::Confirmed:
    case ReferenceState::Applied:
        return MapState::Counted;
    case ReferenceState::Worked:
        return MapState::Worked;
    case ReferenceState::NotWorked:
        break;
    }
    return MapState::Missing;
}

MapStyle MapStyleOf(Award award)
{
    return award == Award::Waja ? MapStyle::PrefectureStates : MapStyle::ReferenceDots;
}

SummaryMap BuildSummaryMap(const ProgressSummary& summary)
{
    SummaryMap map;
    map.award = summary.award;
    map.style = MapStyleOf(summary.award);
    map.title = MapTexts::Title(AwardCaption(summary.award));
    QStringList choices;
    if (!summary.band.isEmpty())
        choices << MapTexts::Band(summary.band);
    if (summary.includeUnconfirmed)
        choices << MapTexts::Unconfirmed();
    if (!choices.isEmpty())
        map.lines << choices.join(AwardTexts::ListSeparator);
    map.lines << SummaryTotalsLine(summary) << SummaryClassLine(summary) << summary.listDescription;
    map.lines.removeAll(QString());

    map.dots.reserve(summary.rows.size());
    for (const SummaryRow& row : summary.rows) {
        const MapState state = MapStateOf(row.state);
        ++map.totals[size_t(state)];
        const int jis = JapanMap::jisOfLeague(row.prefectureCode);
        if (!jis)
            continue; // no prefecture to put it in; the totals above still hold it
        PrefectureFigures& f = map.prefectures[size_t(jis)];
        ++f.total;
        if (state == MapState::Counted)
            ++f.counted;
        else if (state == MapState::Worked)
            ++f.worked;
        if (map.style == MapStyle::ReferenceDots && (row.lat || row.lon))
            map.dots.push_back({row.number, jis, row.lat, row.lon, state});
    }
    return map;
}
