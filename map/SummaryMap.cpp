/*
 * Reduces a progress summary to what the map draws. Each row's reference state maps to a MapState
 * and is counted three ways. First into the overall totals. Then into the figures of its
 * prefecture, or, for AJD, of every prefecture in its call area. Finally, for the dot style, into
 * a dot if it has a position.
 */
#include "map/SummaryMap.h"
#include "award/AwardTexts.h"
#include "award/ReferenceCheck.h"

#include "award/ProgressSummaryTexts.h"
#include "map/JapanMap.h"
#include "map/MapTexts.h"

QString MapStateName(MapState state)
{
    // Any value that is not Counted or Worked, including one outside the enum, falls through to
    // "missing".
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
    // Both a confirmed and an applied reference count on the map.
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

namespace {

void addFigures(PrefectureFigures& f, MapState state)
{
    // Every reference adds to total. A missing one adds to nothing else.
    ++f.total;
    if (state == MapState::Counted)
        ++f.counted;
    else if (state == MapState::Worked)
        ++f.worked;
}

} // namespace

MapStyle MapStyleOf(Award award)
{
    // WAJA and AJD fill whole prefectures. Every other award gets dots.
    return award == Award::Waja || award == Award::Ajd ? MapStyle::PrefectureStates : MapStyle::ReferenceDots;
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
    if (summary.includeUnconfirmed && RulesOf(summary.award).needsQsl)
        choices << MapTexts::Unconfirmed();
    if (!choices.isEmpty())
        map.lines << choices.join(AwardTexts::ListSeparator);
    map.lines << SummaryTotalsLine(summary) << SummaryClassLine(summary) << summary.listDescription;
    // Drops the lines that came out empty, such as an empty list description.
    map.lines.removeAll(QString());

    map.dots.reserve(summary.rows.size());
    for (const SummaryRow& row : summary.rows) {
        const MapState state = MapStateOf(row.state);
        // Counted before any prefecture check, so rows without a prefecture still appear in the
        // totals.
        ++map.totals[size_t(state)];
        if (summary.award == Award::Ajd) {
            // A call area's row colours every prefecture of the area.
            const int area = row.number == QLatin1String("0") ? 10 : row.number.toInt();
            for (int p = 1; p <= 47; ++p)
                if (CallAreaOfPrefecture(p) == area)
                    addFigures(map.prefectures[size_t(JapanMap::jisOfLeague(p))], state);
            continue;
        }
        const int jis = JapanMap::jisOfLeague(row.prefectureCode);
        if (!jis)
            continue; // no prefecture to put it in; the totals above still hold it
        addFigures(map.prefectures[size_t(jis)], state);
        // A position of exactly 0,0 counts as no position, and such a reference gets no dot.
        if (map.style == MapStyle::ReferenceDots && (row.lat || row.lon))
            map.dots.push_back({row.number, jis, row.lat, row.lon, state});
    }
    return map;
}
