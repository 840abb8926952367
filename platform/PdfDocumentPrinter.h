#pragma once
// Every document of a run as one page of a single PDF file, for sending the
// whole list by e-mail. Pages are painted on a thread of their own while the
// run goes on; the fonts are embedded once for the whole file.
//
// The file appears under its name only when finish() succeeds: until then it
// is written beside it, so a failure never leaves a partial file there.

#include "platform/PageMarks.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class QSaveFile;
class QThread;

class PdfDocumentPrinter : public MarkPrinter {
public:
    // title: the document's title in the file's properties.
    PdfDocumentPrinter(const QString& path, const QString& title);
    ~PdfDocumentPrinter() override;

    // Waits for every page, ends the file and puts it in place. False with
    // errorString() when it could not be written; no file is left then.
    bool finish();
    // Gives the file up: nothing is left under its name.
    void discard();

    QString path() const { return m_path; }
    int pagesWritten() const { return m_pages; }

    bool flush() override;

protected:
    bool beginPage() override;
    bool pageEnded(PageMarks&& marks) override;

private:
    void writerLoop();
    void stopWriter();
    bool takeWriterError();

    QString m_path;
    QString m_title;
    std::unique_ptr<QSaveFile> m_file;
    int m_pages = 0;

    // A QThread, not a std::thread: Qt then frees the thread's font engines
    // on that thread as it ends. On Windows a foreign thread's are freed later
    // by a watcher thread, which corrupted the heap with FreeType's fonts.
    std::unique_ptr<QThread> m_writer;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<PageMarks> m_queue;
    int m_busy = 0;            // pages taken by the writer and not yet painted
    bool m_closing = false;
    QString m_writerError;
};
