// The start-up scan against the print run's reader. The scan decides the band
// box and the page count; the print run walks the file with RecordReader::next().
// On any bytes they must agree on the number of records, the bands and their
// counts, the common band and mode, and what was damaged. For files without
// quotes a plain line split says independently what the records are.

#include "FuzzSupport.h"
#include "records/WorkFile.h"
#include "platform/Ansi.h"

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <vector>

namespace {

struct Read {
    Record record;
    int line;
};

std::vector<Read> readRecords(QIODevice* device, RecordDamage* damage)
{
    RecordReader reader(device);
    std::vector<Read> out;
    Record r;
    while (reader.next(r)) {
        FUZZ_CHECK(r[0].isEmpty());
        FUZZ_CHECK(out.empty() || reader.lineNumber() > out.back().line);
        out.push_back({r, reader.lineNumber()});
        FUZZ_CHECK(out.size() < 1000000);
    }
    FUZZ_CHECK(!reader.next(r)); // stays at the end
    FUZZ_CHECK(!reader.deviceError());
    *damage = reader.damage();
    return out;
}

bool sameDamage(const RecordDamage& a, const RecordDamage& b)
{
    return a.shortRecords == b.shortRecords && a.longRecords == b.longRecords && a.invalidBytes == b.invalidBytes
        && a.firstDamagedLine == b.firstDamagedLine;
}

// Lines split at CR LF, CR or LF; a last line end adds no line.
QList<QByteArray> physicalLines(const QByteArray& bytes)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && bytes[i] != '\r' && bytes[i] != '\n')
            ++i;
        out.append(bytes.mid(start, i - start));
        if (i < n && bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return out;
}

QByteArray leftTrimmedBlanks(QByteArray b)
{
    qsizetype i = 0;
    while (i < b.size() && b[i] == ' ')
        ++i;
    return b.mid(i);
}

// Whether the bytes are sound code page 932, asked of a converter of its own.
bool decodes(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes); // decode() is lazy: convert it
    return !decoder.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);

    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    RecordDamage damage;
    const std::vector<Read> records = readRecords(&buffer, &damage);

    // The scan reads in other buffer sizes than the print run; that must not matter.
    ChunkedDevice device(input, 1 + qint64(size % 11));
    const WorkFileScan scan = ScanWorkFile(&device);

    FUZZ_CHECK(scan.opened);
    FUZZ_CHECK(scan.bandNames[0] == QLatin1String("ALL"));
    FUZZ_CHECK(scan.bandCounts[0] == int(records.size()));
    // The scan decodes only band and mode (it has to be fast), so it sees
    // unreadable bytes only there; the rest of the damage it sees the same.
    FUZZ_CHECK(scan.damage.shortRecords == damage.shortRecords);
    FUZZ_CHECK(scan.damage.longRecords == damage.longRecords);
    FUZZ_CHECK(scan.damage.invalidBytes <= damage.invalidBytes);
    FUZZ_CHECK(scan.damage.any() == (scan.damage.firstDamagedLine > 0));
    FUZZ_CHECK(!scan.damage.any() || scan.damage.firstDamagedLine >= damage.firstDamagedLine);
    if (damage.invalidBytes == 0)
        FUZZ_CHECK(sameDamage(scan.damage, damage));

    // The band table as the print run's records give it.
    std::array<QString, kBandSlots + 1> names;
    std::array<int, kBandSlots + 1> counts{};
    int last = 1;
    QHash<QString, int> slotOf;
    QSet<QString> unlisted;
    QString band = QStringLiteral("NON"), mode = QStringLiteral("NON");
    int withoutBand = 0, inUnlisted = 0;
    for (const Read& r : records) {
        const QString& b = r.record[WorkField::Band];
        const QString& m = r.record[WorkField::Mode];
        if (band == QLatin1String("NON"))
            band = b;
        if (b != band)
            band.clear();
        if (mode == QLatin1String("NON"))
            mode = m;
        if (m != mode)
            mode.clear();
        if (b.isEmpty()) {
            ++withoutBand;
        } else if (slotOf.contains(b)) {
            ++counts[slotOf[b]];
        } else if (slotOf.size() < kBandSlots) {
            const int k = int(slotOf.size()) + 1;
            slotOf.insert(b, k);
            names[k] = b;
            counts[k] = 1;
            last = k;
        } else {
            unlisted.insert(b);
            ++inUnlisted;
        }
    }
    int sum = 0;
    for (int k = 1; k <= kBandSlots; ++k) {
        FUZZ_CHECK(scan.bandNames[k] == names[k]);
        FUZZ_CHECK(scan.bandCounts[k] == counts[k]);
        FUZZ_CHECK((scan.bandCounts[k] > 0) == !scan.bandNames[k].isEmpty());
        sum += scan.bandCounts[k];
    }
    FUZZ_CHECK(sum + withoutBand + inUnlisted == scan.bandCounts[0]);
    FUZZ_CHECK(scan.lastBandSlot == last);
    FUZZ_CHECK(scan.bandsNotListed == int(unlisted.size()));
    FUZZ_CHECK(scan.commonBand == band);
    FUZZ_CHECK(scan.commonMode == mode);

    // Without quotes a record is a physical line that is not all blanks, its
    // fields are the comma-separated parts with leading blanks dropped.
    if (!input.contains('"')) {
        size_t next = 0;
        int shortRecords = 0, longRecords = 0, invalid = 0, invalidBandMode = 0;
        int firstDamaged = 0, firstDamagedBandMode = 0;
        const QList<QByteArray> lines = physicalLines(input);
        for (qsizetype n = 0; n < lines.size(); ++n) {
            if (leftTrimmedBlanks(lines[n]).isEmpty())
                continue;
            FUZZ_CHECK(next < records.size());
            const Read& r = records[next++];
            FUZZ_CHECK(r.line == n + 1);
            const QList<QByteArray> fields = lines[n].split(',');
            const bool shortOrLong = fields.size() != 20;
            shortRecords += fields.size() < 20;
            longRecords += fields.size() > 20;
            bool unreadable = false, unreadableBandMode = false;
            for (int f = 1; f <= 20; ++f) {
                const QByteArray raw = f <= fields.size() ? leftTrimmedBlanks(fields[f - 1]) : QByteArray();
                FUZZ_CHECK(r.record[f] == fromAnsi(raw));
                const bool bad = !decodes(raw);
                unreadable |= bad;
                unreadableBandMode |= bad && (f == WorkField::Band || f == WorkField::Mode);
            }
            invalid += unreadable;
            invalidBandMode += unreadableBandMode;
            if (!firstDamaged && (shortOrLong || unreadable))
                firstDamaged = r.line;
            if (!firstDamagedBandMode && (shortOrLong || unreadableBandMode))
                firstDamagedBandMode = r.line;
        }
        FUZZ_CHECK(next == records.size());
        FUZZ_CHECK(damage.shortRecords == shortRecords && damage.longRecords == longRecords);
        FUZZ_CHECK(damage.invalidBytes == invalid && damage.firstDamagedLine == firstDamaged);
        FUZZ_CHECK(scan.damage.invalidBytes == invalidBandMode && scan.damage.firstDamagedLine == firstDamagedBandMode);
    }
    return 0;
}
