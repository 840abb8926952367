#include "platform/PageMarks.h"

#include "platform/Fonts.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace {
constexpr double kMmPerInch = 25.4;
}

void PaintText(QPainter& painter, const QPointF& baselineStart, double stretch, const QString& text)
{
    if (stretch == 1) {
        painter.drawText(baselineStart, text);
        return;
    }
    // A scaled painter narrows the glyphs on every device alike; a stretched
    // font is not honoured by every font engine.
    painter.save();
    painter.translate(baselineStart);
    painter.scale(stretch, 1);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

void PaintMarks(QPainter& painter, QPaintDevice& device, const PageMarks& marks, double minimumPen)
{
    const double dotsPerMm = device.logicalDpiX() / kMmPerInch;
    const double penScale = device.logicalDpiX() / double(kMarkDpi);
    QString fontName;
    double fontSize = -1;
    double ascent = 0;
    for (const PageMark& m : marks) {
        if (m.text) {
            if (m.font != fontName || m.size != fontSize) {
                fontName = m.font;
                fontSize = m.size;
                const QFont font = printerFont(fontName, fontSize);
                painter.setFont(font);
                ascent = QFontMetricsF(font, &device).ascent();
            }
            PaintText(painter, QPointF(m.x1 * dotsPerMm, m.y1 * dotsPerMm + ascent), m.stretch, m.string);
        } else {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(m.penDots * penScale, minimumPen));
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(m.x1 * dotsPerMm, m.y1 * dotsPerMm), QPointF(m.x2 * dotsPerMm, m.y2 * dotsPerMm));
        }
    }
}

PageMark PageMark::textAt(double xMm, double yMm, const QString& font, double size, const QString& text,
                          double stretch)
{
    PageMark m;
    m.stretch = stretch;
    m.x1 = xMm;
    m.y1 = yMm;
    m.font = font;
    m.size = size;
    m.string = text;
    return m;
}

PageMark PageMark::rule(double x1Mm, double y1Mm, double x2Mm, double y2Mm, double penDots)
{
    PageMark m;
    m.text = false;
    m.x1 = x1Mm;
    m.y1 = y1Mm;
    m.x2 = x2Mm;
    m.y2 = y2Mm;
    m.penDots = penDots;
    return m;
}

MarkPrinter::MarkPrinter()
    : m_measure(1, 1, QImage::Format_Mono)
{
    const int dotsPerMeter = qRound(kMarkDpi / kMmPerInch * 1000.0);
    m_measure.setDotsPerMeterX(dotsPerMeter);
    m_measure.setDotsPerMeterY(dotsPerMeter);
}

bool MarkPrinter::beginDocument()
{
    m_marks.clear();
    return beginPage();
}

void MarkPrinter::drawText(double xMm, double yMm, const QString& text)
{
    QString missing;
    if (text.isEmpty())
        return;
    if (!m_fonts.available(FontName, &missing)) {
        setError(missing);
        return;
    }
    m_marks.push_back(PageMark::textAt(xMm, yMm, FontName, FontSize, text, TextStretch));
}

void MarkPrinter::drawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm)
{
    m_marks.push_back(PageMark::rule(x1Mm, y1Mm, x2Mm, y2Mm, std::max(1, DrawWidth)));
}

double MarkPrinter::measureWidth(const QString& text)
{
    return m_fonts.widthMm(FontName, FontSize, text, &m_measure);
}

double MarkPrinter::measureLineHeight()
{
    return m_fonts.lineHeightMm(FontName, FontSize, &m_measure);
}

bool MarkPrinter::endDocument()
{
    PageMarks marks;
    marks.swap(m_marks);
    if (failed()) {
        pageDropped();
        return false;
    }
    return pageEnded(std::move(marks));
}
