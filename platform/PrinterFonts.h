#pragma once
// The fonts a printer back end draws with: whether a font is installed (or the
// stand-in it is substituted with), the font for the pen's name and size, and
// measurements in millimetres on a device.

#include <QFont>
#include <QFontMetricsF>
#include <QSet>
#include <QString>
#include <optional>

class QPaintDevice;

class PrinterFonts {
public:
    // False, with the message for the user, when neither the font nor its stand-in is there.
    bool available(const QString& name, QString* missing);
    const QFont& font(const QString& name, double pointSize);
    double widthMm(const QString& name, double pointSize, const QString& text, QPaintDevice* device);
    double lineHeightMm(const QString& name, double pointSize, QPaintDevice* device);
    // A device may measure otherwise from now on (a printer set up anew).
    void forgetMetrics() { m_metrics.reset(); }

private:
    // The font database is slow to ask; the sheet and the rows alternate two fonts.
    QSet<QString> m_there;
    QFont m_font;
    QString m_name;
    double m_size = -1;
    std::optional<QFontMetricsF> m_metrics;
    QPaintDevice* m_metricsDevice = nullptr;
};
