/*
 * Builds a fake program folder for a benchmark. It creates data and Log, writes data/Work.Txt with
 * one random contact per line, a settings file ZAROZUV.ENV, and a zarozuv.exe that is only a shell
 * stub made executable. Every line and the settings text pass through toAnsi before they are
 * written. A fixed seed makes the same count give the same folder.
 */
#include "bench/BenchFolder.h"

#include "platform/Ansi.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <random>

namespace {

template <size_t N>
const char* pick(std::mt19937& rng, const char* const (&items)[N])
{
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

// Each field is wrapped in double quotes, so an empty field is written as "".
QByteArray quoted(const QString& text)
{
    return '"' + toAnsi(text) + '"';
}

// One contact as the family's logging program writes it: 20 quoted fields.
QByteArray contactLine(std::mt19937& rng, int serial)
{
    // Weighted as a typical log: mostly HF, some VHF/UHF.
    static const char* const bands[] = {"7", "7", "7", "14", "14", "21", "21", "3.5", "10", "18",
                                        "24", "28", "50", "50", "144", "430", "1.9", "1200"};
    static const char* const modes[] = {"CW", "CW", "SSB", "SSB", "FT8", "FT8", "FM", "RTTY"};
    static const char* const names[] = {"Taro", "Hanako", "Ken", "Yuki", "Ichiro", "Makoto",
                                        "Sachiko", "Jiro", "Akira", "Kazu", "Miki", "Nori"};
    static const char* const places[] = {"東京都千代田区", "千葉県千葉市", "宮城県仙台市", "大阪府大阪市",
                                         "広島県広島市", "福岡県福岡市", "北海道札幌市", "栃木県宇都宮市",
                                         "茨城県水戸市", "岡山県岡山市北区", "神奈川県横浜市", "愛媛県松山市",
                                         "長野県長野市", "沖縄県那覇市", "鹿児島県鹿児島市", "新潟県新潟市"};
    static const char* const remarks[] = {"", "", "", "QSL via JARL", "QSL via bureau", "Eyeball",
                                          "ﾃｽﾄ", "移動運用", "Thanks", ""};
    static const char* const prefixes[] = {"JA", "JH", "JR", "JE", "JF", "JG", "JI", "JJ",
                                           "JK", "JL", "JM", "JN", "JO", "JP", "JQ", "7K", "7L", "8J"};
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto letters = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'A' + num(0, 25));
        return s;
    };

    // The call is a prefix, one digit and two or three letters, for example "JH7AB".
    const QString call = QString::fromLatin1(pick(rng, prefixes)) + QString::number(num(0, 9)) + letters(num(2, 3));
    const QString date = QStringLiteral("%1%2%3")
                             .arg(num(2015, 2024))
                             .arg(num(1, 12), 2, 10, QLatin1Char('0'))
                             .arg(num(1, 28), 2, 10, QLatin1Char('0'));
    const QString grid = letters(2) + QString::number(num(10, 99)) + letters(2);
    // The fourth field is 100..4799, and one time in four it gets one more digit from 1 to 9. For
    // example, 1305 may become 13057.
    const QStringList fields = {
        QString::number(serial), QString(), QString(),
        QString::number(num(100, 4799)) + (num(0, 3) ? QString() : QString::number(num(1, 9))),
        grid,
        QString::fromLatin1(pick(rng, bands)),
        QString::fromLatin1(pick(rng, modes)),
        QString::fromLatin1(pick(rng, names)),
        QString(), QString(), QString(),
        date,
        QString(), QString(), QString(),
        QString::fromUtf8(pick(rng, places)),
        QString::fromUtf8(pick(rng, remarks)),
        QString::fromUtf8(pick(rng, remarks)),
        QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0')),
        call,
    };
    QByteArray line;
    // A comma goes before every field but the first, and each line ends in CRLF.
    for (const QString& f : fields) {
        if (!line.isEmpty())
            line += ',';
        line += quoted(f);
    }
    return line + "\r\n";
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        *error = path + QStringLiteral(": ") + f.errorString();
        return false;
    }
    return true;
}

} // namespace

bool MakeBenchFolder(const QString& folder, int contacts, QString* error)
{
    QDir dir(folder);
    // mkpath also succeeds when the folders already exist.
    if (!dir.mkpath(QStringLiteral("data")) || !dir.mkpath(QStringLiteral("Log"))) {
        *error = QStringLiteral("cannot make ") + folder;
        return false;
    }
    // A fixed seed that differs from the ADIF benchmark's, so repeated runs with the same count
    // give the same Work.Txt.
    std::mt19937 rng(20221211u);
    QByteArray work;
    work.reserve(qsizetype(contacts) * 120);
    for (int i = 1; i <= contacts; ++i)
        work += contactLine(rng, i);
    const QByteArray env = toAnsi(QStringLiteral("[ZAROZUV]\r\n#10,\"C:\\VIZER\\data\"\r\n#20,1\r\n#90,ＪＡ１ＸＹＺ\r\n"
                                                 "#91,0\r\n#92,0\r\n#93,\"ＭＳ 明朝\"\r\n"));
    // Files are written in this order, and the first failure stops the rest and leaves its path
    // and reason in *error.
    if (!writeFile(dir.filePath(QStringLiteral("data/Work.Txt")), work, error)
        || !writeFile(dir.filePath(QStringLiteral("ZAROZUV.ENV")), env, error)
        || !writeFile(dir.filePath(QStringLiteral("zarozuv.exe")), "#!/bin/sh\n", error))
        return false;
    // The stub is made executable for owner and group. The result of setPermissions is not
    // checked.
    QFile::setPermissions(dir.filePath(QStringLiteral("zarozuv.exe")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    return true;
}
