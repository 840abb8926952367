#include "platform/PrinterObject.h"
#include "platform/PlatformTexts.h"

#include <limits>

bool PrinterObject::ensureDocument()
{
    if (failed())
        return false;
    if (!m_documentOpen) {
        if (!beginDocument()) {
            if (!failed())
                setError(PlatformTexts::PrintNotStarted);
            return false;
        }
        m_documentOpen = true;
    }
    return true;
}

void PrinterObject::Print(const QString& text)
{
    if (ensureDocument())
        drawText(CurrentX, CurrentY, text);
    const double lineHeight = failed() ? 0.0 : measureLineHeight();
    CurrentX = 0;
    CurrentY += lineHeight;
}

void PrinterObject::Print(int number)
{
    Print(number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number));
}

void PrinterObject::Line(double dx, double dy)
{
    if (ensureDocument())
        drawLine(CurrentX, CurrentY, CurrentX + dx, CurrentY + dy);
    CurrentX += dx;
    CurrentY += dy;
}

double PrinterObject::TextWidth(const QString& text)
{
    return measureWidth(text) * TextStretch;
}

double PrinterObject::TextWidthBound(const QString& text)
{
    if (FontName != m_advanceFont || FontSize != m_advanceSize) {
        m_advanceFont = FontName;
        m_advanceSize = FontSize;
        m_asciiAdvance.fill(-1);
        m_wideAdvance = -1;
    }
    // Kerning only draws Latin letters closer; the sheet's fonts give every
    // kanji and kana one width. Anything else is measured.
    double width = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f) {
            double& advance = m_asciiAdvance[u];
            if (advance < 0)
                advance = measureWidth(QString(c));
            width += advance;
        } else if ((u >= 0x3000 && u <= 0x9fff) || (u >= 0xff01 && u <= 0xffef)) {
            if (m_wideAdvance < 0)
                m_wideAdvance = measureWidth(QStringLiteral("国"));
            width += m_wideAdvance;
        } else {
            return std::numeric_limits<double>::infinity();
        }
    }
    return width;
}

double PrinterObject::TextHeight()
{
    return measureLineHeight();
}

bool PrinterObject::EndDoc()
{
    if (!m_documentOpen)
        return !failed();
    m_documentOpen = false;
    ++m_documentsEnded;
    if (!endDocument() && !failed())
        setError(PlatformTexts::PrintNotEnded);
    return !failed();
}

void PrinterObject::setError(const QString& message)
{
    if (m_error.isEmpty())
        m_error = message;
}

void PrinterObject::setLostDocument(qint64 number)
{
    if (m_firstLost == 0 || number < m_firstLost)
        m_firstLost = number;
}
