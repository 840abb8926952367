#include "logread/AdifFields.h"

#include "logread/LogReadTexts.h"
#include "logread/ShortHash.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace adif {
namespace {

constexpr const char* kNames[FieldCount] = {
    "CALL", "QSO_DATE", "TIME_ON", "BAND", "FREQ", "MODE", "SUBMODE", "NAME", "NAME_INTL", "QTH",
    "QTH_INTL", "COMMENT", "COMMENT_INTL", "NOTES", "NOTES_INTL", "SRX_STRING", "SRX", "CNTY",
    "GRIDSQUARE", "STATE", "DXCC", "QSL_RCVD", "LOTW_QSL_RCVD", "EQSL_QSL_RCVD",
    "STATION_CALLSIGN", "OPERATOR", "TX_PWR", "PROP_MODE",
};
constexpr qsizetype kLongestName = 16; // STATION_CALLSIGN
constexpr auto kLengths = [] {
    std::array<qsizetype, FieldCount> n{};
    for (int f = 0; f < FieldCount; ++f)
        n[size_t(f)] = qsizetype(std::char_traits<char>::length(kNames[f]));
    return n;
}();

struct BandRow {
    const char* name;  // ADIF band name
    double low, high;  // MHz, both edges in the band
    const char* mhz;   // as Japanese logs write it; nullptr: the ADIF name
};

// The ADIF band enumeration in order of frequency.
constexpr BandRow kBands[] = {
    {"2190m", 0.1357, 0.1378, "0.136"},
    {"630m", 0.472, 0.479, "0.475"},
    {"560m", 0.501, 0.504, nullptr},
    {"160m", 1.8, 2.0, "1.9"},
    {"80m", 3.5, 4.0, "3.5"},
    {"60m", 5.06, 5.45, "5"},
    {"40m", 7.0, 7.3, "7"},
    {"30m", 10.1, 10.15, "10"},
    {"20m", 14.0, 14.35, "14"},
    {"17m", 18.068, 18.168, "18"},
    {"15m", 21.0, 21.45, "21"},
    {"12m", 24.89, 24.99, "24"},
    {"10m", 28.0, 29.7, "28"},
    {"8m", 40.0, 45.0, nullptr},
    {"6m", 50.0, 54.0, "50"},
    {"5m", 54.000001, 69.9, nullptr},
    {"4m", 70.0, 71.0, nullptr},
    {"2m", 144.0, 148.0, "144"},
    {"1.25m", 222.0, 225.0, nullptr},
    {"70cm", 420.0, 450.0, "430"},
    {"33cm", 902.0, 928.0, nullptr},
    {"23cm", 1240.0, 1300.0, "1200"},
    {"13cm", 2300.0, 2450.0, "2400"},
    {"9cm", 3300.0, 3500.0, "3400"},
    {"6cm", 5650.0, 5925.0, "5600"},
    {"3cm", 10000.0, 10500.0, "10000"},
    {"1.25cm", 24000.0, 24250.0, "24000"},
    {"6mm", 47000.0, 47200.0, nullptr},
    {"4mm", 75500.0, 81000.0, nullptr},
    {"2.5mm", 119980.0, 123000.0, nullptr},
    {"2mm", 134000.0, 149000.0, nullptr},
    {"1mm", 241000.0, 250000.0, nullptr},
    {"submm", 300000.0, 7500000.0, nullptr},
};
constexpr int kBandCount = int(sizeof kBands / sizeof kBands[0]);

// Made once, so that every contact on a band shares one string.
const QString& bandText(int row)
{
    static const auto texts = [] {
        std::array<QString, kBandCount> t;
        for (int i = 0; i < kBandCount; ++i)
            t[size_t(i)] = QString::fromLatin1(kBands[i].mhz ? kBands[i].mhz : kBands[i].name);
        return t;
    }();
    return texts[size_t(row)];
}

bool isYesOrVerified(const QString& flag)
{
    return flag.size() == 1 && (flag[0].toUpper() == u'Y' || flag[0].toUpper() == u'V');
}

bool isDate(const QString& date)
{
    if (date.size() != 8)
        return false;
    for (QChar c : date)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Emptied for the next record; a buffer of the reader's own is kept for it.
void clear(Values& values)
{
    for (QString& v : values) {
        if (v.isDetached())
            v.truncate(0);
        else
            v = QString();
    }
}

// A value for a contact to keep: shared when it is (a reader's cache holds
// it), else a copy of the reader's buffer in the size of its text.
QString kept(const QString& value)
{
    if (value.isEmpty())
        return QString();
    return value.isDetached() ? QString(value.constData(), value.size()) : value;
}

} // namespace

int FieldOf(QByteArrayView name)
{
    // Every tag of a file asks: the name, in capitals, goes to one slot of a
    // small table by its length and its first and last letters, and is held
    // against the few fields there.
    constexpr int kBuckets = 64, kPerBucket = 6;
    const auto bucketOf = [](const char* upper, qsizetype n) {
        return (unsigned(n) * 7u + unsigned(upper[0]) * 3u + unsigned(upper[n - 1])) % unsigned(kBuckets);
    };
    static const auto table = [&] {
        std::array<std::array<qint8, kPerBucket>, kBuckets> t;
        for (auto& row : t)
            row.fill(-1);
        for (int f = 0; f < FieldCount; ++f) {
            auto& row = t[bucketOf(kNames[f], qsizetype(std::strlen(kNames[f])))];
            const auto free = std::find(row.begin(), row.end(), -1);
            if (free == row.end()) // a field added to the table: give the buckets more room
                qFatal("adif::FieldOf: bucket full at %s", kNames[f]);
            *free = qint8(f);
        }
        return t;
    }();
    const qsizetype n = name.size();
    if (n > kLongestName || n == 0)
        return -1;
    char upper[kLongestName];
    for (qsizetype i = 0; i < n; ++i) {
        const char c = name[i];
        upper[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    for (qint8 f : table[bucketOf(upper, n)]) {
        if (f < 0)
            return -1;
        if (kLengths[f] == n && SameShortBytes(kNames[f], upper, n))
            return f;
    }
    return -1;
}

int FieldOf(QStringView name)
{
    if (name.size() > kLongestName)
        return -1;
    char latin[kLongestName];
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].unicode() >= 0x80)
            return -1;
        latin[i] = char(name[i].unicode());
    }
    return FieldOf(QByteArrayView(latin, name.size()));
}

QString FieldName(int field)
{
    return field >= 0 && field < FieldCount ? QString::fromLatin1(kNames[field]) : QString();
}

QString BandFromName(QStringView band)
{
    for (int i = 0; i < kBandCount; ++i) {
        const QLatin1StringView name(kBands[i].name);
        if (kBands[i].mhz && band.size() == name.size() && band.compare(name, Qt::CaseInsensitive) == 0)
            return bandText(i);
    }
    return band.toString();
}

bool BandFromFrequency(QStringView mhz, QString* band)
{
    bool ok = false;
    double f = mhz.toDouble(&ok);
    if (!ok && mhz.contains(u',')) // a decimal comma, as some locales write it
        f = mhz.toString().replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return false;
    for (int i = 0; i < kBandCount; ++i) {
        if (f >= kBands[i].low && f <= kBands[i].high) {
            *band = bandText(i);
            return true;
        }
    }
    return false;
}

namespace {

// What a contact or the result keeps as a string of its own.
constexpr Field kKept[] = {Cnty, State, StationCallsign, Operator};

// The values as refs, what is kept first made texts of their own size.
ValueRefs refsOf(Values& values)
{
    for (Field f : kKept)
        values[size_t(f)] = kept(values[size_t(f)]);
    ValueRefs refs;
    for (size_t f = 0; f < refs.size(); ++f)
        refs[f] = &values[f];
    return refs;
}

} // namespace

QString ContactBuilder::band(const ValueRefs& refs)
{
    const QString& name = *refs[Band];
    if (!name.isEmpty()) {
        for (const auto& [known, text] : m_bands)
            if (known.size() == name.size() && known == name)
                return text;
        auto& [known, text] = m_bands[m_nextBand++ % m_bands.size()];
        known = name;
        text = BandFromName(name);
        return text;
    }
    const QString& freq = *refs[Freq];
    QString b;
    if (!freq.isEmpty() && !BandFromFrequency(freq, &b))
        m_result.addProblem(m_result.recordsSeen, LogReadTexts::FreqOutsideBands(freq));
    return b;
}

void ContactBuilder::noteStation(const ValueRefs& v)
{
    if (m_result.stationCallsign.isEmpty())
        m_result.stationCallsign = *v[StationCallsign];
    if (m_result.operatorCallsign.isEmpty())
        m_result.operatorCallsign = *v[Operator];
}

void ContactBuilder::addHeader(Values& values)
{
    addHeader(refsOf(values));
    clear(values);
}

void ContactBuilder::addHeader(const ValueRefs& values)
{
    noteStation(values);
}

void ContactBuilder::addRecord(Values& values)
{
    addRecord(refsOf(values));
    clear(values);
}

void ContactBuilder::addRecord(const ValueRefs& refs)
{
    LogReadResult& r = m_result;
    const qint64 number = ++r.recordsSeen;
    noteStation(refs);
    const auto v = [&refs](Field f) -> const QString& { return *refs[size_t(f)]; };
    const auto preferred = [&v](Field intl, Field plain) -> const QString& {
        return v(intl).isEmpty() ? v(plain) : v(intl);
    };
    if (v(Call).isEmpty()) {
        ++r.skippedNoCall;
        r.addProblem(number, LogReadTexts::NoCall);
        return;
    }
    if (v(QsoDate).isEmpty()) {
        ++r.skippedNoDate;
        r.addProblem(number, LogReadTexts::NoDate(v(Call)));
        return;
    }
    if (!isDate(v(QsoDate)))
        r.addProblem(number, LogReadTexts::OddDate(v(QsoDate)));

    Contact& c = r.contacts.emplace_back();
    std::array<QStringView, ContactRecord::kTexts> rec;
    const QString bandText = band(refs);
    rec[WorkField::Jcc] = v(Cnty);
    rec[WorkField::GridLocator] = v(Gridsquare);
    rec[WorkField::Band] = bandText;
    rec[WorkField::Mode] = v(Submode).isEmpty() ? v(Mode) : v(Submode);
    rec[WorkField::HisName] = preferred(NameIntl, Name);
    rec[WorkField::Date] = v(QsoDate);
    rec[WorkField::Qth] = preferred(QthIntl, Qth);
    rec[WorkField::Remark1] = preferred(CommentIntl, Comment);
    const QStringView notes = preferred(NotesIntl, Notes);
    qsizetype lineEnd = 0;
    while (lineEnd < notes.size() && notes[lineEnd] != u'\r' && notes[lineEnd] != u'\n')
        ++lineEnd;
    rec[WorkField::Remark2] = lineEnd == notes.size() ? notes : notes.first(lineEnd).trimmed();
    rec[WorkField::QsoNumber] = preferred(SrxString, Srx);
    rec[WorkField::Callsign] = v(Call);
    rec[ContactRecord::TimeOnSlot] = v(TimeOn);
    rec[ContactRecord::ModeSlot] = v(Mode);
    rec[ContactRecord::SubmodeSlot] = v(Submode);
    rec[ContactRecord::PropModeSlot] = v(PropMode);
    c.record.assign(rec);

    c.county = v(Cnty);
    c.state = v(State);
    bool ok = false;
    const int dxcc = v(Dxcc).toInt(&ok);
    c.dxcc = ok ? dxcc : -1;
    const float power = v(TxPwr).toFloat(&ok);
    c.txPower = ok && power >= 0 ? power : -1;
    c.confirmed = isYesOrVerified(v(QslRcvd)) || isYesOrVerified(v(LotwQslRcvd)) || isYesOrVerified(v(EqslQslRcvd));
}

} // namespace adif
