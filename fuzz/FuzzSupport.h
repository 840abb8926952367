#pragma once
// Shared by the fuzz targets: a property check that stops the run loudly, and a
// device that hands out its bytes a few at a time, so that the readers' buffer
// refills are crossed even by the short inputs a fuzzer makes.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

[[noreturn]] inline void fuzzFail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "\n*** property violated: %s\n    at %s:%d\n", what, file, line);
    std::abort();
}

// Checked in every build type: these are the targets' assertions, not debug aids.
#define FUZZ_CHECK(cond) ((cond) ? void(0) : fuzzFail(#cond, __FILE__, __LINE__))

inline QByteArray fuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

class ChunkedDevice : public QIODevice {
public:
    ChunkedDevice(QByteArray bytes, qint64 chunk)
        : m_bytes(std::move(bytes))
        , m_chunk(std::max<qint64>(1, chunk))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_pos + QIODevice::bytesAvailable(); }
    int reads() const { return m_reads; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        ++m_reads;
        const qint64 n = std::min({maxSize, m_chunk, qint64(m_bytes.size() - m_pos)});
        if (n <= 0)
            return 0; // the end, as QBuffer says it
        std::memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_chunk;
    qint64 m_pos = 0;
    int m_reads = 0;
};
