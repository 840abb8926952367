#include "records/WorkFile.h"

#include "records/FieldReader.h"
#include "records/ContactSource.h"
#include "platform/Ansi.h"

#include <QFile>

namespace {
constexpr int kFields = 20;

void noteDamage(RecordDamage& d, int line)
{
    if (!d.firstDamagedLine)
        d.firstDamagedLine = line;
}

// Decodes into the string's own memory when it can: a record read again and
// again then costs no allocation for its plain ASCII fields.
bool assignAnsi(QString& out, const QByteArray& raw)
{
    const qsizetype n = raw.size();
    const char* bytes = raw.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            bool ok = true;
            out = fromAnsi(raw, &ok);
            return ok;
        }
    }
    out.resize(n);
    QChar* chars = out.data();
    for (qsizetype i = 0; i < n; ++i)
        chars[i] = QLatin1Char(bytes[i]);
    return true;
}
}

RecordReader::RecordReader(QIODevice* device)
    : m_reader(new FieldReader(device))
{
}

RecordReader::~RecordReader()
{
    delete m_reader;
}

bool RecordReader::deviceError() const
{
    return m_reader->deviceError();
}

// Reads one line of fields; sink(fieldNumber, rawBytes) gets fields 1..20
// (the bytes are valid during the call only).
// Blank lines are passed over. False at the end of the file.
template <typename Sink>
bool RecordReader::readLine(Sink&& sink)
{
    for (;;) {
        if (m_reader->atEnd())
            return false;
        ++m_line;
        const int startLine = m_line;
        int count = 0;
        bool lineEnded = false;
        bool quoted = false;
        bool blank = true;
        bool badBytes = false;
        while (!lineEnded) {
            m_reader->readRawField(m_field, &lineEnded, &quoted);
            ++count;
            if (quoted && m_field.contains('\n')) // only quotes let a line end into a field
                m_line += m_field.count('\n');
            if (count == 1) {
                blank = m_field.isEmpty() && !quoted && lineEnded;
                if (blank)
                    break;
            }
            if (count <= kFields)
                badBytes |= sink(count, std::as_const(m_field));
        }
        if (blank)
            continue;
        if (count < kFields) {
            ++m_damage.shortRecords;
            noteDamage(m_damage, startLine);
            for (int f = count + 1; f <= kFields; ++f)
                sink(f, QByteArray());
        } else if (count > kFields) {
            ++m_damage.longRecords;
            noteDamage(m_damage, startLine);
        }
        if (badBytes) {
            ++m_damage.invalidBytes;
            noteDamage(m_damage, startLine);
        }
        return true;
    }
}

bool RecordReader::next(Record& record)
{
    record[0].clear();
    return readLine([&](int field, const QByteArray& raw) { return !assignAnsi(record[field], raw); });
}

bool RecordReader::nextBandMode(QString& band, QString& mode)
{
    return readLine([&](int field, const QByteArray& raw) {
        if (field == WorkField::Band)
            return !assignAnsi(band, raw);
        if (field == WorkField::Mode)
            return !assignAnsi(mode, raw);
        return false;
    });
}

WorkFileScan ScanWorkFile(QIODevice* device)
{
    WorkFileSource source(device);
    WorkFileScan scan = ScanContacts(source);
    scan.damage = source.damage();
    return scan;
}

WorkFileScan ScanWorkFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return WorkFileScan();
    return ScanWorkFile(&file);
}

int BandSlots::slotOf(const QString& band)
{
    if (band.isEmpty())
        return 0;
    // Logs run on one band for long stretches. The slot's own name is
    // compared, never a copy of `band`: sharing the caller's buffer would make
    // its next decode allocate.
    if (m_lastSlot > 0 && band == m_scan.bandNames[size_t(m_lastSlot)])
        return m_lastSlot;
    if (const auto found = m_slots.constFind(band); found != m_slots.cend()) {
        m_lastSlot = *found;
        return *found;
    }
    if (m_used >= kBandSlots) {
        m_unlisted.insert(band);
        return 0;
    }
    ++m_used;
    m_slots.insert(band, m_used);
    m_scan.bandNames[size_t(m_used)] = band;
    m_scan.lastBandSlot = m_used;
    m_lastSlot = m_used;
    return m_used;
}

void BandSlots::finish()
{
    m_scan.bandNames[0] = QStringLiteral("ALL");
    m_scan.bandsNotListed = int(m_unlisted.size());
}

