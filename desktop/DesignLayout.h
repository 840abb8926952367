#pragma once
// Windows are laid out from design values in twips (1/1440 inch) and fonts
// by name and point size; 15 twips make a pixel at 96 dpi.

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

constexpr int kTwipsPerPixel = 15;

inline QFont designFont(const QString& family, double points)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setWeight(QFont::Normal);
    return f;
}

// Positions are relative to the container, as designed.
template <typename W>
W* placeTwips(W* w, int left, int top, int width, int height)
{
    w->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
    return w;
}

template <typename W>
W* placeTwips(W* w, int left, int top, int width, int height, const QFont& font)
{
    placeTwips(w, left, top, width, height);
    w->setFont(font);
    return w;
}
