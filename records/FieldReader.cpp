/*
 * Cuts a device's bytes into comma-separated fields through one growing buffer. fill appends 64
 * KiB chunks after dropping the bytes already consumed, and peek and get walk m_pos through the
 * buffer. readRawField scans whole runs between delimiters rather than going byte by byte. Once
 * fill sets the end-of-file flag it stays set, so every later read sees the end. parseDecimal
 * checks a number's shape before converting it.
 */
#include "records/FieldReader.h"

#include "platform/Ansi.h"

#include <QIODevice>
#include <cmath>

namespace {
constexpr qint64 kChunk = 64 * 1024;
}

FieldReader::FieldReader(QIODevice* device)
    : m_device(device)
{
}

bool FieldReader::fill()
{
    // Once a read has returned nothing, the device is never asked again.
    if (m_eof)
        return false;
    // Dropping consumed bytes keeps the buffer at the unread tail plus one chunk, and m_pos
    // restarts at 0.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kChunk);
    const qint64 got = m_device->read(m_buffer.data() + old, kChunk);
    // Zero bytes and an error both end the input; only a negative count marks a device error.
    if (got <= 0) {
        m_buffer.resize(old);
        if (got < 0)
            m_deviceError = true;
        m_eof = true;
        return false;
    }
    m_buffer.resize(old + got);
    return true;
}

int FieldReader::peek()
{
    if (m_pos >= m_buffer.size() && !fill())
        return -1;
    // The cast yields 0..255, so a byte 0xFF is never taken for the -1 end marker.
    return static_cast<unsigned char>(m_buffer.at(m_pos));
}

int FieldReader::get()
{
    const int c = peek();
    if (c >= 0)
        ++m_pos;
    return c;
}

bool FieldReader::atEnd()
{
    return peek() < 0;
}

QByteArray FieldReader::readRawField(bool* lineEnded, bool* quoted)
{
    QByteArray field;
    readRawField(field, lineEnded, quoted);
    return field;
}

void FieldReader::readRawField(QByteArray& field, bool* lineEnded, bool* quoted)
{
    while (peek() == ' ')
        ++m_pos;

    field.resize(0); // keeps the capacity
    bool inQuotes = false;
    // In a quoted field the first quote after the opening one closes it; commas and line ends
    // before it stay in the field.
    if (peek() == '"') {
        ++m_pos;
        inQuotes = true;
        for (;;) {
            // Copy runs of plain bytes at once; this loop carries the work file.
            if (m_pos >= m_buffer.size() && !fill())
                break;
            const qsizetype end = m_buffer.indexOf('"', m_pos);
            // There is no closing quote in the buffer yet, so the code keeps what is there and
            // fills again. At the end of the file the field simply ends unclosed.
            if (end < 0) {
                field.append(m_buffer.constData() + m_pos, m_buffer.size() - m_pos);
                m_pos = m_buffer.size();
                continue;
            }
            field.append(m_buffer.constData() + m_pos, end - m_pos);
            m_pos = end + 1;
            break;
        }
    }

    bool ended = true;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill())
            break; // end of file ends the field and the line
        const char* data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        qsizetype i = m_pos;
        // A bare CR, a bare LF or CR LF each end the line; blanks after the text stay in the
        // field.
        while (i < size && data[i] != ',' && data[i] != '\r' && data[i] != '\n')
            ++i;
        // Text after a closing quote is dropped, as it was never part of the field.
        if (!inQuotes)
            field.append(data + m_pos, i - m_pos);
        m_pos = i;
        // The buffer ran out before a delimiter. fill drops the consumed bytes and the scan
        // resumes at m_pos 0, which is why data and size are fetched again on each pass.
        if (i == size)
            continue;
        const char c = data[i];
        ++m_pos;
        if (c == ',') {
            ended = false;
        } else if (c == '\r') {
            if (peek() == '\n')
                ++m_pos;
        }
        break;
    }
    if (lineEnded)
        *lineEnded = ended;
    if (quoted)
        *quoted = inQuotes;
}

QString FieldReader::readField(bool* lineEnded)
{
    return fromAnsi(readRawField(lineEnded));
}

double FieldReader::readNumber(bool* ok, QString* text, bool* lineEnded)
{
    const QByteArray raw = readRawField(lineEnded);
    double value = 0;
    // The text is decoded whether or not the number parsed; an empty field parses as 0 with ok
    // true.
    const bool good = parseDecimal(raw, &value);
    if (ok)
        *ok = good;
    if (text)
        *text = fromAnsi(raw);
    return good ? value : 0.0;
}

void FieldReader::skipLine()
{
    // Quotes are not honoured here, so a quoted field holding a line end is cut at it.
    for (;;) {
        const int c = get();
        if (c < 0 || c == '\n')
            return;
        if (c == '\r') {
            if (peek() == '\n')
                ++m_pos;
            return;
        }
    }
}

bool parseDecimal(QByteArrayView text, double* value)
{
    // The shape is checked first. " -1.5e3 " trims to -1.5e3, passes sign, digits, fraction and
    // exponent, leaves i at the end and converts to -1500. "1." and ".5" pass; ".", "1e" and "1x"
    // fail.
    QByteArray t = text.toByteArray().trimmed();
    if (t.isEmpty()) {
        *value = 0;
        return true;
    }
    qsizetype i = 0;
    if (t[i] == '+' || t[i] == '-')
        ++i;
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        ++i;
        digits = true;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        const qsizetype expStart = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9')
            ++j;
        if (j == expStart)
            return false;
        i = j;
    }
    if (i != t.size())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // An exponent too large for a double, such as 1e400, is rejected here rather than returned.
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
