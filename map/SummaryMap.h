#pragma once
// Where an award stands, per prefecture and per reference, as the map shows
// it. Every figure is taken from the progress summary's rows (state and
// prefecture), never judged again, so the map, the table and the files agree.

#include "award/ProgressSummary.h"

#include <QString>
#include <array>
#include <vector>

enum class MapState { Counted, Worked, Missing };
// counted, worked, missing: the SVG's data-state.
QString MapStateName(MapState state);
// Applied counts as it counted when it was applied for.
MapState MapStateOf(ReferenceState state);

enum class MapStyle {
    PrefectureStates, // a reference is a prefecture: each one filled by its state (WAJA)
    ReferenceDots,    // a prefecture shaded by the share that counts, a dot per reference (JCC, JCG)
};
MapStyle MapStyleOf(Award award);

struct PrefectureFigures {
    int counted = 0; // references that count
    int worked = 0;  // worked, not counting
    int total = 0;   // references of the award in it
    MapState state() const { return counted ? MapState::Counted : worked ? MapState::Worked : MapState::Missing; }
    double share() const { return total ? double(counted) / total : 0.0; }
};

struct MapDot {
    QString number;
    int jis = 0;
    float lat = 0;
    float lon = 0;
    MapState state = MapState::Missing;
};

struct SummaryMap {
    Award award = Award::Jcc;
    MapStyle style = MapStyle::ReferenceDots;
    QString title;      // JCC の進み具合
    QStringList lines;  // the choices, the totals, the class, the list
    std::array<PrefectureFigures, 48> prefectures{}; // by JIS code, 1..47
    std::vector<MapDot> dots; // references with a place, in the summary's order
    std::array<int, 3> totals{}; // by MapState

    const PrefectureFigures& figures(int jis) const { return prefectures[size_t(jis)]; }
    int total(MapState s) const { return totals[size_t(s)]; }
};

SummaryMap BuildSummaryMap(const ProgressSummary& summary);
