#include "platform/RecordingPrinter.h"

#include "platform/Fonts.h"

#include <QFontMetricsF>

namespace {
constexpr int kMeasureDpi = 600;
constexpr double kMmPerInch = 25.4;
}

RecordingPrinter::RecordingPrinter()
    : m_device(1, 1, QImage::Format_Mono)
{
    const int dotsPerMeter = qRound(kMeasureDpi / kMmPerInch * 1000.0);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

bool RecordingPrinter::beginDocument()
{
    ++documentsBegun;
    if (failBeginOfDocument == documentsBegun) {
        setError(QStringLiteral("テスト用の印刷エラー"));
        return false;
    }
    return true;
}

void RecordingPrinter::drawText(double xMm, double yMm, const QString& text)
{
    Mark m;
    m.kind = Mark::Text;
    m.document = documentsBegun;
    m.x = xMm;
    m.y = yMm;
    m.font = FontName;
    m.size = FontSize;
    m.stretch = TextStretch;
    m.text = text;
    marks.push_back(m);
}

void RecordingPrinter::drawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm)
{
    Mark m;
    m.kind = Mark::Rule;
    m.document = documentsBegun;
    m.x = x1Mm;
    m.y = y1Mm;
    m.dx = x2Mm - x1Mm;
    m.dy = y2Mm - y1Mm;
    m.weight = DrawWidth;
    marks.push_back(m);
}

double RecordingPrinter::measureWidth(const QString& text)
{
    const QFontMetricsF fm(printerFont(FontName, FontSize), &m_device);
    return fm.horizontalAdvance(text) / kMeasureDpi * kMmPerInch;
}

double RecordingPrinter::measureLineHeight()
{
    const QFontMetricsF fm(printerFont(FontName, FontSize), &m_device);
    return fm.lineSpacing() / kMeasureDpi * kMmPerInch;
}

bool RecordingPrinter::endDocument()
{
    ++documentsEnded;
    if (failEndOfDocument == documentsEnded) {
        setError(QStringLiteral("テスト用の印刷エラー"));
        return false;
    }
    return true;
}

bool RecordingPrinter::flush()
{
    if (failDeliveryOfDocument > 0 && documentsEnded >= failDeliveryOfDocument) {
        setError(QStringLiteral("テスト用の印刷エラー"));
        // Numbered as the printer object counts, which reset() leaves alone.
        setLostDocument(PrinterObject::documentsEnded() - documentsEnded + failDeliveryOfDocument);
        failDeliveryOfDocument = 0;
    }
    return !failed();
}

std::vector<RecordingPrinter::Mark> RecordingPrinter::texts() const
{
    std::vector<Mark> out;
    for (const Mark& m : marks)
        if (m.kind == Mark::Text)
            out.push_back(m);
    return out;
}

std::vector<RecordingPrinter::Mark> RecordingPrinter::rules() const
{
    std::vector<Mark> out;
    for (const Mark& m : marks)
        if (m.kind == Mark::Rule)
            out.push_back(m);
    return out;
}

std::vector<RecordingPrinter::Mark> RecordingPrinter::marksOfDocument(int document) const
{
    std::vector<Mark> out;
    for (const Mark& m : marks)
        if (m.document == document)
            out.push_back(m);
    return out;
}

void RecordingPrinter::reset()
{
    // Close an open document first, so the counts below start afresh.
    failBeginOfDocument = failEndOfDocument = failDeliveryOfDocument = 0;
    if (documentOpen())
        EndDoc();
    clearError();
    marks.clear();
    documentsBegun = documentsEnded = 0;
}
