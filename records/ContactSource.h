#pragma once
// Where a run, the start-up scan and the electronic log take their contacts
// from, one at a time in listing order: the family's work file, or a log of
// another logger after the award selection.

#include "records/WorkFile.h"

#include <QFile>
#include <memory>

class ContactSource {
public:
    virtual ~ContactSource() = default;
    // The next contact's record (slots 1..20, slot 0 cleared); false at the end.
    virtual bool next(Record& record) = 0;
    // Band and mode of the next contact only; a file-backed source decodes no more.
    virtual bool nextBandMode(QString& band, QString& mode);
    // True when the source could not be read to its end.
    virtual bool readFailed() const { return false; }
};

// The work file, read as the family's programs write it.
class WorkFileSource : public ContactSource {
public:
    explicit WorkFileSource(QIODevice* device);
    // Opens the file; null when it cannot be read.
    static std::unique_ptr<WorkFileSource> open(const QString& path);

    bool next(Record& record) override { return m_reader.next(record); }
    bool nextBandMode(QString& band, QString& mode) override { return m_reader.nextBandMode(band, mode); }
    bool readFailed() const override { return m_reader.deviceError(); }
    const RecordDamage& damage() const { return m_reader.damage(); }

private:
    std::unique_ptr<QFile> m_file;
    RecordReader m_reader;

    WorkFileSource(std::unique_ptr<QFile> file);
};

// The start-up scan over any source: bands in order of first appearance,
// counts, common band and mode.
WorkFileScan ScanContacts(ContactSource& source);
