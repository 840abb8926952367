/*
 * Turns a SummaryMap into a MapScene of fills, dots, shapes and texts in map units, and paints
 * such a scene into a device rectangle. LayOutMap chooses the colours and lays out the title and
 * legend according to the map's style. PaintMap then maps the scene through MapToDevice: it draws
 * fills, the highlight, dots and shapes in map units, and the texts in device units. The scene's
 * dots keep pointers into map.dots, so the SummaryMap must outlive any scene made from it.
 */
#include "map/MapDrawing.h"

#include "map/JapanMap.h"
#include "map/MapTexts.h"

#include <QPainter>

namespace MapPalette {

// Okabe and Ito's blue and orange, and greys.
QColor fill(MapState state)
{
    switch (state) {
    case MapState::Counted:
        return QColor(0x00, 0x72, 0xB2);
    case MapState::Worked:
        return QColor(0xE6, 0x9F, 0x00);
    case MapState::Missing:
        // Missing, and any state the switch does not list, falls through to the grey below.
        break;
    }
    return QColor(0xDD, 0xDD, 0xDD);
}

QColor outline(MapState state)
{
    switch (state) {
    case MapState::Counted:
        return QColor(0x00, 0x3A, 0x5C);
    case MapState::Worked:
        return QColor(0x80, 0x58, 0x00);
    case MapState::Missing:
        break;
    }
    return QColor(0x55, 0x55, 0x55);
}

QColor shareFill(double share)
{
    // From the missing grey to a light blue, light enough for the dots to show on it.
    const QColor none(0xEE, 0xEE, 0xEE), all(0x7C, 0xB7, 0xDE);
    const double s = std::clamp(share, 0.0, 1.0);
    // A linear blend for each channel, rounded: share 0.5 gives red 238 + (124 − 238) × 0.5 + 0.5
    // = 181.5, truncated to 181.
    const auto mix = [s](int a, int b) { return int(a + (b - a) * s + 0.5); };
    return QColor(mix(none.red(), all.red()), mix(none.green(), all.green()), mix(none.blue(), all.blue()));
}

QColor border() { return QColor(0x80, 0x80, 0x80); }
QColor frame() { return QColor(0x33, 0x33, 0x33); }

QStringList fontFamilies()
{
    return {QStringLiteral("Meiryo"), QStringLiteral("Yu Gothic"), QStringLiteral("IPAPGothic"),
            QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")};
}

} // namespace MapPalette

namespace {

constexpr double kMargin = 0.25;
constexpr double kLeft = 0.35; // the title's and legend's left edge

QColor dotFill(MapState state)
{
    // Missing dots are white, not the grey used for missing prefecture fills.
    return state == MapState::Missing ? QColor(Qt::white) : MapPalette::fill(state);
}

} // namespace

MapScene LayOutMap(const SummaryMap& map)
{
    MapScene scene;
    const JapanMap& japan = JapanMap::Shared();

    for (int jis = 1; jis <= 47; ++jis) {
        const PrefectureFigures& f = map.figures(jis);
        // Every prefecture gets exactly one fill, so PaintMap draws all 47 outlines whatever the
        // style.
        const QColor colour = map.style == MapStyle::PrefectureStates ? MapPalette::fill(f.state())
                                                                      : MapPalette::shareFill(f.share());
        scene.fills.push_back({jis, colour});
    }

    if (map.style == MapStyle::ReferenceDots) {
        scene.dots.reserve(map.dots.size());
        // Dots are grouped by state in this order and painted in the same order, so at one spot
        // Worked dots end up over Counted ones, and both over Missing ones.
        for (MapState state : {MapState::Missing, MapState::Counted, MapState::Worked})
            for (const MapDot& d : map.dots)
                if (d.state == state)
                    scene.dots.push_back({&d, JapanMap::project(d.lon, d.lat), dotFill(state), MapPalette::outline(state)});
    }

    for (const MapInset& inset : japan.insets()) {
        scene.shapes.push_back({MapScene::Shape::Frame, inset.frame, QColor(), MapPalette::frame()});
        scene.texts.push_back({inset.frame.topLeft() + QPointF(0.08, 0.22), inset.caption, 0.17});
    }

    // Title and legend in the empty sea west of Hokkaido.
    double y = kMargin + 0.45;
    // y is the baseline of each text, running down the legend. With no extra lines, the title sits
    // at 0.7, the legend heading at 0.7 + 0.12 + 0.55 = 1.37, and the three rows at 1.75, 2.13 and
    // 2.51.
    scene.texts.push_back({{kLeft, y}, map.title, 0.42, true});
    y += 0.12;
    for (const QString& line : map.lines) {
        y += 0.34;
        scene.texts.push_back({{kLeft, y}, line, 0.22});
    }
    y += 0.55;
    scene.texts.push_back({{kLeft, y},
                           map.style == MapStyle::PrefectureStates ? MapTexts::PrefectureLegend()
                                                                   : MapTexts::ReferenceLegend(),
                           0.22, true});
    // Labels are looked up by the state's numeric value, so the order of this array has to follow
    // MapState's numbering.
    const std::array<QString, 3> labels{MapTexts::Counted(), MapTexts::Worked(), MapTexts::Missing()};
    for (MapState state : {MapState::Counted, MapState::Worked, MapState::Missing}) {
        y += 0.38;
        if (map.style == MapStyle::PrefectureStates)
            scene.shapes.push_back({MapScene::Shape::Box, QRectF(kLeft, y - 0.22, 0.36, 0.26), MapPalette::fill(state),
                                    MapPalette::border()});
        else
            scene.shapes.push_back({MapScene::Shape::Circle, QRectF(kLeft + 0.09, y - 0.18, 0.18, 0.18), dotFill(state),
                                    MapPalette::outline(state)});
        scene.texts.push_back(
            {{kLeft + 0.5, y}, QStringLiteral("%1 %2").arg(labels[size_t(state)]).arg(map.total(state)), 0.24});
    }
    if (map.style == MapStyle::ReferenceDots) {
        y += 0.6;
        scene.texts.push_back({{kLeft, y}, MapTexts::Share(), 0.22, true});
        y += 0.12;
        for (int i = 0; i <= 4; ++i)
            scene.shapes.push_back({MapScene::Shape::Box, QRectF(kLeft + i * 0.4, y, 0.4, 0.26),
                                    MapPalette::shareFill(i / 4.0), MapPalette::border()});
        y += 0.5;
        scene.texts.push_back({{kLeft, y}, QStringLiteral("0%"), 0.18});
        scene.texts.push_back({{kLeft + 1.6, y}, QStringLiteral("100%"), 0.18});
    }
    // The legend's area reaches from the origin to 4 units past kLeft, and down to the last y plus
    // the margin.
    const QRectF legend(0, 0, kLeft + 4.0, y + kMargin);

    const QRectF islands = japan.islandsBounds();
    // The canvas takes in the islands and the legend with a margin, plus 0.2 more at the bottom
    // for the credit. Its top-left is then pulled to the origin or beyond, so the legend is never
    // cut off.
    scene.canvas = islands.united(legend).adjusted(-kMargin, -kMargin, kMargin, kMargin + 0.2);
    scene.canvas.setTopLeft(QPointF(std::min(scene.canvas.left(), 0.0), std::min(scene.canvas.top(), 0.0)));
    scene.texts.push_back(
        {QPointF(scene.canvas.right() - 2.0, scene.canvas.bottom() - 0.12), MapTexts::Credit(), 0.15});
    return scene;
}

QTransform MapToDevice(const QRectF& shown, const QRectF& target)
{
    // An empty rectangle on either side yields the identity transform.
    if (shown.isEmpty() || target.isEmpty())
        return {};
    // One scale for both axes keeps the map's shape, and the shown area is centred. E.g. shown 20
    // × 10 into 400 × 400 scales by min(20, 40) = 20, leaving 100 device units above and below.
    const double scale = std::min(target.width() / shown.width(), target.height() / shown.height());
    const QPointF offset = target.center() - shown.center() * scale;
    return QTransform(scale, 0, 0, scale, offset.x(), offset.y());
}

void PaintMap(QPainter& painter, const MapScene& scene, const QRectF& target, QRectF shown, int highlight)
{
    if (shown.isEmpty())
        shown = scene.canvas;
    const QTransform toDevice = MapToDevice(shown, target);
    const JapanMap& japan = JapanMap::Shared();

    painter.save();
    // Kept before the map transform is combined in, so the texts can be drawn in device
    // coordinates later.
    const QTransform own = painter.transform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(target);
    painter.fillRect(target, Qt::white);
    painter.setTransform(toDevice, true);

    // Drawn small (a window), lines and dots keep a size that can be seen.
    const double pixel = 1.0 / std::max(toDevice.m11(), 1e-9);
    const double borderWidth = std::max(scene.borderWidth, 0.7 * pixel);
    const double dotRadius = std::max(scene.dotRadius, 2.5 * pixel);
    const double dotEdge = std::max(scene.dotEdge, 0.7 * pixel);

    painter.setPen(QPen(MapPalette::border(), borderWidth));
    for (const MapScene::Fill& f : scene.fills) {
        painter.setBrush(f.colour);
        painter.drawPath(japan.prefecture(f.jis).path);
    }
    // A highlight outside 1..47, such as 0, draws no outline.
    if (highlight >= 1 && highlight <= 47) {
        painter.setPen(QPen(Qt::black, std::max(scene.borderWidth * 3, 1.5 * pixel)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(japan.prefecture(highlight).path);
    }
    for (const MapScene::Dot& d : scene.dots) {
        painter.setPen(QPen(d.edge, dotEdge));
        painter.setBrush(d.colour);
        painter.drawEllipse(d.at, dotRadius, dotRadius);
    }
    for (const MapScene::Shape& s : scene.shapes) {
        if (s.kind == MapScene::Shape::Frame) {
            painter.setPen(QPen(s.edge, borderWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(s.rect);
        } else {
            painter.setPen(QPen(s.edge, dotEdge));
            painter.setBrush(s.colour);
            if (s.kind == MapScene::Shape::Circle)
                painter.drawEllipse(s.rect);
            else
                painter.drawRect(s.rect);
        }
    }

    // Text at its size on the device: a font's pixel size is whole.
    painter.setTransform(own);
    painter.setPen(MapPalette::frame());
    QFont font;
    font.setFamilies(MapPalette::fontFamilies());
    for (const MapScene::Text& t : scene.texts) {
        // The text's size in map units times the scale, rounded, and never under 8 pixels. Its
        // anchor point is mapped by hand because the painter no longer carries toDevice.
        font.setPixelSize(std::max(8, int(t.size * toDevice.m11() + 0.5)));
        font.setBold(t.bold);
        painter.setFont(font);
        painter.drawText(toDevice.map(t.at), t.text);
    }
    painter.restore();
}
