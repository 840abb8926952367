#include "platform/PageMarks.h"

#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace {
constexpr double kMmPerInch = 25.4;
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
            painter.drawText(QPointF(m.x1 * dotsPerMm, m.y1 * dotsPerMm + ascent), m.string);
        } else {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(m.penDots * penScale, minimumPen));
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(m.x1 * dotsPerMm, m.y1 * dotsPerMm), QPointF(m.x2 * dotsPerMm, m.y2 * dotsPerMm));
        }
    }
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

bool MarkPrinter::fontAvailable()
{
    // The font database is slow to ask; the sheet and the rows alternate two fonts.
    if (m_fontsThere.contains(FontName))
        return true;
    if (QFontDatabase::hasFamily(FontName) || QFontDatabase::hasFamily(QFont::substitute(FontName))) {
        m_fontsThere.insert(FontName);
        return true;
    }
    setError(QStringLiteral("フォント「%1」がありません（代わりの %2 もありません）")
                 .arg(FontName, QFont::substitute(FontName)));
    return false;
}

const QFont& MarkPrinter::currentFont()
{
    if (FontName != m_fontName || FontSize != m_fontSize) {
        m_font = printerFont(FontName, FontSize);
        m_fontName = FontName;
        m_fontSize = FontSize;
        m_metrics.reset();
    }
    return m_font;
}

void MarkPrinter::drawText(double xMm, double yMm, const QString& text)
{
    if (text.isEmpty() || !fontAvailable())
        return;
    PageMark m;
    m.x1 = xMm;
    m.y1 = yMm;
    m.font = FontName;
    m.size = FontSize;
    m.string = text;
    m_marks.push_back(std::move(m));
}

void MarkPrinter::drawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm)
{
    PageMark m;
    m.text = false;
    m.x1 = x1Mm;
    m.y1 = y1Mm;
    m.x2 = x2Mm;
    m.y2 = y2Mm;
    m.penDots = std::max(1, DrawWidth);
    m_marks.push_back(std::move(m));
}

double MarkPrinter::measureWidth(const QString& text)
{
    const QFontMetricsF fm(currentFont(), &m_measure);
    return fm.horizontalAdvance(text) / kMarkDpi * kMmPerInch;
}

double MarkPrinter::measureLineHeight()
{
    const QFont& font = currentFont();
    if (!m_metrics)
        m_metrics.emplace(font, &m_measure);
    return m_metrics->lineSpacing() / kMarkDpi * kMmPerInch;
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
