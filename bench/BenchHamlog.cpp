/*
 * Generates one pseudo-random stream of amateur-radio contacts and writes each contact twice: as
 * an ADIF record and as a HAMLOG-style CSV line. Both outputs come from the same drawn values, so
 * the two readers are compared on identical contacts. A fixed seed and a fixed order of draws make
 * the output repeat for a given count. Text fields go into the ADIF as they stand, and into the
 * CSV through toAnsi. Both files are built in memory and written only at the end.
 */
#include "bench/BenchHamlog.h"

#include "bench/BenchAdif.h"

#include "platform/Ansi.h"

#include <QByteArray>
#include <QFile>
#include <random>

namespace {


// Fails on an open error or a short write. On failure it sets the error to the path followed by
// Qt's error text.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

struct Band {
    const char* adif;
    // Several entries share an ADIF band but differ here. For example, 40m appears both as "7M"
    // and as "7.025", so the CSV holds both spellings.
    const char* hamlog; // as HAMLOG writes the band
};

} // namespace

bool MakeBenchHamlogPair(const QString& base, int contacts, QString* error)
{
    static const Band bands[] = {{"40m", "7M"}, {"40m", "7.025"}, {"20m", "14M"}, {"20m", "14.074"}, {"15m", "21M"},
                                 {"80m", "3.5M"}, {"30m", "10M"}, {"17m", "18M"}, {"12m", "24M"}, {"10m", "28M"},
                                 {"6m", "50M"}, {"2m", "144M"}, {"70cm", "430M"}, {"23cm", "1.2G"}};
    static const char* const modes[] = {"CW", "CW", "SSB", "FT8", "FT8", "FT8", "FM", "RTTY"};
    static const char* const names[] = {"佐藤", "鈴木", "高橋", "田中", "Taro", "Hanako", "", "", "山田 太郎", "Ken"};
    static const char* const places[] = {"千代田区", "千葉市", "仙台市青葉区", "大阪市北区", "広島市", "福岡市",
                                         "札幌市", "宇都宮市", "水戸市", "横浜市", "松山市", "那覇市", ""};
    static const char* const comments[] = {"", "", "", "QSL via bureau", "移動運用", "Thanks", "CQ WW"};
    static const char* const prefixes[] = {"JA", "JH", "JR", "JE", "JF", "JG", "JI", "JJ", "JK", "JL", "7K", "8J"};

    // Fixed seed: every later value depends on the draws being made in exactly this order. Adding,
    // removing or reordering a num() or PickOne call changes every record after it.
    std::mt19937 rng(20240105);
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto letters = [&](int n) {
        QByteArray s;
        for (int i = 0; i < n; ++i)
            s += char('A' + num(0, 25));
        return s;
    };
    // Zero-pads to at least two digits: 7 gives "07", and 2024 % 100 gives "24".
    auto twoDigits = [](int v) { return QByteArray::number(v).rightJustified(2, '0'); };

    QByteArray adi, csv;
    // Only a capacity guess per record; it does not change the bytes written.
    adi.reserve(qsizetype(contacts) * 260 + 256);
    csv.reserve(qsizetype(contacts) * 110);
    adi += "ADIF export for the log-reader benchmark\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n";
    for (int i = 0; i < contacts; ++i) {
        const Band& band = bands[std::uniform_int_distribution<size_t>(0, std::size(bands) - 1)(rng)];
        const QByteArray mode = PickOne(rng, modes);
        // About one contact in ten is a K-prefixed station. Such contacts get no name, QTH, CNTY
        // or STATE.
        const bool dx = num(0, 9) == 0;
        const int state = num(1, 47);
        const QByteArray call = dx ? QByteArray("K") + QByteArray::number(num(0, 9)) + letters(3)
                                   : QByteArray(PickOne(rng, prefixes)) + QByteArray::number(num(0, 9)) + letters(3);
        const int year = num(2015, 2024), month = num(1, 12), day = num(1, 28), hour = num(0, 23), minute = num(0, 59);
        // A non-dx code is the state, then 01–30, and in one case of three two more digits. For
        // example, state 13 and 5 give "1305", or "130507" with 7.
        const QByteArray code = dx ? QByteArray("K")
                                   : twoDigits(state) + twoDigits(num(1, 30)) + (num(0, 2) ? QByteArray() : twoDigits(num(1, 20)));
        const QByteArray grid = letters(2) + QByteArray::number(num(10, 99));
        const bool received = num(0, 1);
        const QByteArray name = dx ? QByteArray() : QByteArray(PickOne(rng, names));
        const QByteArray qth = dx ? QByteArray() : QByteArray(PickOne(rng, places));
        const QByteArray comment = PickOne(rng, comments);
        // FT modes get a report from -20 to 5; every other mode gets "599". The same value is used
        // for both sent and received.
        const QByteArray rst = mode.startsWith("FT") ? QByteArray::number(num(-20, 5)) : QByteArray("599");

        AppendAdifField(adi, "CALL", call);
        AppendAdifField(adi, "QSO_DATE", QByteArray::number(year) + twoDigits(month) + twoDigits(day));
        AppendAdifField(adi, "TIME_ON", twoDigits(hour) + twoDigits(minute));
        AppendAdifField(adi, "BAND", band.adif);
        AppendAdifField(adi, "MODE", mode);
        AppendAdifField(adi, "RST_SENT", rst);
        AppendAdifField(adi, "RST_RCVD", rst);
        AppendAdifField(adi, "NAME", name);
        AppendAdifField(adi, "QTH", qth);
        if (!dx) {
            AppendAdifField(adi, "CNTY", code);
            AppendAdifField(adi, "STATE", twoDigits(state));
        }
        AppendAdifField(adi, "DXCC", dx ? "291" : "339");
        AppendAdifField(adi, "GRIDSQUARE", grid);
        AppendAdifField(adi, "QSL_RCVD", received ? "Y" : "N");
        AppendAdifField(adi, "COMMENT", comment);
        adi += "<EOR>\r\n";

        // Some HAMLOG users' tools quote every field; most write them bare.
        const QList<QByteArray> fields = {
            call, twoDigits(year % 100) + '/' + twoDigits(month) + '/' + twoDigits(day),
            twoDigits(hour) + ':' + twoDigits(minute) + 'U', rst, rst, band.hamlog, mode, code, grid,
            received ? "J**" : "J* ", toAnsi(QString::fromUtf8(name)), toAnsi(QString::fromUtf8(qth)),
            toAnsi(QString::fromUtf8(comment)), QByteArray(), "0"};
        // Records 0, 8, 16 and so on wrap every field in double quotes; all the others are written
        // bare.
        const bool quoted = i % 8 == 0;
        for (qsizetype k = 0; k < fields.size(); ++k) {
            if (k)
                csv += ',';
            csv += quoted ? '"' + fields[k] + '"' : fields[k];
        }
        csv += "\r\n";
    }
    // The && stops at the first failure, so the CSV is not written when the ADIF write fails, and
    // the error names the file that failed.
    return writeFile(base + QStringLiteral(".adi"), adi, error) && writeFile(base + QStringLiteral(".csv"), csv, error);
}
