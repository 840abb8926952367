#pragma once
#include <QFont>
#include <QString>

// Maps the Japanese Windows font names the layout asks for to the IPA fonts
// when the originals are not installed. Needs a QGuiApplication.
void installFontSubstitutions();

// The font a printer back end uses for FontName at FontSize points.
QFont printerFont(const QString& name, double pointSize);
