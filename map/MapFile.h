#pragma once
// The map as a file: SVG for people and programs alike (each prefecture one
// element id="pref-NN" by its JIS code with data-counted, data-worked and
// data-total, each reference dot id="ref-NUMBER" with data-state), or PNG.

#include "map/MapDrawing.h"

#include <QByteArray>
#include <QImage>
#include <QString>

constexpr int kMapPngWidth = 2000;

QByteArray MapSvg(const SummaryMap& map, const MapScene& scene);
QImage MapImage(const MapScene& scene, int width = kMapPngWidth);
// The image as PNG bytes; empty when it cannot be encoded.
QByteArray MapPng(const MapScene& scene);

// Whether a file name asks for a map the program writes (.svg or .png, any case).
bool IsMapFileName(const QString& path);
// Writes SVG or PNG by the name's suffix, whole or not at all; false with the
// path and the reason in *error.
bool WriteMapFile(const SummaryMap& map, const QString& path, QString* error);
