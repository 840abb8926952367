/*
 * Builds the prefecture outlines once, in map units, from the built-in GeoJSON, and moves the far
 * island groups into inset frames. plain is the bare projection; insetPlaces derives each inset's
 * frame and the shift added to places inside its box. project applies that shift point by point,
 * Shared part by part. Shared keeps its result in a function-local static, so the resource is
 * parsed only on the first call.
 */
#include "map/JapanMap.h"

#include "map/MapTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtMath>

namespace {

const QString kGeometry = QStringLiteral(":/japan-map/prefectures.geojson");

constexpr double kLon0 = 126.5; // the map's left and top edge, degrees
constexpr double kLat0 = 45.7;
// cos 36° is about 0.809, so lon 140, lat 35 lands at x = 13.5 × 0.809 ≈ 10.9, y = 45.7 − 35 =
// 10.7.
const double kLonScale = qCos(qDegreesToRadians(36.0));
constexpr double kInsetPad = 0.15;
constexpr double kInsetCaption = 0.3;
constexpr double kInsetMin = 1.1;

QPointF plain(double lon, double lat)
{
    return {(lon - kLon0) * kLonScale, kLat0 - lat};
}

// A far island group: its box in degrees, and where its frame sits on the map.
struct InsetSpec {
    QString (*caption)();
    double lonMin, lonMax, latMin, latMax;
    QPointF frameAt;
};

const std::array<InsetSpec, 4>& insetSpecs()
{
    // Placed in the open sea east of the Amami islands and of the Izu islands.
    static const std::array<InsetSpec, 4> specs{{
        {MapTexts::Sakishima, 122.85, 125.65, 23.95, 26.05, {3.3, 17.2}},
        {MapTexts::Daito, 131.1, 131.45, 25.7, 26.05, {6.2, 17.2}},
        {MapTexts::Ogasawara, 140.8, 142.4, 24.1, 27.8, {12.3, 12.6}},
        {MapTexts::Minamitorishima, 153.85, 154.1, 24.2, 24.4, {14.2, 12.6}},
    }};
    return specs;
}

struct InsetPlace {
    QRectF frame;
    QPointF shift; // added to the plain projection
};

const std::array<InsetPlace, 4>& insetPlaces()
{
    static const std::array<InsetPlace, 4> places = [] {
        std::array<InsetPlace, 4> out;
        for (size_t i = 0; i < out.size(); ++i) {
            const InsetSpec& s = insetSpecs()[i];
            // The top-left comes from the box's west and north edges and the bottom-right from its
            // east and south, since y grows southwards.
            const QRectF content(plain(s.lonMin, s.latMax), plain(s.lonMax, s.latMin));
            // Each side is padded and is at least kInsetMin: Daito spans 0.35° each way, so its
            // 0.35 × 0.809 + 0.3 ≈ 0.58 width and 0.35 + 0.3 + 0.3 = 0.95 height both rise to 1.1.
            const QSizeF size(std::max(kInsetMin, content.width() + 2 * kInsetPad),
                              std::max(kInsetMin, content.height() + 2 * kInsetPad + kInsetCaption));
            const QRectF frame(s.frameAt, size);
            // The islands centred below the caption.
            const QPointF centre(frame.center().x(), frame.top() + kInsetCaption + (size.height() - kInsetCaption) / 2);
            // The shift carries the content's centre onto that point, so places in the box keep
            // their positions relative to each other.
            out[i] = {frame, centre - content.center()};
        }
        return out;
    }();
    return places;
}

int insetOf(double lon, double lat)
{
    const auto& specs = insetSpecs();
    // The first box holding the point wins, in insetSpecs order; -1 means the point stays where
    // plain puts it.
    for (size_t i = 0; i < specs.size(); ++i)
        if (lon >= specs[i].lonMin && lon <= specs[i].lonMax && lat >= specs[i].latMin && lat <= specs[i].latMax)
            return int(i);
    return -1;
}

// Indexed by League number and holding the JIS code; index 0 lies outside the 1..47 that both
// functions use. E.g. league 10 reads 13.
constexpr std::array<int, 48> kJisOfLeague{0,  1,  2,  3,  5,  6,  4,  7,  15, 20, 13, 14, 12, 11, 8,  9,
                                           10, 19, 22, 21, 23, 24, 26, 25, 29, 27, 30, 28, 16, 18, 17, 33,
                                           32, 35, 31, 34, 37, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};

} // namespace

QPointF JapanMap::project(double lon, double lat)
{
    const int inset = insetOf(lon, lat);
    const QPointF p = plain(lon, lat);
    return inset < 0 ? p : p + insetPlaces()[size_t(inset)].shift;
}

int JapanMap::jisOfLeague(int league)
{
    return league >= 1 && league <= 47 ? kJisOfLeague[size_t(league)] : 0;
}

int JapanMap::leagueOfJis(int jis)
{
    // A linear search over the 47 entries; a code not in the table gives 0.
    for (int league = 1; league <= 47; ++league)
        if (kJisOfLeague[size_t(league)] == jis)
            return league;
    return 0;
}

const JapanMap& JapanMap::Shared()
{
    static const JapanMap map = [] {
        JapanMap m;
        QFile file(kGeometry);
        // The outlines are part of the program; a failure here is a build fault.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("%s: %s", qPrintable(kGeometry), qPrintable(file.errorString()));
        const QJsonArray features = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("features")).toArray();
        for (const QJsonValue& f : features) {
            const QJsonObject props = f[QLatin1String("properties")].toObject();
            // A code that is missing or not a numeric string reads as 0, and the feature is
            // skipped like any code outside 1..47.
            const int jis = props.value(QLatin1String("code")).toString().toInt();
            if (jis < 1 || jis > 47)
                continue;
            Prefecture& p = m.m_prefectures[size_t(jis)];
            p.jis = jis;
            p.name = props.value(QLatin1String("name_ja")).toString();
            const QJsonObject geometry = f[QLatin1String("geometry")].toObject();
            QJsonArray polygons = geometry.value(QLatin1String("coordinates")).toArray();
            // A single Polygon is wrapped into a one-element list, so the loop below handles it
            // like a MultiPolygon.
            if (geometry.value(QLatin1String("type")).toString() == QLatin1String("Polygon"))
                polygons = QJsonArray{polygons};
            for (const QJsonValue& polygon : polygons) {
                const QJsonArray rings = polygon.toArray();
                if (rings.isEmpty())
                    continue;
                // A part goes whole into the inset its outer ring's middle lies in.
                double lonMin = 999, lonMax = -999, latMin = 999, latMax = -999;
                for (const QJsonValue& v : rings.first().toArray()) {
                    const QJsonArray pt = v.toArray();
                    lonMin = std::min(lonMin, pt[0].toDouble());
                    lonMax = std::max(lonMax, pt[0].toDouble());
                    latMin = std::min(latMin, pt[1].toDouble());
                    latMax = std::max(latMax, pt[1].toDouble());
                }
                // Testing the middle of the outer ring's box moves a part whole, so a part that
                // crosses an inset box's edge is not torn apart the way testing each point would
                // tear it.
                const int inset = insetOf((lonMin + lonMax) / 2, (latMin + latMax) / 2);
                const QPointF shift = inset < 0 ? QPointF() : insetPlaces()[size_t(inset)].shift;
                // Each ring becomes its own closed subpath; with QPainterPath's default odd-even
                // fill, inner rings show as holes. Rings under three points are dropped.
                for (const QJsonValue& ring : rings) {
                    QPolygonF poly;
                    for (const QJsonValue& v : ring.toArray()) {
                        const QJsonArray pt = v.toArray();
                        poly << plain(pt[0].toDouble(), pt[1].toDouble()) + shift;
                    }
                    if (poly.size() >= 3) {
                        p.path.addPolygon(poly);
                        p.path.closeSubpath();
                    }
                }
            }
            m.m_bounds = m.m_bounds.united(p.path.boundingRect());
        }
        for (size_t i = 0; i < insetSpecs().size(); ++i) {
            m.m_insets.push_back({insetSpecs()[i].caption(), insetPlaces()[i].frame});
            m.m_bounds = m.m_bounds.united(insetPlaces()[i].frame);
        }
        return m;
    }();
    return map;
}

int JapanMap::prefectureAt(const QPointF& point) const
{
    for (int jis = 1; jis <= 47; ++jis) {
        const QPainterPath& path = m_prefectures[size_t(jis)].path;
        // The cheap rectangle test rules out most prefectures before the exact path test; the
        // lowest JIS code whose outline holds the point wins.
        if (path.controlPointRect().contains(point) && path.contains(point))
            return jis;
    }
    return 0;
}
