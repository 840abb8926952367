#include "platform/PrinterFonts.h"
#include "platform/PlatformTexts.h"

#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QPaintDevice>

namespace {
constexpr double kMmPerInch = 25.4;
}

bool PrinterFonts::available(const QString& name, QString* missing)
{
    if (m_there.contains(name))
        return true;
    if (QFontDatabase::hasFamily(name) || QFontDatabase::hasFamily(QFont::substitute(name))) {
        m_there.insert(name);
        return true;
    }
    if (missing)
        *missing = PlatformTexts::FontMissing.arg(name, QFont::substitute(name));
    return false;
}

const QFont& PrinterFonts::font(const QString& name, double pointSize)
{
    if (name != m_name || pointSize != m_size) {
        m_font = printerFont(name, pointSize);
        m_name = name;
        m_size = pointSize;
        m_metrics.reset();
    }
    return m_font;
}

double PrinterFonts::widthMm(const QString& name, double pointSize, const QString& text, QPaintDevice* device)
{
    const QFontMetricsF fm(font(name, pointSize), device);
    return fm.horizontalAdvance(text) / device->logicalDpiX() * kMmPerInch;
}

double PrinterFonts::lineHeightMm(const QString& name, double pointSize, QPaintDevice* device)
{
    const QFont& f = font(name, pointSize);
    if (!m_metrics || m_metricsDevice != device) {
        m_metrics.emplace(f, device);
        m_metricsDevice = device;
    }
    return m_metrics->lineSpacing() / device->logicalDpiY() * kMmPerInch;
}
