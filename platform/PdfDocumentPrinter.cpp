#include "platform/PdfDocumentPrinter.h"
#include "platform/PlatformTexts.h"

#include "platform/FileWrites.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QThread>

namespace {
// Pages waiting for the writer; bounds the memory of a long run.
constexpr size_t kPagesQueued = 8;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

PdfDocumentPrinter::PdfDocumentPrinter(const QString& path, const QString& title)
    : m_path(path)
    , m_title(title)
{
}

PdfDocumentPrinter::~PdfDocumentPrinter()
{
    discard();
}

bool PdfDocumentPrinter::beginPage()
{
    if (m_file)
        return takeWriterError();
    m_file = std::make_unique<QSaveFile>(m_path);
    // Unbuffered: a short write then fails with the system's reason, not at a later flush.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(PlatformTexts::PdfNotCreated.arg(native(m_path), m_file->errorString()));
        m_file.reset();
        return false;
    }
    m_closing = false;
    m_writer.reset(QThread::create([this] { writerLoop(); }));
    m_writer->start();
    return true;
}

bool PdfDocumentPrinter::pageEnded(PageMarks&& marks)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.size() < kPagesQueued || !m_writerError.isEmpty(); });
    if (!m_writerError.isEmpty()) {
        lock.unlock();
        return takeWriterError();
    }
    m_queue.push_back(std::move(marks));
    ++m_pages;
    m_changed.notify_all();
    return true;
}

void PdfDocumentPrinter::writerLoop()
{
    // The PDF writer does not look at the results of its writes: what it
    // makes goes to the file page by page, so that a failure keeps its reason.
    PendingBytes pending;
    QString error;
    auto drain = [&] {
        if (const QString reason = WriteAll(*m_file, pending.take()); !reason.isEmpty() && error.isEmpty())
            error = PlatformTexts::PdfNotWrittenBecause.arg(native(m_path), reason);
    };
    QPdfWriter pdf(&pending);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    pdf.setResolution(kMarkDpi);
    pdf.setCreator(QCoreApplication::applicationName());
    pdf.setTitle(m_title);
    QPainter painter;
    bool first = true;
    for (;;) {
        PageMarks page;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            if (m_queue.empty())
                break;
            page = std::move(m_queue.front());
            m_queue.pop_front();
            ++m_busy;
            m_changed.notify_all();
        }
        if (error.isEmpty()) {
            if (first) {
                if (!painter.begin(&pdf))
                    error = PlatformTexts::PdfCannotWrite.arg(native(m_path));
                first = false;
            } else if (!pdf.newPage()) {
                error = PlatformTexts::PdfCannotWrite.arg(native(m_path));
            }
            if (error.isEmpty())
                PaintMarks(painter, pdf, page);
            drain();
        }
        std::lock_guard lock(m_mutex);
        --m_busy;
        if (!error.isEmpty() && m_writerError.isEmpty())
            m_writerError = error;
        m_changed.notify_all();
    }
    if (painter.isActive() && !painter.end() && error.isEmpty())
        error = PlatformTexts::PdfNotWritten.arg(native(m_path));
    if (error.isEmpty())
        drain(); // the fonts and the file's end
    std::lock_guard lock(m_mutex);
    if (!error.isEmpty() && m_writerError.isEmpty())
        m_writerError = error;
}

void PdfDocumentPrinter::stopWriter()
{
    if (!m_writer)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
        m_changed.notify_all();
    }
    m_writer->wait();
    m_writer.reset();
}

bool PdfDocumentPrinter::takeWriterError()
{
    std::lock_guard lock(m_mutex);
    if (!m_writerError.isEmpty() && !failed())
        setError(m_writerError);
    return !failed();
}

bool PdfDocumentPrinter::flush()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return (m_queue.empty() && m_busy == 0) || !m_writerError.isEmpty(); });
    lock.unlock();
    return takeWriterError();
}

bool PdfDocumentPrinter::finish()
{
    if (documentOpen())
        EndDoc();
    stopWriter();
    takeWriterError();
    if (!m_file) {
        if (!failed())
            setError(PlatformTexts::PdfNoPages.arg(native(m_path)));
        return false;
    }
    if (failed()) {
        discard();
        return false;
    }
    if (!m_file->commit()) {
        setError(PlatformTexts::PdfNotWrittenBecause.arg(native(m_path), m_file->errorString()));
        m_file.reset();
        return false;
    }
    m_file.reset();
    return true;
}

void PdfDocumentPrinter::discard()
{
    stopWriter();
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
}
