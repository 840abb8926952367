#pragma once
// A printer that draws nothing and remembers every mark, for tests.

#include "platform/PrinterObject.h"

#include <QFont>
#include <QImage>
#include <vector>

class RecordingPrinter : public PrinterObject {
public:
    struct Mark {
        enum Kind { Text, Rule } kind = Text;
        int document = 0;        // 1 for the first document
        int page = 1;            // every document has one page
        double x = 0, y = 0;     // text cell's top-left corner, or a rule's start (mm)
        QString font;            // texts
        double size = 0;         // points, texts
        double stretch = 1;      // horizontal scale, texts
        QString text;
        double dx = 0, dy = 0;   // rules (mm)
        int weight = 0;          // rules, device pixels
    };

    RecordingPrinter();

    std::vector<Mark> marks;
    int documentsBegun = 0;
    int documentsEnded = 0;

    // Test hooks: make the n-th document (1-based) fail to begin or to end,
    // or never arrive although it ended well (told by flush(), once).
    int failBeginOfDocument = 0;
    int failEndOfDocument = 0;
    int failDeliveryOfDocument = 0;

    bool flush() override;

    std::vector<Mark> texts() const;
    std::vector<Mark> rules() const;
    std::vector<Mark> marksOfDocument(int document) const;
    void reset();

protected:
    bool beginDocument() override;
    void drawText(double xMm, double yMm, const QString& text) override;
    void drawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm) override;
    double measureWidth(const QString& text) override;
    double measureLineHeight() override;
    bool endDocument() override;

private:
    QImage m_device; // fixes the resolution text is measured at
};
