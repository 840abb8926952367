/*
 * Supplies the base band-and-mode read by decoding a whole record, builds work-file sources that
 * may own their QFile, and scans any source for band counts and the common band and mode.
 */
#include "records/ContactSource.h"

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
    BandSlots bandSlots(scan);
    QString band, mode;
    while (source.nextBandMode(band, mode)) {
        NoteCommon(scan.commonBand, band);
        // A record without a band, or past the 20th, counts toward "ALL" only.
        if (const int slot = bandSlots.slotOf(band))
            ++scan.bandCounts[size_t(slot)];
        NoteCommon(scan.commonMode, mode);
        // Slot 0 counts every contact, with or without a band.
        ++scan.bandCounts[0];
    }
    bandSlots.finish();
    return scan;
}
