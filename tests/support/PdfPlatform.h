#pragma once
// The test double with the real Qt printer behind it, always writing PDF files
// into the program folder's PDF folder.

#include "desktop/QtPrinter.h"
#include "support/FakePlatform.h"

class PdfPlatform : public FakePlatform {
public:
    explicit PdfPlatform(const QString& programFolder)
        : qt(programFolder)
    {
        qt.setDestination(QtPrinter::Destination::PdfFolder);
    }
    PrinterObject& printer() override { return qt; }
    QtPrinter qt;
};
