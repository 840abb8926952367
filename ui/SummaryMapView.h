#pragma once
// The map beside the summary's table: hovering a prefecture tells its name
// and figures, a click picks it (again, or the sea, lets go), the wheel and
// Ctrl +/- zoom, dragging moves the map when zoomed in.

#include "map/MapDrawing.h"

#include <QPoint>
#include <QWidget>

class SummaryMapView : public QWidget {
    Q_OBJECT
public:
    explicit SummaryMapView(QWidget* parent = nullptr);

    void setMap(SummaryMap map);
    const SummaryMap& map() const { return m_map; }
    const MapScene& scene() const { return m_scene; }

    // The prefecture (JIS) under a point of the widget; 0 for the sea.
    int prefectureAt(const QPoint& point) const;
    // A point of the widget on the prefecture's outline, for tests and keys.
    QPoint pointOf(int jis) const;
    int hovered() const { return m_hovered; }
    QString hoverText() const { return m_hoverText; }
    void setSelected(int jis);
    int selected() const { return m_selected; }
    double zoom() const;
    void zoomBy(double factor, const QPointF& anchor);
    void resetZoom();

    QSize sizeHint() const override { return {420, 520}; }

signals:
    void prefectureClicked(int jis); // 0: the sea

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QTransform toWidget() const;
    void hover(const QPoint& point, const QPoint& global);

    SummaryMap m_map;
    MapScene m_scene;
    QRectF m_shown; // map units
    int m_hovered = 0;
    int m_selected = 0;
    QString m_hoverText;
    QPoint m_pressAt;
    QPointF m_pressShown;
    bool m_dragging = false;
};
