#pragma once
// The map laid out once as plain shapes in map units (JapanMap's), so that
// the screen, the PNG file and the SVG file draw the same thing in the same
// colours: the prefectures, the dots, the insets' frames, the title and the
// legend. Blue, orange and grey: told apart without red against green.

#include "map/SummaryMap.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <vector>

class QPainter;

namespace MapPalette {
QColor fill(MapState state);     // a prefecture's fill, and a dot's
QColor outline(MapState state);  // a dot's edge
QColor shareFill(double share);  // a prefecture by the share that counts, 0..1
QColor border();                 // between prefectures
QColor frame();                  // the insets' frames and the legend's text
// The families the text asks for, in order (Windows, then Linux).
QStringList fontFamilies();
} // namespace MapPalette

struct MapScene {
    struct Fill {
        int jis = 0;
        QColor colour;
    };
    struct Dot {
        const MapDot* dot = nullptr; // in the SummaryMap the scene was laid out from
        QPointF at;
        QColor colour, edge;
    };
    struct Shape { // a legend's swatch or dot, or an inset's frame
        enum Kind { Box, Circle, Frame } kind = Box;
        QRectF rect;
        QColor colour, edge;
    };
    struct Text {
        QPointF at; // the baseline's left end
        QString text;
        double size = 0.24; // the em in map units
        bool bold = false;
    };

    QRectF canvas; // map units: everything, with a margin
    double dotRadius = 0.05;
    double dotEdge = 0.012;
    double borderWidth = 0.012;
    std::vector<Fill> fills; // 1..47
    std::vector<Dot> dots;   // in drawing order: the missing ones first, the worked ones last
    std::vector<Shape> shapes;
    std::vector<Text> texts;
};

MapScene LayOutMap(const SummaryMap& map);

// Scales the canvas (or the part of it shown) into target, keeping its shape, centred.
QTransform MapToDevice(const QRectF& shown, const QRectF& target);

// Draws on any paint device. shown: the part of the canvas (map units) to
// fill target with; empty for all of it. highlight: a prefecture (JIS) drawn
// with a heavier border.
void PaintMap(QPainter& painter, const MapScene& scene, const QRectF& target, QRectF shown = {}, int highlight = 0);
