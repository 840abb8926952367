/*
 * Writes a repeatable ADIF file of random contacts for timing a log reader. A fixed-seed generator
 * feeds MakeBenchAdif, which builds the whole file in memory and writes it in one call.
 * AppendAdifField formats each field and PickOne chooses among literal tables.
 */
#include "bench/BenchAdif.h"

#include <QByteArray>
#include <QFile>
#include <random>

void AppendAdifField(QByteArray& out, const char* name, const QByteArray& value)
{
    // Empty table entries such as a blank name or comment therefore leave the field out of that
    // record.
    if (value.isEmpty())
        return;
    out += '<';
    out += name;
    out += ':';
    // The length counts bytes of the value. With the source kept in UTF-8 as the header says, a
    // two-kanji name gives 6.
    out += QByteArray::number(value.size());
    out += '>';
    out += value;
    out += ' ';
}

namespace {


struct Band {
    const char* name;
    double low;
};

} // namespace

bool MakeBenchAdif(const QString& path, int contacts, QString* error)
{
    // Repeated entries weight the draw, so 40m and 20m each come up twice as often as a single
    // band.
    static const Band bands[] = {{"40m", 7.0}, {"40m", 7.0}, {"20m", 14.0}, {"20m", 14.0}, {"15m", 21.0},
                                 {"80m", 3.5}, {"30m", 10.1}, {"17m", 18.068}, {"12m", 24.89}, {"10m", 28.0},
                                 {"6m", 50.0}, {"2m", 144.0}, {"70cm", 430.0}, {"160m", 1.8}};
    static const char* const modes[] = {"CW", "CW", "SSB", "FT8", "FT8", "FT8", "FM", "RTTY", "FT4"};
    static const char* const names[] = {"佐藤", "鈴木", "高橋", "田中", "Taro", "Hanako", "", "", "山田 太郎", "Ken"};
    static const char* const places[] = {"千代田区", "千葉市", "仙台市青葉区", "大阪市北区", "広島市", "福岡市",
                                         "札幌市", "宇都宮市", "水戸市", "横浜市", "松山市", "那覇市", ""};
    static const char* const comments[] = {"", "", "", "QSL via bureau", "移動運用", "Thanks", "ﾃｽﾄ", "CQ WW"};
    static const char* const prefixes[] = {"JA", "JH", "JR", "JE", "JF", "JG", "JI", "JJ", "JK", "JL", "7K", "8J"};
    static const char* const flags[] = {"Y", "N", "N", "V"};

    // The fixed seed makes the same count produce the same contacts on each run.
    std::mt19937 rng(20240105);
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto letters = [&](int n) {
        QByteArray s;
        for (int i = 0; i < n; ++i)
            s += char('A' + num(0, 25));
        return s;
    };
    auto twoDigits = [](int v) { return QByteArray::number(v).rightJustified(2, '0'); };

    QByteArray out;
    // About 320 bytes per contact plus room for the header, so the buffer rarely grows.
    out.reserve(qsizetype(contacts) * 320 + 256);
    out += "ADIF export for the log-reader benchmark\r\n";
    AppendAdifField(out, "ADIF_VER", "3.1.4");
    AppendAdifField(out, "PROGRAMID", "award-bench");
    AppendAdifField(out, "CREATED_TIMESTAMP", "20240601 093015");
    out += "<EOH>\r\n";
    for (int i = 0; i < contacts; ++i) {
        const Band& band = bands[std::uniform_int_distribution<size_t>(0, std::size(bands) - 1)(rng)];
        const QByteArray mode = PickOne(rng, modes);
        // One contact in ten is a K call, which gets a different DXCC value and no NAME, QTH, CNTY
        // or STATE.
        const bool dx = num(0, 9) == 0;
        const int state = num(1, 47);
        AppendAdifField(out, "CALL", dx ? QByteArray("K") + QByteArray::number(num(0, 9)) + letters(3)
                              : QByteArray(PickOne(rng, prefixes)) + QByteArray::number(num(0, 9)) + letters(3));
        // Days stop at 28, so every month gives a real date, for example "20190307".
        AppendAdifField(out, "QSO_DATE", QByteArray::number(num(2015, 2024)) + twoDigits(num(1, 12)) + twoDigits(num(1, 28)));
        AppendAdifField(out, "TIME_ON", twoDigits(num(0, 23)) + twoDigits(num(0, 59)) + twoDigits(num(0, 59)));
        AppendAdifField(out, "BAND", band.name);
        // A frequency up to 99 kHz above the band's low edge with six decimals, for example 7.0 +
        // 42/1000 gives "7.042000".
        AppendAdifField(out, "FREQ", QByteArray::number(band.low + num(0, 99) / 1000.0, 'f', 6));
        // FT4 is written as MODE MFSK with SUBMODE FT4. Other modes are written as they are.
        AppendAdifField(out, "MODE", mode == "FT4" ? QByteArray("MFSK") : mode);
        if (mode == "FT4")
            AppendAdifField(out, "SUBMODE", mode);
        AppendAdifField(out, "RST_SENT", mode.startsWith("FT") ? QByteArray::number(num(-20, 5)) : QByteArray("599"));
        AppendAdifField(out, "RST_RCVD", mode.startsWith("FT") ? QByteArray::number(num(-20, 5)) : QByteArray("579"));
        if (!dx) {
            AppendAdifField(out, "NAME", PickOne(rng, names));
            AppendAdifField(out, "QTH", PickOne(rng, places));
            // CNTY starts with the same two digits as STATE. One time in three, when num(0, 2) is
            // 0, two more digits follow, so prefecture 13 gives "1305" or "130512".
            AppendAdifField(out, "CNTY", twoDigits(state) + twoDigits(num(1, 30)) + (num(0, 2) ? QByteArray() : twoDigits(num(1, 20))));
            AppendAdifField(out, "STATE", twoDigits(state));
        }
        AppendAdifField(out, "DXCC", dx ? "291" : "339");
        AppendAdifField(out, "GRIDSQUARE", letters(2) + QByteArray::number(num(10, 99)));
        AppendAdifField(out, "QSL_RCVD", PickOne(rng, flags));
        AppendAdifField(out, "QSL_SENT", PickOne(rng, flags));
        AppendAdifField(out, "LOTW_QSL_RCVD", PickOne(rng, flags));
        AppendAdifField(out, "COMMENT", PickOne(rng, comments));
        AppendAdifField(out, "STATION_CALLSIGN", "JA1XYZ");
        AppendAdifField(out, "OPERATOR", "JA1XYZ");
        AppendAdifField(out, "MY_GRIDSQUARE", "PM95");
        out += "<EOR>\r\n";
    }
    QFile file(path);
    // A short write counts as a failure as well as a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}
