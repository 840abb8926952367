/*
 * Sends the pages of a run either to a Qt printer or to PDF files, one file per page.
 * beginDocument picks the target: the printer or output file chosen in a dialog, otherwise the
 * default printer, or numbered files in a PDF folder beside the program when no printer is listed.
 * On a printer, drawText and drawLine paint at once; for a PDF they only collect PageMarks in a
 * PdfJob. endDocument then hands the job to a thread pool that paints and writes the file while
 * the next page is drawn. Workers record errors under m_workerMutex, and takeWorkerError moves the
 * error of the earliest lost page into the printer's error state.
 */
#include "desktop/QtPrinter.h"
#include "desktop/DesktopTexts.h"
#include "platform/PlatformTexts.h"

#include "platform/FileWrites.h"
#include "platform/Fonts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QThread>

namespace {

// Millimetres in one inch, used to set the measuring image's resolution.
constexpr double kMmPerInch = 25.4;
// Where neither the printer nor the file format says otherwise.
constexpr int kDefaultDpi = 600;
// Printers come and go rarely; asking the spooler before every page would not pay.
constexpr qint64 kPrinterListLifetimeMs = 10000;

// Zero margins, so a PDF page places marks from the sheet's own corner, whereas on a printer the
// origin is the printable area.
QPageLayout a4PortraitNoMargins()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// "name.pdf" -> "name-00001.pdf"
QString numberedPath(const QString& path, int n)
{
    const QFileInfo info(path);
    // Without a suffix the whole name becomes the base and pdf is added: "run" with 3 gives
    // "run-00003.pdf", and "a.b.pdf" keeps "a.b" as its base.
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(QStringLiteral("%1-%2.%3").arg(base).arg(n, 5, 10, QLatin1Char('0')).arg(suffix));
}

// The default resolution a local queue's PPD names ("*DefaultResolution: 600dpi").
int ppdDefaultDpi(const QString& printerName)
{
    // Only a local CUPS queue's PPD is read; a missing file, or no matching line, gives 0, meaning
    // unknown.
    QFile ppd(QStringLiteral("/etc/cups/ppd/%1.ppd").arg(printerName));
    if (!ppd.open(QIODevice::ReadOnly))
        return 0;
    // Compiled once. The first matching line wins: "*DefaultResolution: 600dpi" gives 600, and
    // "300x600dpi" gives 300, its first number.
    static const QRegularExpression re(QStringLiteral("^\\*DefaultResolution:\\s*(\\d+)"));
    while (!ppd.atEnd()) {
        const QString line = QString::fromLatin1(ppd.readLine());
        const QRegularExpressionMatch m = re.match(line);
        if (m.hasMatch())
            return m.captured(1).toInt();
    }
    return 0;
}

// Pages a worker has not yet taken; bounds the memory of a long run.
constexpr int kPagesQueued = 8;

// Writes one page into its (already created) file; the error text, or empty.
QString writePdf(QFile& file, const PageMarks& marks, const QString& creator)
{
    // The page is made in memory and written in one go: QPdfWriter does not
    // look at the results of its writes, and a write that failed inside it
    // would lose the system's reason (a full disk).
    QByteArray bytes;
    bool painted = false;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(a4PortraitNoMargins());
        pdf.setResolution(kDefaultDpi);
        pdf.setCreator(creator);
        pdf.setTitle(QFileInfo(file.fileName()).completeBaseName());
        QPainter painter;
        // If the painter cannot begin, painted stays false and nothing is written.
        if (painter.begin(&pdf)) {
            PaintMarks(painter, pdf, marks);
            painted = painter.end();
        }
    }
    const QString path = QDir::toNativeSeparators(file.fileName());
    QString error;
    if (!painted)
        error = PlatformTexts::PdfNotWritten.arg(path);
    else if (const QString reason = WriteAll(file, bytes); !reason.isEmpty())
        error = PlatformTexts::PdfNotWrittenBecause.arg(path, reason);
    // Closed before the final check, since closing can fail too; a page with any error is removed
    // so that no partial file stays behind.
    file.close();
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = PlatformTexts::PdfNotWrittenBecause.arg(path, file.errorString());
    if (!error.isEmpty())
        file.remove();
    return error;
}

} // namespace

// One page's file, opened by beginFile, with the creator and the marks drawn on it; the worker
// takes it over once the page has ended.
struct QtPrinter::PdfJob {
    std::unique_ptr<QFile> file;
    QString creator;
    std::vector<PageMark> marks;
};

QtPrinter::QtPrinter(const QString& programFolder)
    : m_programFolder(programFolder)
    , m_measure(1, 1, QImage::Format_Mono)
    , m_queueRoom(kPagesQueued)
{
    // At least one thread, even when Qt reports no ideal count.
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    // 600 / 25.4 * 1000 is about 23622 dots per metre, so text measured on the 1x1 image matches
    // the 600 dpi file.
    const int dotsPerMeter = qRound(kDefaultDpi / kMmPerInch * 1000.0);
    m_measure.setDotsPerMeterX(dotsPerMeter);
    m_measure.setDotsPerMeterY(dotsPerMeter);
}

QtPrinter::~QtPrinter()
{
    // An open document is ended first, and every queued page is waited for before the members the
    // workers use go away.
    if (documentOpen())
        EndDoc();
    m_pool.waitForDone();
}

// Only the earliest page's error reaches the printer's state, and the others are dropped; returns
// false if the printer has failed, through a worker or before.
bool QtPrinter::takeWorkerError()
{
    QMutexLocker lock(&m_workerMutex);
    if (!m_workerErrors.isEmpty()) {
        setError(m_workerErrors.first());
        setLostDocument(m_workerFirstLost);
        m_workerErrors.clear();
        m_workerFirstLost = 0;
    }
    return !failed();
}

bool QtPrinter::flush()
{
    // Waits for every queued page, so the errors of all of them are known.
    m_pool.waitForDone();
    return takeWorkerError();
}

QString QtPrinter::pdfFolder() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("PDF"));
}

int QtPrinter::printerDpi(QPrinter& printer)
{
    // The PPD's default comes first; a result of 0 means neither source gave a resolution.
    if (const int ppd = ppdDefaultDpi(printer.printerName()); ppd > 0)
        return ppd;
    // In PrinterResolution mode Qt starts from 72 and moves to the driver's own
    // default when the printer names one.
    const int reported = printer.resolution();
    return reported > 72 ? reported : 0;
}

void QtPrinter::choosePrinter(const QPrinter& p)
{
    // Keeps a copy of the dialog's choice, a printer name or a PDF output file, together with
    // copies, duplex and colour mode.
    auto chosen = std::make_unique<QPrinter>(QPrinter::PrinterResolution);
    if (p.outputFileName().isEmpty()) {
        chosen->setPrinterName(p.printerName());
    } else {
        chosen->setOutputFormat(QPrinter::PdfFormat);
        chosen->setOutputFileName(p.outputFileName());
    }
    chosen->setCopyCount(p.copyCount());
    chosen->setDuplex(p.duplex());
    chosen->setColorMode(p.colorMode());
    m_chosen = std::move(chosen);
}

// Fills a print dialog from the last choice and sets A4 portrait, the only page this printer
// writes.
void QtPrinter::prepareDialogPrinter(QPrinter& d) const
{
    if (m_chosen) {
        if (m_chosen->outputFileName().isEmpty()) {
            d.setPrinterName(m_chosen->printerName());
        } else {
            d.setOutputFormat(QPrinter::PdfFormat);
            d.setOutputFileName(m_chosen->outputFileName());
        }
        d.setCopyCount(m_chosen->copyCount());
        d.setDuplex(m_chosen->duplex());
        d.setColorMode(m_chosen->colorMode());
    }
    d.setPageSize(QPageSize(QPageSize::A4));
    d.setPageOrientation(QPageLayout::Portrait);
}

bool QtPrinter::beginDocument()
{
    // Metrics are forgotten for each document, as the measuring device changes between a printer
    // and a file.
    m_fonts.forgetMetrics();
    // An error from an earlier page's worker stops the new document before it starts.
    if (!takeWorkerError())
        return false;
    if (m_chosen) {
        if (!m_chosen->outputFileName().isEmpty())
            return beginFile(m_chosen->outputFileName(), true);
        return beginPrinter();
    }
    // With no dialog choice, the PdfFolder destination skips printers; otherwise the printer list,
    // rechecked at most every ten seconds, decides.
    bool noPrinter = m_destination == Destination::PdfFolder;
    if (!noPrinter) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (!m_printersCheckedAt.isValid() || m_printersCheckedAt.msecsTo(now) > kPrinterListLifetimeMs) {
            m_noPrinterCached = QPrinterInfo::availablePrinterNames().isEmpty();
            m_printersCheckedAt = now;
        }
        noPrinter = m_noPrinterCached;
    }
    return noPrinter ? beginPdfFolder() : beginPrinter();
}

bool QtPrinter::beginPdfFolder()
{
    const QString folder = pdfFolder();
    if (!QDir().mkpath(folder)) {
        setError(DesktopTexts::NoPrinterNoFolder.arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    // One stamp for each printer object, so every page of every run shares the base name and gets
    // a rising number: the stamp followed by -00001, -00002 and so on.
    if (m_runStamp.isEmpty())
        m_runStamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return beginFile(QDir(folder).filePath(m_runStamp + QStringLiteral(".pdf")), true);
}

bool QtPrinter::beginFile(const QString& path, bool numbered)
{
    auto file = std::make_unique<QFile>();
    // Taking the next free number keeps names in printing order and never
    // writes over an earlier page.
    for (int tries = 0; tries < 100000; ++tries) {
        // m_sequence only rises across tries and documents, so this object never tries a number
        // twice.
        file->setFileName(numbered ? numberedPath(path, ++m_sequence) : path);
        // NewOnly refuses a file that already exists; unbuffered, because writePdf writes the page
        // in one go.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        // Only an existing numbered name is worth another try; any other failure, or an existing
        // unnumbered path, stops with the system's reason.
        if (!file->exists() || !numbered) {
            setError(PlatformTexts::PdfNotCreated
                         .arg(QDir::toNativeSeparators(file->fileName()), file->errorString()));
            return false;
        }
    }
    // The loop gives up after 100000 names that were already taken.
    if (!file->isOpen()) {
        setError(DesktopTexts::PdfNamesUsedUp.arg(QDir::toNativeSeparators(path)));
        return false;
    }

    m_job = std::make_unique<PdfJob>();
    m_job->file = std::move(file);
    m_job->creator = QCoreApplication::applicationName();
    // With no paint device, measureDevice falls back to the 600 dpi image.
    m_device = nullptr; // texts are measured at the file's 600 dpi
    m_deviceDpi = kDefaultDpi;
    m_drawDpi = kDefaultDpi;
    return true;
}

bool QtPrinter::beginPrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::PrinterResolution);
    QPrinter& p = *m_printer;
    // Without a dialog choice, the system's default printer is used, otherwise the first one
    // listed.
    QString name = m_chosen ? m_chosen->printerName() : QPrinterInfo::defaultPrinterName();
    if (name.isEmpty() && !m_chosen) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (names.isEmpty()) {
            // The last printer went away since we looked.
            m_noPrinterCached = true;
            return beginPdfFolder();
        }
        name = names.first();
    }
    p.setOutputFormat(QPrinter::NativeFormat);
    p.setOutputFileName(QString());
    if (p.printerName() != name)
        p.setPrinterName(name);
    if (m_chosen) {
        p.setCopyCount(m_chosen->copyCount());
        p.setDuplex(m_chosen->duplex());
        p.setColorMode(m_chosen->colorMode());
    }
    p.setFullPage(false);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    // The origin is the printable area's corner: margins as small as the printer allows.
    const QPageLayout layout = p.pageLayout();
    p.setPageMargins(layout.minimumMargins(), layout.units());
    // Each print job gets its own name and a rising number, which shares the counter with the PDF
    // names.
    p.setDocName(QStringLiteral("%1 %2").arg(QCoreApplication::applicationName()).arg(++m_sequence));

    // A painter begun on an invalid printer is ended, so that the next document starts with none
    // active.
    if (!p.isValid() || !m_painter.begin(&p)) {
        setError(DesktopTexts::PrinterNotStarted.arg(name));
        if (m_painter.isActive())
            m_painter.end();
        return false;
    }
    m_device = &p;
    // m_deviceDpi is the unit the painter works in, and m_drawDpi is the printer's own resolution,
    // in whose dots DrawWidth is counted.
    m_deviceDpi = p.resolution();
    const int dpi = printerDpi(p);
    m_drawDpi = dpi > 0 ? dpi : kDefaultDpi;
    m_lastFile.clear();
    return true;
}

QPaintDevice* QtPrinter::measureDevice()
{
    // Text is measured on the printer while one is open, otherwise on the 600 dpi image, so widths
    // match where the text will land.
    return m_device ? m_device : static_cast<QPaintDevice*>(&m_measure);
}

void QtPrinter::drawText(double xMm, double yMm, const QString& text)
{
    if (text.isEmpty())
        return;
    // A missing font sets the error and draws nothing, so endDocument drops the document.
    if (QString missing; !m_fonts.available(FontName, &missing)) {
        setError(missing);
        return;
    }
    if (m_job) {
        // For a PDF only the mark is kept, in millimetres, and writePdf paints it later on a
        // worker.
        m_job->marks.push_back(PageMark::textAt(xMm, yMm, FontName, FontSize, text, TextStretch));
        return;
    }
    const QFont& font = m_fonts.font(FontName, FontSize);
    if (m_painter.font() != font)
        m_painter.setFont(font);
    // The text's top is at yMm: the ascent moves the baseline down below it.
    const QFontMetricsF fm(font, m_device);
    PaintText(m_painter, QPointF(toDevice(xMm), toDevice(yMm) + fm.ascent()), TextStretch, text);
}

void QtPrinter::drawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm)
{
    if (m_job) {
        // The width is at least one dot and is scaled to the file's 600 dpi; for a file m_drawDpi
        // is 600, so DrawWidth 0 gives 1.
        m_job->marks.push_back(PageMark::rule(x1Mm, y1Mm, x2Mm, y2Mm, std::max(1, DrawWidth) * double(kDefaultDpi) / m_drawDpi));
        return;
    }
    QPen pen(Qt::black);
    // With a device at 600 dpi and a PPD at 300, DrawWidth 1 gives a pen 2 device units wide: one
    // of the printer's dots.
    pen.setWidthF(std::max(1, DrawWidth) * m_deviceDpi / m_drawDpi);
    pen.setCapStyle(Qt::RoundCap);
    m_painter.setPen(pen);
    m_painter.drawLine(QPointF(toDevice(x1Mm), toDevice(y1Mm)), QPointF(toDevice(x2Mm), toDevice(y2Mm)));
}

double QtPrinter::measureWidth(const QString& text)
{
    return m_fonts.widthMm(FontName, FontSize, text, measureDevice());
}

double QtPrinter::measureLineHeight()
{
    return m_fonts.lineHeightMm(FontName, FontSize, measureDevice());
}

void QtPrinter::dropDocument()
{
    // Removes an unfinished PDF page, aborts a printer job and ends the painter, leaving no device
    // open.
    if (m_job) {
        m_job->file->remove();
        m_job.reset();
    }
    if (m_device && m_device == m_printer.get())
        m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
    m_device = nullptr;
}

bool QtPrinter::endDocument()
{
    // A document that has failed is dropped, neither printed nor queued.
    if (failed()) {
        dropDocument();
        return false;
    }
    if (m_job) {
        // Shared, so that the worker keeps the file and the marks alive after this object has
        // moved on to the next page.
        std::shared_ptr<PdfJob> job(m_job.release());
        m_lastFile = job->file->fileName();
        // The document's number puts errors in order, and the smallest lost number is reported
        // first.
        const qint64 number = documentsEnded();
        // Blocks while eight pages wait, until a worker releases its slot.
        m_queueRoom.acquire();
        m_pool.start([this, job, number] {
            const QString error = writePdf(*job->file, job->marks, job->creator);
            if (!error.isEmpty()) {
                QMutexLocker lock(&m_workerMutex);
                // Pages are written side by side: the earliest one lost is what the user must know.
                if (m_workerErrors.isEmpty() || number < m_workerFirstLost) {
                    m_workerErrors.prepend(error);
                    m_workerFirstLost = number;
                } else {
                    m_workerErrors << error;
                }
            }
            // Released whether or not the write failed, so the queue never stays full.
            m_queueRoom.release();
        });
        // Reports errors from earlier pages that have already finished; this page's own error
        // shows up at a later call.
        return takeWorkerError();
    }
    const bool painted = m_painter.end();
    m_device = nullptr;
    // Checked after end(), where a job the printer refused shows as the Error state.
    if (!painted || (m_printer && m_printer->printerState() == QPrinter::Error)) {
        setError(DesktopTexts::PrinterRefused.arg(m_printer ? m_printer->printerName() : QString()));
        return false;
    }
    return true;
}
