/*
 * Reads a log file whole into memory, decides its kind from the file suffix or else from its first
 * bytes, and passes the bytes to the ADI, ADX, HAMLOG CSV or work file reader. Each reader returns
 * a LogReadResult. That result counts every problem but keeps the text of only a limited number,
 * and summary turns the counts into lines for the user. An ADI read that cannot finish in its
 * split form is repeated from a fresh read of the file in one pass. Work file contacts are read
 * from any QIODevice, and growth in the reader's damage counts is charged to the record just read.
 */
#include "logread/LogReader.h"

#include "records/WorkFile.h"
#include "logread/LogReadTexts.h"
#include "logread/PassedPages.h"
#include "logread/SplitRead.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

// 512 << 20 is 536,870,912 bytes (512 MiB), and readWhole refuses any file larger than that.
constexpr qint64 kLargestLog = qint64(512) << 20; // far past any real log; beyond it memory runs short
// summary lists at most this many of the kept problem texts, and counts the rest in one "ほか" line.
constexpr int kSummaryProblems = 5;

// Only the haystack is folded to lower case, so the needle must already be lowercase. With that,
// "<EOH>" in the file matches "<eoh>". Only ASCII letters are folded.
bool containsNoCase(QByteArrayView haystack, QByteArrayView lowerNeedle)
{
    const qsizetype n = lowerNeedle.size();
    for (qsizetype i = 0; i + n <= haystack.size(); ++i) {
        qsizetype k = 0;
        while (k < n) {
            char c = haystack[i + k];
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
            if (c != lowerNeedle[k])
                break;
            ++k;
        }
        if (k == n)
            return true;
    }
    return false;
}

// Only a permissions error gets its own text; any other error shows Qt's errorString.
QString openFailure(const QFile& file)
{
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return LogReadTexts::NoPermission;
    default:
        return LogReadTexts::ReadFailed(file.errorString());
    }
}

} // namespace

// Every problem raises the count, but text is kept only for the first kMaxProblemTexts. This keeps
// memory bounded on a badly broken log.
void LogReadResult::addProblem(qint64 record, QString text)
{
    ++problemCount;
    if (problems.size() < size_t(kMaxProblemTexts))
        problems.push_back({record, std::move(text)});
}

QString LogReadResult::summary() const
{
    QStringList lines;
    if (skippedNoCall)
        lines << LogReadTexts::SkippedNoCall(skippedNoCall);
    if (skippedNoDate)
        lines << LogReadTexts::SkippedNoDate(skippedNoDate);
    if (lengthsAsCharacters)
        lines << LogReadTexts::LengthsAsCharacters(lengthsAsCharacters);
    if (problemCount) {
        lines << LogReadTexts::ProblemCount(problemCount);
        // For example, with problemCount 12 and 8 texts kept, 5 are listed and "ほか 7 件" follows.
        // AndMore also covers problems whose text was never kept.
        const qsizetype shown = std::min<qsizetype>(qsizetype(problems.size()), kSummaryProblems);
        for (qsizetype i = 0; i < shown; ++i) {
            const LogProblem& p = problems[size_t(i)];
            // Record 0 marks a problem of the whole file, such as DeviceFailed.
            lines << (p.record > 0 ? LogReadTexts::InRecord(p.record, p.text) : LogReadTexts::InFile(p.text));
        }
        if (problemCount > shown)
            lines << LogReadTexts::AndMore(problemCount - shown);
    }
    return lines.join(QLatin1Char('\n'));
}

// The suffix wins over the content, so "log.CSV" is read as HAMLOG CSV whatever its bytes hold.
// With no known suffix, the first 64 KiB are searched. "<?xml" counts only within the first 16
// bytes, and anything else is read as a work file.
LogKind GuessLogKind(const QString& path, QByteArrayView head)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("adi") || suffix == QLatin1String("adif"))
        return LogKind::Adi;
    if (suffix == QLatin1String("adx"))
        return LogKind::Adx;
    if (suffix == QLatin1String("csv"))
        return LogKind::HamlogCsv;
    head = head.first(std::min<qsizetype>(head.size(), 64 * 1024));
    if (containsNoCase(head, "<adx") || containsNoCase(head.first(std::min<qsizetype>(head.size(), 16)), "<?xml"))
        return LogKind::Adx;
    if (containsNoCase(head, "<eoh>") || containsNoCase(head, "<call:"))
        return LogKind::Adi;
    return LogKind::WorkFile;
}

namespace {

// The file's bytes, or false with the reason in `failed`.
bool readWhole(const QString& path, QByteArray* bytes, LogReadResult* failed)
{
    const QFileInfo info(path);
    QFile file(path);
    // Existence and folder are checked before open, so the user gets a specific reason rather than
    // a general open error.
    if (!info.exists()) {
        failed->error = LogReadTexts::CannotOpen(path, LogReadTexts::NoSuchFile);
        return false;
    }
    if (info.isDir()) {
        failed->error = LogReadTexts::CannotOpen(path, LogReadTexts::IsFolder);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        failed->error = LogReadTexts::CannotOpen(path, openFailure(file));
        return false;
    }
    // The size is checked before any bytes are read, so an oversized file is never loaded into
    // memory.
    if (file.size() > kLargestLog) {
        failed->error = LogReadTexts::CannotOpen(path, LogReadTexts::TooLarge(file.size() >> 20));
        return false;
    }
    // A big log in two halves at once; if that fails, the read below tells why.
    if (splitread::Worth(file.size()) && splitread::ReadFileInHalves(path, file.size(), bytes))
        return true;
    *bytes = file.readAll();
    // readAll gives no failure on its own, so the device error is checked after it.
    if (file.error() != QFileDevice::NoError) {
        failed->error = LogReadTexts::CannotOpen(path, LogReadTexts::ReadFailed(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

LogReadResult ReadLogFile(const QString& path)
{
    LogReadResult failed;
    // In one piece: the readers scan the bytes where they lie, and give the
    // pages they have passed back as they go.
    QByteArray bytes;
    if (!readWhole(path, &bytes, &failed))
        return failed;
    // The readers give pages of this buffer back as they pass them, which is why bytes must stay
    // in one piece while they run.
    PassedPages pages(bytes.data(), bytes.size());
    switch (GuessLogKind(path, bytes)) {
    case LogKind::Adi: {
        if (std::optional<LogReadResult> r = ReadAdi(bytes, pages))
            return std::move(*r);
        // Its halves did not meet, and what they passed was given back: once
        // more from the file, in one pass.
        bytes = QByteArray();
        // The first buffer was released and partly given back, so the file is read again from disk
        // rather than reused.
        if (!readWhole(path, &bytes, &failed))
            return failed;
        PassedPages again(bytes.data(), bytes.size());
        return ReadAdiInOnePass(bytes, again);
    }
    case LogKind::Adx:
        return ReadAdx(bytes);
    case LogKind::HamlogCsv: {
        LogReadResult r = ReadHamlogCsv(bytes, pages);
        // Only a file the CSV reader could not take at all gets its path prefixed; problems on
        // single lines stay in the problem list.
        if (!r.opened)
            r.error = LogReadTexts::CannotOpen(path, r.error);
        return r;
    }
    case LogKind::WorkFile:
        break;
    }
    // The bytes already read are wrapped in a QBuffer, so the device-based work file reader needs
    // no second read from disk.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadWorkFileContacts(&buffer);
}

LogReadResult ReadWorkFileContacts(QIODevice* device)
{
    LogReadResult r;
    r.kind = LogKind::WorkFile;
    r.utf8 = false;
    // A null or unreadable device yields opened false with an error and no contacts.
    if (!device || !device->isReadable()) {
        r.error = LogReadTexts::DeviceNotReadable;
        return r;
    }
    r.opened = true;
    RecordReader reader(device);
    Record record;
    RecordDamage seen;
    while (reader.next(record)) {
        Contact& c = r.contacts.emplace_back();
        c.record = std::move(record);
        // The county comes straight from the work file's Jcc field.
        c.county = c.record[WorkField::Jcc];
        // Records are numbered from 1, leaving 0 free for problems of the whole file.
        const qint64 number = ++r.recordsSeen;
        // The reader counts damage; which record had it shows in the change.
        const RecordDamage& now = reader.damage();
        // For example, if seen.shortRecords is 2 and now is 3, the record just read was short.
        if (now.shortRecords > seen.shortRecords)
            r.addProblem(number, LogReadTexts::ShortLine(reader.lineNumber()));
        if (now.longRecords > seen.longRecords)
            r.addProblem(number, LogReadTexts::LongLine(reader.lineNumber()));
        if (now.invalidBytes > seen.invalidBytes)
            r.addProblem(number, LogReadTexts::UnreadableLine(reader.lineNumber()));
        seen = now;
    }
    // A device error ends the loop but keeps the contacts read so far, and is reported against the
    // whole file.
    if (reader.deviceError())
        r.addProblem(0, LogReadTexts::DeviceFailed);
    return r;
}
