/*
 * Turns a laid-out MapScene into file bytes and writes them to disk. MapSvg writes the scene's
 * prefecture fills, then its dots, then its legend shapes and texts, in that order, so later
 * groups draw over earlier ones. It takes each prefecture's outline from JapanMap and its figures
 * from the SummaryMap. MapImage and MapPng paint the same scene through PaintMap instead.
 * WriteMapFile checks the suffix, lays the map out once, picks SVG or PNG by that suffix and hands
 * the bytes to SaveWhole.
 */
#include "map/MapFile.h"

#include "map/JapanMap.h"
#include "map/MapTexts.h"
#include "platform/FileWrites.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QXmlStreamWriter>

namespace {

// SVG user units a map unit: coordinates to a tenth keep the outlines' 0.001°.
constexpr double kSvgScale = 100.0;

QString num(double v)
{
    return QString::number(v * kSvgScale, 'f', 1);
}

// Builds a path's "d" attribute from its move and line elements. Every element that is not a move
// is written as a straight L segment. The last element of each subpath is dropped, because it
// repeats the first point, and the Z closes the ring instead. For a ring M a, L b, L c, L a, the
// output is "Ma Lb Lc Z". Coordinates go through num().
QString pathData(const QPainterPath& path)
{
    QString d;
    // A rough size per element, about one "L1234.5,678.9", so the string seldom has to grow.
    d.reserve(path.elementCount() * 14);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Rings are closed by Z; the closing point Qt repeats is left out.
        if (e.isMoveTo()) {
            // A move after the first element starts a new ring, so the previous ring is closed
            // first.
            if (i)
                d += QLatin1Char('Z');
            d += QLatin1Char('M');
        } else {
            const QPainterPath::Element next = i + 1 < path.elementCount() ? path.elementAt(i + 1) : e;
            // Skips the element just before the next move, or the last element of the path.
            if ((i + 1 == path.elementCount() || next.isMoveTo()) && i > 0) {
                continue;
            }
            d += QLatin1Char('L');
        }
        d += num(e.x) + QLatin1Char(',') + num(e.y);
    }
    // Closes the final ring. An empty path stays an empty string.
    if (!d.isEmpty())
        d += QLatin1Char('Z');
    return d;
}

QString colour(const QColor& c)
{
    // An invalid colour means nothing is painted, so a shape with no edge gets stroke="none".
    return c.isValid() ? c.name(QColor::HexRgb) : QStringLiteral("none");
}

} // namespace

QByteArray MapSvg(const SummaryMap& map, const MapScene& scene)
{
    const JapanMap& japan = JapanMap::Shared();
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("svg"));
    w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    const QRectF c = scene.canvas;
    w.writeAttribute(QStringLiteral("width"), QString::number(qRound(1000.0)));
    // The height keeps the canvas's shape. A canvas 10 by 8 map units gives width 1000 and height
    // 800.
    w.writeAttribute(QStringLiteral("height"), QString::number(qRound(1000.0 * c.height() / c.width())));
    w.writeAttribute(QStringLiteral("viewBox"),
                     QStringLiteral("%1 %2 %3 %4").arg(num(c.left()), num(c.top()), num(c.width()), num(c.height())));
    w.writeAttribute(QStringLiteral("font-family"),
                     MapPalette::fontFamilies().join(QStringLiteral(", ")) + QStringLiteral(", sans-serif"));
    // Kept as data so programs reading the file can tell which award it shows.
    w.writeAttribute(QStringLiteral("data-award"), AwardCaption(map.award));
    w.writeTextElement(QStringLiteral("title"), map.title);
    // A white background under everything, matching the white fill MapImage starts from.
    w.writeEmptyElement(QStringLiteral("rect"));
    w.writeAttribute(QStringLiteral("x"), num(c.left()));
    w.writeAttribute(QStringLiteral("y"), num(c.top()));
    w.writeAttribute(QStringLiteral("width"), num(c.width()));
    w.writeAttribute(QStringLiteral("height"), num(c.height()));
    w.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));

    w.writeStartElement(QStringLiteral("g"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("prefectures"));
    // The border colour, width and even-odd rule are set once on the group, so each prefecture
    // path carries only its fill and data.
    w.writeAttribute(QStringLiteral("stroke"), colour(MapPalette::border()));
    w.writeAttribute(QStringLiteral("stroke-width"), num(scene.borderWidth));
    w.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
    w.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
    for (const MapScene::Fill& f : scene.fills) {
        const PrefectureFigures& fig = map.figures(f.jis);
        const JapanMap::Prefecture& p = japan.prefecture(f.jis);
        w.writeStartElement(QStringLiteral("path"));
        // The JIS code is padded to two digits: 1 becomes "pref-01", 13 becomes "pref-13".
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("pref-%1").arg(f.jis, 2, 10, QLatin1Char('0')));
        w.writeAttribute(QStringLiteral("data-name"), p.name);
        w.writeAttribute(QStringLiteral("data-counted"), QString::number(fig.counted));
        w.writeAttribute(QStringLiteral("data-worked"), QString::number(fig.worked));
        w.writeAttribute(QStringLiteral("data-total"), QString::number(fig.total));
        w.writeAttribute(QStringLiteral("fill"), colour(f.colour));
        w.writeAttribute(QStringLiteral("d"), pathData(p.path));
        // The title child holds the hover text with the same three figures as the data attributes.
        w.writeTextElement(QStringLiteral("title"), MapTexts::Figures(p.name, fig.counted, fig.worked, fig.total));
        w.writeEndElement();
    }
    w.writeEndElement();

    // The references group is left out entirely when there are no dots, as in the prefecture-state
    // style.
    if (!scene.dots.empty()) {
        w.writeStartElement(QStringLiteral("g"));
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("references"));
        w.writeAttribute(QStringLiteral("stroke-width"), num(scene.dotEdge));
        const QString r = num(scene.dotRadius);
        for (const MapScene::Dot& d : scene.dots) {
            w.writeEmptyElement(QStringLiteral("circle"));
            // The dot points back into the SummaryMap, so that map must outlive the scene.
            w.writeAttribute(QStringLiteral("id"), QStringLiteral("ref-") + d.dot->number);
            w.writeAttribute(QStringLiteral("data-state"), MapStateName(d.dot->state));
            w.writeAttribute(QStringLiteral("cx"), num(d.at.x()));
            w.writeAttribute(QStringLiteral("cy"), num(d.at.y()));
            w.writeAttribute(QStringLiteral("r"), r);
            w.writeAttribute(QStringLiteral("fill"), colour(d.colour));
            w.writeAttribute(QStringLiteral("stroke"), colour(d.edge));
        }
        w.writeEndElement();
    }

    w.writeStartElement(QStringLiteral("g"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("legend"));
    for (const MapScene::Shape& s : scene.shapes) {
        const bool circle = s.kind == MapScene::Shape::Circle;
        w.writeEmptyElement(circle ? QStringLiteral("circle") : QStringLiteral("rect"));
        if (circle) {
            w.writeAttribute(QStringLiteral("cx"), num(s.rect.center().x()));
            w.writeAttribute(QStringLiteral("cy"), num(s.rect.center().y()));
            // A circle's radius is half its rect's width, so circle shapes are expected to have
            // square rects.
            w.writeAttribute(QStringLiteral("r"), num(s.rect.width() / 2));
        } else {
            w.writeAttribute(QStringLiteral("x"), num(s.rect.x()));
            w.writeAttribute(QStringLiteral("y"), num(s.rect.y()));
            w.writeAttribute(QStringLiteral("width"), num(s.rect.width()));
            w.writeAttribute(QStringLiteral("height"), num(s.rect.height()));
        }
        w.writeAttribute(QStringLiteral("fill"), colour(s.colour));
        w.writeAttribute(QStringLiteral("stroke"), colour(s.edge));
        // Frames get the border width; legend boxes and circles get the dot edge width.
        w.writeAttribute(QStringLiteral("stroke-width"),
                         num(s.kind == MapScene::Shape::Frame ? scene.borderWidth : scene.dotEdge));
    }
    for (const MapScene::Text& t : scene.texts) {
        w.writeStartElement(QStringLiteral("text"));
        w.writeAttribute(QStringLiteral("x"), num(t.at.x()));
        w.writeAttribute(QStringLiteral("y"), num(t.at.y()));
        w.writeAttribute(QStringLiteral("font-size"), num(t.size));
        if (t.bold)
            w.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
        // Every text uses the frame colour, whatever its size or weight.
        w.writeAttribute(QStringLiteral("fill"), colour(MapPalette::frame()));
        w.writeCharacters(t.text);
        w.writeEndElement();
    }
    w.writeEndElement();

    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

QImage MapImage(const MapScene& scene, int width)
{
    const QRectF c = scene.canvas;
    // At least one pixel high. With width 2000 and a canvas 10 by 8, this gives 1600.
    const int height = qMax(1, qRound(width * c.height() / c.width()));
    QImage image(width, height, QImage::Format_RGB32);
    // Format_RGB32 has no alpha, so the image is filled white before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    // An empty shown rectangle means the whole canvas is drawn.
    PaintMap(painter, scene, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

QByteArray MapPng(const MapScene& scene)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A lighter compression: the file an eighth larger, written a quarter faster.
    writer.setQuality(80);
    // A failed write returns empty bytes, which WriteMapFile reports as not encoded.
    if (!writer.write(MapImage(scene)))
        return {};
    return bytes;
}

bool IsMapFileName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("svg") || suffix == QLatin1String("png");
}

bool WriteMapFile(const SummaryMap& map, const QString& path, QString* error)
{
    // Native separators are used only in messages. The file is written to the path as given.
    const QString shown = QDir::toNativeSeparators(path);
    // error is written only on the failing paths, and must not be null there.
    if (!IsMapFileName(path)) {
        *error = MapTexts::UnknownFormat(shown);
        return false;
    }
    const MapScene scene = LayOutMap(map);
    QByteArray bytes;
    // IsMapFileName has already allowed only svg or png, so the else branch is PNG.
    if (QFileInfo(path).suffix().toLower() == QLatin1String("svg")) {
        bytes = MapSvg(map, scene);
    } else {
        bytes = MapPng(scene);
        if (bytes.isEmpty()) {
            *error = MapTexts::CannotWrite(shown, MapTexts::NotEncoded());
            return false;
        }
    }
    // SaveWhole returns an empty reason on success. Any other text becomes the message.
    if (const QString reason = SaveWhole(path, bytes); !reason.isEmpty()) {
        *error = MapTexts::CannotWrite(shown, reason);
        return false;
    }
    return true;
}
