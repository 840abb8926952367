// The environment-file readers and the rewrite, on real files in a private
// folder. The input is the file; its last two bytes (when there are two) choose
// the new correction texts and the surroundings: a stale temporary copy, a
// folder in the temporary copy's place, the file reached through a link, a
// read-only file.
//
// Properties: the line reader sees what a plain line split sees; the two field
// readers agree; the rewrite changes exactly the "#91,"/"#92," lines into
// "#91,"+V / "#92,"+H, keeps every other byte and the order, leaves no
// temporary file, and writing back the texts it read changes nothing; where it
// must refuse, the file stays as it was.

#include "FuzzSupport.h"
#include "records/EnvFile.h"
#include "platform/Ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Lines with their own terminator (LF or CR LF; a lone CR is no line end).
QList<QByteArray> lines(const QByteArray& bytes)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', start);
        const qsizetype end = nl < 0 ? bytes.size() : nl + 1;
        out.append(bytes.mid(start, end - start));
        start = end;
    }
    return out;
}

QByteArray terminator(const QByteArray& line)
{
    return line.endsWith("\r\n") ? QByteArray("\r\n") : line.endsWith('\n') ? QByteArray("\n") : QByteArray();
}

QByteArray content(const QByteArray& line)
{
    return line.chopped(terminator(line).size());
}

// Texts the position dialog may hand over; index 0 means "what the file holds".
const char16_t* const kTexts[16] = {
    nullptr, u"0", u"1.5", u"-0.3", u"", u" 2", u"１．５", u"0.30000000000000004",
    u"abc", u"カ", u"\u00e9\u4e02", u"1\r", u"\"1\"", u"1,2", u"-1e-07", u"#92,9",
};

QString pick(int index, const QString& fromFile)
{
    return kTexts[index] ? QString::fromUtf16(kTexts[index]) : fromFile;
}

bool roundTrips(const QByteArray& bytes)
{
    bool ok = false;
    const QString text = fromAnsi(bytes, &ok);
    return ok && toAnsi(text) == bytes;
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

void clear(const QString& dir)
{
    for (const QString& e : entries(dir)) {
        const QString p = dir + QLatin1Char('/') + e;
        if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink())
            QDir(p).removeRecursively();
        else
            QFile::remove(p);
    }
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(f.write(bytes) == bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One private folder for the whole run (TMPDIR; tools/fuzz.sh points it at a
    // folder of its own, in memory where it can).
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString dir = folder.path();
    clear(dir);

    FuzzedDataProvider fdp(data, size);
    const uint8_t hIndex = size >= 2 ? fdp.ConsumeIntegral<uint8_t>() : 0; // from the end
    const uint8_t flags = size >= 2 ? fdp.ConsumeIntegral<uint8_t>() : 0;
    const std::vector<uint8_t> rest = fdp.ConsumeRemainingBytes<uint8_t>();
    const QByteArray old(reinterpret_cast<const char*>(rest.data()), qsizetype(rest.size()));

    const QString file = dir + QStringLiteral("/ZAROZUV.ENV");
    const QString tmp = dir + QStringLiteral("/ZAROZUV.tmp");
    writeFile(file, old);
    const bool viaLink = flags & 0x40;
    const QString path = viaLink ? dir + QStringLiteral("/LINK.ENV") : file;
    if (viaLink)
        FUZZ_CHECK(QFile::link(file, path));

    // The line reader: a plain split, the last "#91,"/"#92," line wins, one CR dropped.
    CorrectionTexts texts;
    FUZZ_CHECK(ReadCorrectionTexts(path, texts));
    QByteArray lastV, lastH;
    bool foundV = false, foundH = false, sameV = true, sameH = true, extraCr = false;
    int linesV = 0, linesH = 0;
    QByteArray expected;
    for (const QByteArray& line : lines(old)) {
        QByteArray c = content(line);
        const bool cr = c.endsWith('\r');
        if (cr)
            c.chop(1);
        if (c.startsWith("#91,") || c.startsWith("#92,"))
            extraCr = extraCr || cr;
        if (c.startsWith("#91,")) {
            sameV = sameV && (!foundV || c.mid(4) == lastV);
            lastV = c.mid(4);
            foundV = true;
        } else if (c.startsWith("#92,")) {
            sameH = sameH && (!foundH || c.mid(4) == lastH);
            lastH = c.mid(4);
            foundH = true;
        }
    }
    FUZZ_CHECK(texts.verticalFound == foundV && texts.horizontalFound == foundH);
    FUZZ_CHECK(texts.vertical == (foundV ? fromAnsi(lastV) : QString()));
    FUZZ_CHECK(texts.horizontal == (foundH ? fromAnsi(lastH) : QString()));

    // The field readers: the start-up one only adds "#90", which can swallow the
    // field after it; without any "#90" both must agree.
    EnvValues start, corr;
    const EnvReadResult r1 = ReadEnvStartup(path, start);
    const EnvReadResult r2 = ReadEnvCorrections(path, corr);
    FUZZ_CHECK(r1.opened && r2.opened);
    for (const EnvValues* v : {&start, &corr})
        FUZZ_CHECK(std::isfinite(v->verticalCorrection) && std::isfinite(v->horizontalCorrection));
    for (const EnvReadResult* r : {&r1, &r2})
        FUZZ_CHECK(r->badEntry.isEmpty() || r->badEntry.startsWith(u"#91,") || r->badEntry.startsWith(u"#92,"));
    if (!old.contains("#90")) {
        FUZZ_CHECK(start.ownCallsign.isEmpty());
        FUZZ_CHECK(start.verticalCorrection == corr.verticalCorrection
                   || (std::isnan(start.verticalCorrection) && std::isnan(corr.verticalCorrection)));
        FUZZ_CHECK(start.horizontalCorrection == corr.horizontalCorrection);
        FUZZ_CHECK(r1.badEntry == r2.badEntry);
    }

    // The rewrite.
    const QString v = pick(flags & 0x0f, texts.vertical);
    const QString h = pick(hIndex & 0x0f, texts.horizontal);
    const bool staleCopy = flags & 0x10;
    const bool folderInTheWay = flags & 0x20;
    const bool readOnly = flags & 0x80;
    if (readOnly)
        FUZZ_CHECK(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    if (folderInTheWay)
        FUZZ_CHECK(QDir().mkdir(tmp));
    else if (staleCopy)
        writeFile(tmp, QByteArrayLiteral("stale"));

    const EnvRewriteResult result = RewriteCorrections(path, v, h);

    QStringList expectedEntries{QStringLiteral("ZAROZUV.ENV")};
    if (viaLink)
        expectedEntries << QStringLiteral("LINK.ENV");
    if (folderInTheWay)
        expectedEntries << QStringLiteral("ZAROZUV.tmp");
    expectedEntries.sort();
    FUZZ_CHECK(entries(dir) == expectedEntries); // no temporary file left, nothing else made
    if (viaLink)
        FUZZ_CHECK(QFileInfo(path).isSymLink());

    const QByteArray now = readFile(file);
    if (folderInTheWay || readOnly) {
        FUZZ_CHECK(!result.ok && !result.error.isEmpty());
        FUZZ_CHECK(now == old);
        return 0;
    }
    FUZZ_CHECK(result.ok && result.error.isEmpty());

    const QByteArray vb = toAnsi(v), hb = toAnsi(h);
    for (const QByteArray& line : lines(old)) {
        if (line.startsWith("#91,")) {
            expected += "#91," + vb + terminator(line);
            ++linesV;
        } else if (line.startsWith("#92,")) {
            expected += "#92," + hb + terminator(line);
            ++linesH;
        } else {
            expected += line;
        }
    }
    FUZZ_CHECK(now == expected);
    FUZZ_CHECK(result.verticalLines == linesV && result.horizontalLines == linesH);

    // Saving without a change gives the same file back, where the texts can
    // pass through the code page unchanged and every line of a key agrees.
    // (The line reader drops a CR left before the line end, as in "#91,1\r\r\n"
    // or a lone CR ending the file, so such a line is written back without it.)
    if ((flags & 0x0f) == 0 && (hIndex & 0x0f) == 0 && sameV && sameH && roundTrips(lastV) && roundTrips(lastH)
        && !extraCr)
        FUZZ_CHECK(now == old);

    // What was written reads back as written.
    CorrectionTexts after;
    FUZZ_CHECK(ReadCorrectionTexts(path, after));
    if (!vb.contains('\n') && !vb.endsWith('\r') && !hb.contains('\n') && !hb.endsWith('\r')) {
        FUZZ_CHECK(after.verticalFound == foundV && after.horizontalFound == foundH);
        if (foundV)
            FUZZ_CHECK(after.vertical == fromAnsi(vb));
        if (foundH)
            FUZZ_CHECK(after.horizontal == fromAnsi(hb));
    }
    return 0;
}
