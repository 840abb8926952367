#pragma once
// A printed page as a list of marks in millimetres, and the one routine that
// paints such a list onto a paint device: a PDF file, a preview image. Pages
// that are kept as marks can be painted later, on another thread or twice.

#include "platform/PrinterFonts.h"
#include "platform/PrinterObject.h"

#include <QImage>
#include <vector>

class QPainter;
class QPointF;
class QPaintDevice;

struct PageMark {
    bool text = true;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a text's cell corner, or a rule's ends (mm)
    QString font;
    double size = 0;                        // points
    double stretch = 1;                     // a text's horizontal scale
    QString string;
    double penDots = 1;                     // rule weight, dots at 600 dpi

    static PageMark textAt(double xMm, double yMm, const QString& font, double size, const QString& text,
                           double stretch = 1);
    static PageMark rule(double x1Mm, double y1Mm, double x2Mm, double y2Mm, double penDots);
};
using PageMarks = std::vector<PageMark>;

// Dots per inch that marks are measured and weighed at.
constexpr int kMarkDpi = 600;

// A text from its baseline's start, narrowed (or widened) to stretch.
void PaintText(QPainter& painter, const QPointF& baselineStart, double stretch, const QString& text);

// Paints a page onto a painter that is active on device, in the device's own
// resolution: a millimetre is logicalDpi / 25.4 device units. On a screen a
// rule thinner than minimumPen pixels is drawn that wide, so it stays visible.
void PaintMarks(QPainter& painter, QPaintDevice& device, const PageMarks& marks, double minimumPen = 0);

// A printer object that keeps each document as the marks of one page and hands
// them on when it ends. Texts are measured at 600 dpi, as for a PDF file.
class MarkPrinter : public PrinterObject {
public:
    MarkPrinter();

protected:
    // A page begins; false (with setError) when it cannot.
    virtual bool beginPage() { return true; }
    // A page has ended with these marks; false (with setError) on failure.
    virtual bool pageEnded(PageMarks&& marks) = 0;
    // The open page was given up (a failure before its end).
    virtual void pageDropped() {}

    bool beginDocument() override;
    void drawText(double xMm, double yMm, const QString& text) override;
    void drawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm) override;
    double measureWidth(const QString& text) override;
    double measureLineHeight() override;
    bool endDocument() override;

private:
    PageMarks m_marks;
    QImage m_measure;     // texts are measured at 600 dpi
    PrinterFonts m_fonts;
};
