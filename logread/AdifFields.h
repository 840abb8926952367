#pragma once
// What the ADI and ADX readers share: the ADIF fields they take, the band
// table, and how one record's values become a Contact.

#include "logread/LogReader.h"
#include "logread/PassedPages.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <utility>

namespace adif {

enum Field : int {
    Call, QsoDate, TimeOn, Band, Freq, Mode, Submode, Name, NameIntl, Qth, QthIntl,
    Comment, CommentIntl, Notes, NotesIntl, SrxString, Srx, Cnty, Gridsquare, State, Dxcc,
    QslRcvd, LotwQslRcvd, EqslQslRcvd, StationCallsign, Operator, TxPwr, PropMode,
    FieldCount
};

// The field of a name in any case; -1 for a field the readers do not take.
int FieldOf(QByteArrayView name);
int FieldOf(QStringView name);
QString FieldName(int field);

// The band as Japanese logs write it: "7" for 40m, "430" for 70cm; a band
// the table lacks as written. Empty for an empty name.
QString BandFromName(QStringView band);
// The band a frequency in MHz lies in (the ADIF band edges), in the same
// form; false when it lies in none or is no number.
bool BandFromFrequency(QStringView mhz, QString* band);

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
// Text in code page 932 practically never passes.
bool IsUtf8(QByteArrayView bytes);

using Values = std::array<QString, FieldCount>;
// A record's values where the reader holds them, none null. What a contact
// keeps of them it shares: each is a string of the text's own size, or one
// the reader keeps for every record with the same text.
using ValueRefs = std::array<const QString*, FieldCount>;

// Turns the trimmed values of each record into a contact of the result, or
// counts it as skipped. Record numbers are the result's recordsSeen.
class ContactBuilder {
public:
    explicit ContactBuilder(LogReadResult& result)
        : m_result(result)
    {
    }
    // The values are moved out; the array is left empty for the next record.
    void addRecord(Values& values);
    void addHeader(Values& values);
    void addRecord(const ValueRefs& values);
    void addHeader(const ValueRefs& values);

private:
    void noteStation(const ValueRefs& values);
    QString band(const ValueRefs& values);

    LogReadResult& m_result;
    // The bands last met by name: a log uses a handful of them.
    std::array<std::pair<QString, QString>, 16> m_bands;
    size_t m_nextBand = 0;
};

} // namespace adif
