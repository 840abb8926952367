#pragma once
// The printer object on Qt: every document is one QPainter session, either a
// job on a printer (the one chosen in the setup dialog, else the system's
// default) or, when the system has no printer, one PDF file in the folder PDF
// of the program folder.
//
// A PDF file is written on a worker thread once its document has ended: most
// of the time of a page goes into embedding the font subsets, and the next
// page need not wait for that. flush() waits for the files still being written.

#include "platform/PageMarks.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QSemaphore>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <memory>
#include <optional>
#include <vector>

class QFile;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

class QtPrinter : public PrinterObject {
public:
    explicit QtPrinter(const QString& programFolder);
    ~QtPrinter() override;

    // Where documents go when no printer was chosen.
    enum class Destination {
        Automatic,   // the default printer; the PDF folder when there is none
        PdfFolder,   // always the PDF folder
    };
    void setDestination(Destination d) { m_destination = d; }

    // The settings of the setup dialog's printer become those of every later
    // document. A printer that prints to a file writes one numbered file a document.
    void choosePrinter(const QPrinter& dialogPrinter);
    // Fills a printer for the setup dialog with the current choice.
    void prepareDialogPrinter(QPrinter& dialogPrinter) const;
    bool hasChosenPrinter() const { return m_chosen != nullptr; }

    QString pdfFolder() const;
    // The file the last document was written to (empty when it went to a printer).
    QString lastOutputFile() const { return m_lastFile; }
    // Dots per inch that DrawWidth counts in, for the open (or last) document.
    int drawDpi() const { return m_drawDpi; }

    bool flush() override;

    // Dots per inch of a printer's own, as its driver reports it; 0 when it tells nothing.
    static int printerDpi(QPrinter& printer);

protected:
    bool beginDocument() override;
    void drawText(double xMm, double yMm, const QString& text) override;
    void drawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm) override;
    double measureWidth(const QString& text) override;
    double measureLineHeight() override;
    bool endDocument() override;

private:
    struct PdfJob;
    bool beginFile(const QString& path, bool numbered);
    bool takeWorkerError();
    bool beginPrinter();
    bool beginPdfFolder();
    QPaintDevice* measureDevice();
    double toDevice(double mm) const { return mm * m_deviceDpi / 25.4; }
    void dropDocument();

    QString m_programFolder;
    Destination m_destination = Destination::Automatic;
    std::unique_ptr<QPrinter> m_chosen;      // settings from the setup dialog
    std::unique_ptr<QPrinter> m_printer;     // the job device, kept between jobs
    std::unique_ptr<PdfJob> m_job;           // the open document, when it goes to a file
    QPainter m_painter;                      // the open document, when it goes to a printer
    QPaintDevice* m_device = nullptr;

    QImage m_measure;                        // text measured at 600 dpi outside a document
    PrinterFonts m_fonts;

    double m_deviceDpi = 600;                // painter units per inch
    int m_drawDpi = 600;                     // DrawWidth units per inch
    QString m_runStamp;                      // names this process's PDF files
    int m_sequence = 0;
    QString m_lastFile;
    bool m_noPrinterCached = false;
    QDateTime m_printersCheckedAt;

    QThreadPool m_pool;
    QSemaphore m_queueRoom;                  // keeps the pages waiting for a worker few
    QMutex m_workerMutex;
    QStringList m_workerErrors;
    qint64 m_workerFirstLost = 0;            // see firstLostDocument()
};
