#pragma once
// The readers scan a log's bytes from the front in one last pass; when the
// bytes are the file's, read for this alone, that pass hands each page of them
// it has passed back to the system, so that the file and the contacts made of
// it never sit in memory whole side by side. Without bytes of its own
// (the readers called on someone else's bytes) it does nothing.

#include <QtGlobal>

class PassedPages {
public:
    PassedPages() = default;
    // The bytes [base, base + size) belong to the reader alone and are not
    // looked at again once passed: their pages may read as zeros afterwards.
    PassedPages(const char* base, qsizetype size)
        : m_base(base)
        , m_size(size)
    {
    }

    // Everything before upTo is done with.
    void passed(qsizetype upTo)
    {
        if (m_base && upTo - m_given >= kStep)
            giveBack(upTo);
    }

private:
    static constexpr qsizetype kStep = qsizetype(1) << 20;
    void giveBack(qsizetype upTo);

    const char* m_base = nullptr;
    qsizetype m_size = 0;
    qsizetype m_given = 0;
};

class QByteArray;
struct LogReadResult;

// The readers of logread/LogReader.h on bytes read from the file for them.
LogReadResult ReadAdi(const QByteArray& bytes, PassedPages& pages);
LogReadResult ReadHamlogCsv(const QByteArray& bytes, PassedPages& pages);
