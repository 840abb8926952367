#include "platform/PrinterObject.h"

bool PrinterObject::ensureDocument()
{
    if (failed())
        return false;
    if (!m_documentOpen) {
        if (!beginDocument()) {
            if (!failed())
                setError(QStringLiteral("印刷を開始できません"));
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
        setError(QStringLiteral("印刷を終了できません"));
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
