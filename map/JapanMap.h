#pragma once
// The 47 prefectures' outlines (data/japan-map, built in), read once when a
// map is first drawn, in the map's own units: one unit a degree of latitude,
// longitude scaled by cos 36°N so that Japan keeps its shape, y downwards.
// The far islands (Sakishima, Daito, Ogasawara, Minamitorishima) are moved
// into insets in the empty sea so that the main islands fill the view.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

struct MapInset {
    QString caption;
    QRectF frame; // map units, where it is drawn
};

class JapanMap {
public:
    struct Prefecture {
        int jis = 0;       // JIS X 0401 code, 1..47
        QString name;      // kanji, 北海道
        QPainterPath path; // map units, far islands already in their insets
    };

    // Read from the resource on the first call.
    static const JapanMap& Shared();

    // A place (degrees) in map units; a place in a far island's box lands in its inset.
    static QPointF project(double lon, double lat);
    // The prefecture (JIS) whose outline holds a point in map units; 0 for the sea.
    int prefectureAt(const QPointF& point) const;

    const Prefecture& prefecture(int jis) const { return m_prefectures[size_t(jis)]; }
    const std::vector<MapInset>& insets() const { return m_insets; }
    QRectF islandsBounds() const { return m_bounds; } // every outline, insets included

    // The League numbers its prefectures in an order of its own (10 is Tokyo).
    static int jisOfLeague(int league);
    static int leagueOfJis(int jis);

private:
    JapanMap() = default;
    std::array<Prefecture, 48> m_prefectures;
    std::vector<MapInset> m_insets;
    QRectF m_bounds;
};
