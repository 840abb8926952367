#pragma once
// The printer as the program's drawing code sees it: a pen position and a font
// in millimetres and points, texts placed by the top-left corner of their cell,
// rules of a weight in device pixels, one print document at a time.
//
// Coordinates are millimetres from the top-left corner of the printable area;
// callers add the user's position corrections themselves. A document starts with
// its first mark and ends with EndDoc(). After a failure every drawing call is
// ignored until clearError(), so a caller can check failed() once at a safe point.

#include <QString>
#include <array>

class PrinterObject {
public:
    virtual ~PrinterObject() = default;

    int ScaleMode = 6;                          // 6 = millimetres, the only unit used
    QString FontName = QStringLiteral("ＭＳ 明朝");
    double FontSize = 10;                       // points
    // Horizontal scale of the texts printed from now on (1 = as the font draws
    // them, 0.6 = narrowed to 60 %); TextWidth measures with it.
    double TextStretch = 1.0;
    double CurrentX = 0;                        // millimetres
    double CurrentY = 0;                        // millimetres
    int DrawWidth = 1;                          // rule weight, device pixels
    int PaperSize = 9;                          // 9 = A4
    int Orientation = 1;                        // 1 = portrait

    // Text with its cell's top-left corner at the pen; the pen then goes to the
    // start of the next text line (x 0, one line lower).
    void Print(const QString& text);
    // A number prints as its digits after one blank (the sign's place).
    void Print(int number);
    // Straight rule from the pen by (dx, dy); the pen moves to its end.
    void Line(double dx, double dy);
    // Width (at TextStretch) and height of a text in the current font, millimetres.
    double TextWidth(const QString& text);
    double TextHeight();
    // At least the text's width at stretch 1, found without shaping it: the
    // sum of each character's own advance (measured once for the font).
    // Infinite for characters it cannot bound; measure those.
    double TextWidthBound(const QString& text);
    // Ends the open document (one job, or one file). Without one it does nothing.
    bool EndDoc();

    // Waits until every ended document has reached its printer or file; a
    // failure found on the way shows in failed(). Before the process ends.
    virtual bool flush() { return !failed(); }

    bool documentOpen() const { return m_documentOpen; }
    bool failed() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    void clearError() { m_error.clear(); m_firstLost = 0; }

    // Documents ended so far. A printer that delivers them after EndDoc
    // returned names the earliest that never arrived (its place in that
    // count) with its failure; 0 when the failure is the open document's.
    qint64 documentsEnded() const { return m_documentsEnded; }
    qint64 firstLostDocument() const { return m_firstLost; }

protected:
    // Opens a new document before its first mark; false (with setError) on failure.
    virtual bool beginDocument() = 0;
    // Draws at TextStretch; measureWidth measures at 1.
    virtual void drawText(double xMm, double yMm, const QString& text) = 0;
    virtual void drawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm) = 0;
    virtual double measureWidth(const QString& text) = 0;
    virtual double measureLineHeight() = 0;
    virtual bool endDocument() = 0;

    void setError(const QString& message);
    void setLostDocument(qint64 number);

private:
    bool ensureDocument();
    bool m_documentOpen = false;
    QString m_error;
    qint64 m_documentsEnded = 0;
    qint64 m_firstLost = 0;
    QString m_advanceFont;
    double m_advanceSize = -1;
    std::array<double, 128> m_asciiAdvance{};   // < 0: not measured yet
    double m_wideAdvance = -1;                  // a kanji's
};
