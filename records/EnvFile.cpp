/*
 * Reads the environment file in two ways: as fields through FieldReader, turning #91 and #92 into
 * float corrections, and as raw lines that give the dialog their texts. A rewrite replaces
 * matching lines in memory, writes the result to a temporary copy, syncs it to disk and renames it
 * over the original, so the original stays untouched until the rename. A step hook reports each
 * stage for tests.
 */
#include "records/EnvFile.h"
#include "records/RecordsTexts.h"

#include "records/FieldReader.h"
#include "platform/Ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace {

// The #90 callsign is taken only when withCallsign is set; each good #91 or #92 overwrites its
// correction, so the last one wins.
EnvReadResult readFields(const QString& path, EnvValues& values, bool withCallsign)
{
    EnvReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.opened = true;
    FieldReader reader(&file);
    while (!reader.atEnd()) {
        const QByteArray key = reader.readRawField();
        if (withCallsign && key == "#90") {
            values.ownCallsign = reader.readField();
        } else if (key == "#91" || key == "#92") {
            bool ok = false;
            QString text;
            const double v = reader.readNumber(&ok, &text);
            // A number past the float's range would become an infinite correction.
            if (ok && std::fabs(v) > std::numeric_limits<float>::max())
                ok = false;
            if (!ok) {
                // Only the first bad entry is reported; later ones are skipped silently.
                if (result.badEntry.isEmpty())
                    result.badEntry = QString::fromLatin1(key) + QLatin1Char(',') + text;
                continue;
            }
            (key == "#91" ? values.verticalCorrection : values.horizontalCorrection) = static_cast<float>(v);
        }
    }
    return result;
}

bool startsWith(const QByteArray& line, const char* key)
{
    return line.startsWith(key);
}

// Splits into lines that keep their own terminator, so they can be written back as they were.
QList<QByteArray> splitKeepingEnds(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    // Example: "a\r\nb" gives "a\r\n" and "b"; a last line without a newline is kept as it is.
    while (start < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', start);
        const qsizetype end = nl < 0 ? bytes.size() : nl + 1;
        lines.append(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

QByteArray terminatorOf(const QByteArray& line)
{
    if (line.endsWith("\r\n"))
        return QByteArrayLiteral("\r\n");
    if (line.endsWith('\n'))
        return QByteArrayLiteral("\n");
    return QByteArray();
}

QByteArray contentOf(const QByteArray& line)
{
    return line.left(line.size() - terminatorOf(line).size());
}

// Windows takes the wide path; elsewhere encodeName gives the same bytes QFile opens with, so the
// rename reaches the same file.
std::filesystem::path nativePath(const QString& p)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(p.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(p).toStdString());
#endif
}

EnvRewriteStepHook stepHook = nullptr;

void passed(EnvRewriteStep step)
{
    if (stepHook)
        stepHook(step);
}

bool syncToDisk(QFile& file)
{
    // flush hands Qt's buffer to the system first; fsync or _commit then makes the data reach the
    // disk before the rename relies on it.
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return true;
#endif
}

} // namespace

EnvReadResult ReadEnvStartup(const QString& path, EnvValues& values)
{
    return readFields(path, values, true);
}

EnvReadResult ReadEnvCorrections(const QString& path, EnvValues& values)
{
    return readFields(path, values, false);
}

bool ReadCorrectionTexts(const QString& path, CorrectionTexts& texts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    for (const QByteArray& line : splitKeepingEnds(bytes)) {
        QByteArray content = contentOf(line);
        // A '\r' still left, as on a final line that ends in "\r" alone, is dropped too.
        if (content.endsWith('\r'))
            content.chop(1);
        if (startsWith(content, "#91,")) {
            // The text after the four-byte prefix, converted but not parsed; a later line
            // overwrites an earlier one.
            texts.vertical = fromAnsi(content.mid(4));
            texts.verticalFound = true;
        } else if (startsWith(content, "#92,")) {
            texts.horizontal = fromAnsi(content.mid(4));
            texts.horizontalFound = true;
        }
    }
    return true;
}

void SetEnvRewriteStepHook(EnvRewriteStepHook hook)
{
    stepHook = hook;
}

QString EnvTemporaryPath(const QString& path)
{
    // Example: "ENV.DAT" gives "ENV.tmp" and "ab" gives "abtmp"; "x.tmp" would give itself, so it
    // becomes "x.tmp.tmp".
    QString tmp = path.size() >= 3 ? path.chopped(3) + QStringLiteral("tmp") : path + QStringLiteral("tmp");
    if (QFileInfo(tmp).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        tmp = path + QStringLiteral(".tmp");
    return tmp;
}

namespace {

struct EntryText {
    const char* prefix;   // "#91,"
    QByteArray value;
    int lines = 0;        // lines replaced
};

// Replaces every line that starts with an entry's prefix by prefix + value,
// and with addMissing appends the entries no line had; every other byte stays.
EnvRewriteResult rewriteEntries(const QString& givenPath, std::vector<EntryText>& entries, bool addMissing)
{
    EnvRewriteResult result;
    // Rewrite the file a link points at, not the link.
    const QFileInfo given(givenPath);
    // A dangling link does not exist, so its own path is kept.
    const QString path = given.isSymLink() && given.exists() ? given.canonicalFilePath() : givenPath;
    const QString tmpPath = EnvTemporaryPath(path);

    // A copy left behind by an earlier, interrupted save.
    const QFileInfo tmpInfo(tmpPath);
    // A directory of that name is left alone; opening the copy then fails.
    if (tmpInfo.exists() && !tmpInfo.isDir() && !QFile::remove(tmpPath)) {
        result.error = RecordsTexts::StaleCopyNotRemoved + QDir::toNativeSeparators(tmpPath);
        return result;
    }
    passed(EnvRewriteStep::StaleCopyRemoved);

    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        result.error = RecordsTexts::EnvNotRead + QDir::toNativeSeparators(path);
        return result;
    }
    const QByteArray old = in.readAll();
    const bool readFailed = in.error() != QFileDevice::NoError;
    in.close();
    if (readFailed) {
        result.error = RecordsTexts::EnvNotRead + QDir::toNativeSeparators(path);
        return result;
    }
    const QFileInfo info(path);
    // A file without any write permission is read-only for us too, even where
    // the user (root) could override it: the user marked it so on purpose.
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!info.isWritable() || !(info.permissions() & writeBits)) {
        result.error = RecordsTexts::EnvReadOnly + QDir::toNativeSeparators(path);
        return result;
    }

    QByteArray fresh;
    fresh.reserve(old.size() + 64);
    for (const QByteArray& line : splitKeepingEnds(old)) {
        bool replaced = false;
        for (EntryText& e : entries) {
            // The first entry whose prefix starts the line wins; every matching line is replaced
            // and counted.
            if (startsWith(line, e.prefix)) {
                // The line's own terminator is kept: "#91,1.5\r\n" with value "2" becomes
                // "#91,2\r\n", and a last line without one stays without one.
                fresh += e.prefix + e.value + terminatorOf(line);
                ++e.lines;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            fresh += line;
    }
    if (addMissing) {
        for (EntryText& e : entries) {
            if (e.lines > 0)
                continue;
            // An unterminated last line is ended first, so the added entry starts a line of its
            // own; added lines end in CRLF.
            if (!fresh.isEmpty() && !fresh.endsWith('\n'))
                fresh += "\r\n";
            fresh += e.prefix + e.value + "\r\n";
            ++e.lines;
        }
    }

    const QString failure = RecordsTexts::EnvNotSaved + QDir::toNativeSeparators(path);
    QFile out(tmpPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result.error = failure + QLatin1Char('\n') + out.errorString();
        return result;
    }
    passed(EnvRewriteStep::CopyCreated);
    // Written in two halves so that a test hook can stop the process with a half-written copy
    // while the original is still untouched.
    const qsizetype half = fresh.size() / 2;
    bool written = out.write(fresh.constData(), half) == half && out.flush();
    passed(EnvRewriteStep::CopyHalfWritten);
    written = written && out.write(fresh.constData() + half, fresh.size() - half) == fresh.size() - half
           && syncToDisk(out);
    const QString writeError = out.errorString();
    out.close();
    // close() flushes what is left, so its error is checked as well.
    if (!written || out.error() != QFileDevice::NoError) {
        // No partial copy is left behind; the original has not been touched.
        QFile::remove(tmpPath);
        result.error = failure + QLatin1Char('\n') + writeError;
        return result;
    }
    passed(EnvRewriteStep::CopySynced);
    // The copy takes the original's permissions, which the renamed file then keeps.
    QFile::setPermissions(tmpPath, info.permissions());
    passed(EnvRewriteStep::CopyPermissionsSet);

    std::error_code ec;
    // std::filesystem::rename replaces an existing target, which QFile::rename refuses to do.
    std::filesystem::rename(nativePath(tmpPath), nativePath(path), ec);
    if (ec) {
        QFile::remove(tmpPath);
        result.error = failure + QLatin1Char('\n') + QString::fromStdString(ec.message());
        return result;
    }
    passed(EnvRewriteStep::Renamed);
    result.ok = true;
    return result;
}

} // namespace

EnvRewriteResult RewriteCorrections(const QString& path, const QString& vertical, const QString& horizontal)
{
    std::vector<EntryText> entries{{"#91,", toAnsi(vertical)}, {"#92,", toAnsi(horizontal)}};
    EnvRewriteResult result = rewriteEntries(path, entries, false);
    // Zero means the file had no such line; nothing is added here, since addMissing is false.
    result.verticalLines = entries[0].lines;
    result.horizontalLines = entries[1].lines;
    return result;
}

EnvRewriteResult RewriteEnvEntries(const QString& path, const QList<std::pair<QString, QString>>& entries)
{
    // All the prefixes are built before any pointer into them is taken, so the vector does not
    // reallocate under the const char* in EntryText, and it outlives the rewrite.
    std::vector<QByteArray> prefixes;
    std::vector<EntryText> texts;
    prefixes.reserve(entries.size());
    for (const auto& [key, value] : entries)
        prefixes.push_back(toAnsi(key) + ',');
    for (size_t i = 0; i < prefixes.size(); ++i)
        texts.push_back({prefixes[i].constData(), toAnsi(entries[int(i)].second)});
    return rewriteEntries(path, texts, true);
}
