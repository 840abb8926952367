#pragma once
// Writing files so that a failure keeps the system's own reason.

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

// Writes every byte or says why not. A short write is tried again, so that
// the reason given is the system's own (a full disk) and not a bare count.
QString WriteAll(QFileDevice& file, const QByteArray& bytes);

// Replaces the file with these bytes, whole or not at all (written beside it
// and renamed over it when complete): a crash or a full disk leaves the file
// as it was. Returns the reason when it could not, else empty.
QString SaveWhole(const QString& path, const QByteArray& bytes);

// Collects what a writer that does not look at its write results (the PDF
// writer) produces, to be handed to the file with WriteAll at safe points.
class PendingBytes : public QIODevice {
public:
    PendingBytes() { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    // Takes what was written so far.
    QByteArray take()
    {
        QByteArray out;
        out.swap(m_bytes);
        return out;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_bytes.append(data, size);
        return size;
    }

private:
    QByteArray m_bytes;
};
