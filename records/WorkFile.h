#pragma once
// The work file data/Work.Txt: one contact a line, 20 comma-separated fields
// (field reader rules), code page 932, written by another program of the family.
//
// A record is one line: its first 20 fields, fields past the 20th dropped,
// missing ones empty. Blank lines are no records. The start-up scan and the
// print run both read through RecordReader, so they always agree on what a
// record is, also on a damaged file.

#include <QHash>
#include <QSet>
#include <QString>
#include <array>

class QIODevice;
class FieldReader;

using Record = std::array<QString, 21>; // slots 1..20 = fields; slot 0 = log date

namespace WorkField {
enum : int {
    Jcc = 4, GridLocator = 5, Band = 6, Mode = 7, HisName = 8, Date = 12,
    Qth = 16, Remark1 = 17, Remark2 = 18, QsoNumber = 19, Callsign = 20,
};
}

// What was odd about the records read so far.
struct RecordDamage {
    int shortRecords = 0;    // fewer than 20 fields
    int longRecords = 0;     // more than 20 fields
    int invalidBytes = 0;    // records with bytes that are not code page 932
    int firstDamagedLine = 0;
    bool any() const { return shortRecords || longRecords || invalidBytes; }
};

class RecordReader {
public:
    explicit RecordReader(QIODevice* device);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Reads the next record into slots 1..20; false at the end of the file.
    bool next(Record& record);
    // Reads the next record but decodes only the band (6) and mode (7).
    bool nextBandMode(QString& band, QString& mode);

    int lineNumber() const { return m_line; } // line the last record started on
    const RecordDamage& damage() const { return m_damage; }
    bool deviceError() const;

private:
    template <typename Sink> bool readLine(Sink&& sink);

    FieldReader* m_reader;
    int m_line = 0;
    RecordDamage m_damage;
    QByteArray m_field; // one buffer for every field read
};

constexpr int kBandSlots = 20;

struct WorkFileScan {
    std::array<QString, kBandSlots + 1> bandNames;  // 0 = "ALL" after the scan
    std::array<int, kBandSlots + 1> bandCounts{};   // 0 = every record
    int lastBandSlot = 1;
    QString commonBand = QStringLiteral("NON");     // "" when records differ
    QString commonMode = QStringLiteral("NON");
    int bandsNotListed = 0;                         // distinct bands past the 20th slot
    RecordDamage damage;
    bool opened = false;
};

// The band box's slots: bands in order of first appearance, 20 of them; the
// rest are counted in bandsNotListed and print under ALL only. The start-up
// scan and the award lists lay out their band boxes through it alike.
class BandSlots {
public:
    explicit BandSlots(WorkFileScan& scan) : m_scan(scan) {}
    // The band's slot, given a new one while slots are free; 0 for an empty
    // band or one past the 20th.
    int slotOf(const QString& band);
    // Sets slot 0 to "ALL" and counts the bands left out.
    void finish();

private:
    WorkFileScan& m_scan;
    QHash<QString, int> m_slots;
    QSet<QString> m_unlisted;
    int m_used = 0;
    int m_lastSlot = 0;
};

// Keeps in `common` the value every record so far shares: "NON" before the
// first, empty once two differ.
inline void NoteCommon(QString& common, const QString& value)
{
    if (common == QLatin1String("NON"))
        common = value;
    if (value != common)
        common.clear();
}

// The start-up scan: bands in order of first appearance, counts, common band and mode.
WorkFileScan ScanWorkFile(const QString& path);
WorkFileScan ScanWorkFile(QIODevice* device);
