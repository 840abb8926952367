#pragma once
// The readers scan a log's bytes from the front in one last pass; when the
// bytes are the file's, read for this alone, that pass hands each page of them
// it has passed back to the system, so that the file and the contacts made of
// it never sit in memory whole side by side. Without bytes of its own
// (the readers called on someone else's bytes) it does nothing.

#include "logread/LogReader.h"

#include <QtGlobal>

#include <optional>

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

    // The same bytes for a pass that starts at `at`: nothing before it is its own.
    PassedPages startingAt(qsizetype at) const
    {
        PassedPages p(m_base, m_size);
        p.m_given = at;
        return p;
    }

    // False once any page was handed back: the bytes no longer hold the file.
    bool intact() const { return !m_released; }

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
    bool m_released = false;
};

// The readers of logread/LogReader.h on bytes read from the file for them.
// An ADI read comes back empty (nullopt) when its two halves did not meet on
// a record's end after pages were handed back: the file is to be read again,
// then with ReadAdiInOnePass.
std::optional<LogReadResult> ReadAdi(const QByteArray& bytes, PassedPages& pages);
LogReadResult ReadAdiInOnePass(const QByteArray& bytes, PassedPages& pages);
LogReadResult ReadHamlogCsv(const QByteArray& bytes, PassedPages& pages);
