#include "logread/ContactSource.h"

#include <QSet>

bool ContactSource::nextBandMode(QString& band, QString& mode)
{
    Record record;
    if (!next(record))
        return false;
    band = record[WorkField::Band];
    mode = record[WorkField::Mode];
    return true;
}

WorkFileSource::WorkFileSource(QIODevice* device)
    : m_reader(device)
{
}

WorkFileSource::WorkFileSource(std::unique_ptr<QFile> file)
    : m_file(std::move(file))
    , m_reader(m_file.get())
{
}

std::unique_ptr<WorkFileSource> WorkFileSource::open(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return std::unique_ptr<WorkFileSource>(new WorkFileSource(std::move(file)));
}

WorkFileScan ScanContacts(ContactSource& source)
{
    WorkFileScan scan;
    scan.opened = true;
    QString band, mode;
    QSet<QString> unlisted;
    while (source.nextBandMode(band, mode)) {
        if (scan.commonBand == QLatin1String("NON"))
            scan.commonBand = band;
        if (band != scan.commonBand)
            scan.commonBand.clear();

        // A record without a band counts toward "ALL" only.
        bool placed = band.isEmpty();
        for (int k = 1; k <= kBandSlots && !placed; ++k) {
            if (scan.bandCounts[k] > 0 && scan.bandNames[k] == band) {
                ++scan.bandCounts[k];
                placed = true;
                break;
            }
            if (scan.bandCounts[k] == 0) {
                scan.bandNames[k] = band;
                scan.bandCounts[k] = 1;
                scan.lastBandSlot = k;
                placed = true;
                break;
            }
        }
        if (!placed)
            unlisted.insert(band);

        if (scan.commonMode == QLatin1String("NON"))
            scan.commonMode = mode;
        if (mode != scan.commonMode)
            scan.commonMode.clear();

        ++scan.bandCounts[0];
    }
    scan.bandNames[0] = QStringLiteral("ALL");
    scan.bandsNotListed = int(unlisted.size());
    return scan;
}
