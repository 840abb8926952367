/*
 * Shows a SummaryMap through a visible rectangle m_shown in map units. setMap resets that
 * rectangle to the whole canvas, zoomBy shrinks it around an anchor and dragging shifts it.
 * toWidget turns it into the one transform that painting and hit tests share, and hit tests invert
 * that transform and ask the shared JapanMap for the prefecture under a point. Hovering keeps the
 * prefecture under the pointer and its tooltip text, a left click without a drag emits
 * prefectureClicked, and painting highlights the hovered prefecture ahead of the selected one.
 */
#include "ui/SummaryMapView.h"

#include "map/JapanMap.h"
#include "map/MapTexts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Zoom stays between 1, the whole canvas, and this factor, so the shown rectangle is never
// narrower than a twelfth of the canvas.
constexpr double kMaxZoom = 12.0;
}

SummaryMapView::SummaryMapView(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 280);
}

void SummaryMapView::setMap(SummaryMap map)
{
    m_map = std::move(map);
    // m_map is assigned first because the scene refers to its dots; replacing m_map without laying
    // out again would leave the scene pointing at old data.
    m_scene = LayOutMap(m_map); // points into m_map's dots
    m_shown = m_scene.canvas;
    m_hovered = 0;
    m_hoverText.clear();
    update();
}

QTransform SummaryMapView::toWidget() const
{
    return MapToDevice(m_shown, QRectF(rect()));
}

int SummaryMapView::prefectureAt(const QPoint& point) const
{
    // Before a map is laid out there is no transform to invert, so every point counts as the sea.
    if (m_shown.isEmpty())
        return 0;
    return JapanMap::Shared().prefectureAt(toWidget().inverted().map(QPointF(point)));
}

QPoint SummaryMapView::pointOf(int jis) const
{
    // The middle of the outline's largest part lies in it for most shapes; look around it otherwise.
    const QPainterPath& path = JapanMap::Shared().prefecture(jis).path;
    QRectF largest;
    for (const QPolygonF& part : path.toSubpathPolygons()) {
        const QRectF r = part.boundingRect();
        if (r.width() * r.height() > largest.width() * largest.height())
            largest = r;
    }
    const QTransform t = toWidget();
    // Samples points of the largest part's box at fractions from 0.1 to 0.86 on each axis (step 1
    // gives fx 0.38, fy 0.62); the first point that hits the prefecture wins, with the box's
    // center as the fallback.
    for (int step = 0; step < 400; ++step) {
        const double fx = 0.5 + ((step * 7) % 20 - 10) / 25.0, fy = 0.5 + ((step * 13) % 20 - 10) / 25.0;
        const QPoint p = t.map(QPointF(largest.left() + largest.width() * fx, largest.top() + largest.height() * fy)).toPoint();
        if (prefectureAt(p) == jis)
            return p;
    }
    return t.map(largest.center()).toPoint();
}

void SummaryMapView::setSelected(int jis)
{
    if (m_selected == jis)
        return;
    m_selected = jis;
    update();
}

double SummaryMapView::zoom() const
{
    return m_shown.isEmpty() ? 1.0 : m_scene.canvas.width() / m_shown.width();
}

void SummaryMapView::zoomBy(double factor, const QPointF& anchor)
{
    if (m_shown.isEmpty())
        return;
    const double target = std::clamp(zoom() * factor, 1.0, kMaxZoom);
    if (qFuzzyCompare(target, zoom()))
        return;
    const double f = target / zoom();
    // Keeps the map point under the anchor fixed: with shown 0..100, the anchor at map x 50 and f
    // 2, the new left is 50 - 50/2 = 25 and the width is 50, so x 50 stays in the middle.
    const QPointF at = toWidget().inverted().map(anchor); // stays under the pointer
    QRectF shown(at - (at - m_shown.topLeft()) / f, m_shown.size() / f);
    if (target <= 1.0)
        shown = m_scene.canvas;
    m_shown = shown;
    update();
}

void SummaryMapView::resetZoom()
{
    m_shown = m_scene.canvas;
    update();
}

void SummaryMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_scene.canvas.isEmpty()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // While the pointer is on a prefecture that one takes the highlight; otherwise the selected
    // one shows.
    PaintMap(painter, m_scene, QRectF(rect()), m_shown, m_hovered ? m_hovered : m_selected);
}

void SummaryMapView::hover(const QPoint& point, const QPoint& global)
{
    const int jis = prefectureAt(point);
    // Moving within one prefecture does nothing, so the tooltip is not shown again on every move.
    if (jis == m_hovered)
        return;
    m_hovered = jis;
    if (jis) {
        const PrefectureFigures& f = m_map.figures(jis);
        m_hoverText = MapTexts::Figures(JapanMap::Shared().prefecture(jis).name, f.counted, f.worked, f.total);
        QToolTip::showText(global, m_hoverText, this);
    } else {
        m_hoverText.clear();
        QToolTip::hideText();
    }
    update();
}

void SummaryMapView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint moved = event->position().toPoint() - m_pressAt;
        if (m_dragging || moved.manhattanLength() > 4) {
            m_dragging = true;
            // m11 is the horizontal map-to-widget scale, so a 40-pixel drag at scale 2 moves the
            // rectangle 20 map units the other way and the map follows the pointer.
            const double scale = toWidget().m11();
            m_shown.moveTopLeft(m_pressShown - QPointF(moved) / scale);
            update();
            return;
        }
    }
    hover(event->position().toPoint(), event->globalPosition().toPoint());
}

void SummaryMapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressAt = event->position().toPoint();
    m_pressShown = m_shown.topLeft();
    m_dragging = false;
}

void SummaryMapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // A release that ends a drag is not a click; a click on the sea emits 0.
    if (!m_dragging)
        emit prefectureClicked(prefectureAt(event->position().toPoint()));
    m_dragging = false;
}

void SummaryMapView::wheelEvent(QWheelEvent* event)
{
    // One wheel notch reports 120, so each notch zooms by 1.25 and each backward notch by its
    // inverse.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps)
        zoomBy(std::pow(1.25, steps), event->position());
    event->accept();
}

void SummaryMapView::keyPressEvent(QKeyEvent* event)
{
    const QPointF middle = QRectF(rect()).center();
    if (event->matches(QKeySequence::ZoomIn) || ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_Equal))
        zoomBy(1.25, middle);
    else if (event->matches(QKeySequence::ZoomOut))
        zoomBy(1 / 1.25, middle);
    else if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_0)
        resetZoom();
    else
        QWidget::keyPressEvent(event);
}

void SummaryMapView::leaveEvent(QEvent* event)
{
    m_hovered = 0;
    m_hoverText.clear();
    update();
    QWidget::leaveEvent(event);
}
