/*
 * Reads a big log's bytes and results in two halves on two threads. Worth decides whether
 * splitting pays, ReadFileInHalves fills one buffer through two file handles run by RunBeside, and
 * Join appends the second half's result to the first's, taking the second's Pieces before what is
 * left in its own list.
 */
#include "logread/SplitRead.h"

#include <QFile>
#include <QThread>

#include <iterator>
#include <memory>

namespace splitread {

bool Worth(qsizetype bytes)
{
    // Below a megabyte a read takes a few milliseconds; a thread's start and
    // the join would take a good part of what it saves.
    static const bool twoProcessors = QThread::idealThreadCount() >= 2;
    // The processor count is asked for once, on the first call.
    return twoProcessors && bytes >= (qsizetype(1) << 20);
}

void RunBeside(const std::function<void()>& first, const std::function<void()>& second)
{
    std::unique_ptr<QThread> thread(QThread::create(second));
    thread->start();
    first();
    thread->wait();
}

namespace {

bool readPart(const QString& path, qint64 from, char* to, qint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !file.seek(from))
        return false;
    while (length > 0) {
        const qint64 got = file.read(to, length);
        // A read can return fewer bytes than asked; zero or less means an error or an early end,
        // and the whole part then fails.
        if (got <= 0)
            return false;
        to += got;
        length -= got;
    }
    return true;
}

} // namespace

bool ReadFileInHalves(const QString& path, qsizetype size, QByteArray* bytes)
{
    QByteArray whole(size, Qt::Uninitialized);
    // E.g. size 5 gives half 2: the first thread fills bytes 0 to 1 and the second bytes 2 to 4;
    // on failure *bytes is left untouched.
    const qsizetype half = size / 2;
    bool first = false, second = false;
    RunBeside([&] { first = readPart(path, 0, whole.data(), half); },
              [&] { second = readPart(path, half, whole.data() + half, size - half); });
    if (!first || !second)
        return false;
    *bytes = std::move(whole);
    return true;
}

void Join(LogReadResult& first, LogReadResult&& second, Pieces&& pieces)
{
    auto moveIn = [&first](ContactList& list) {
        first.contacts.insert(first.contacts.end(), std::make_move_iterator(list.begin()),
                              std::make_move_iterator(list.end()));
        // Swapping in an empty list frees each piece's storage as soon as it has been moved.
        ContactList().swap(list);
    };
    for (ContactList& piece : pieces.all())
        moveIn(piece);
    moveIn(second.contacts);

    // Taken before the second half's count is added below: with 500 records in the first half, the
    // second's record 3 becomes 503.
    const qint64 before = first.recordsSeen;
    for (LogProblem& p : second.problems) {
        if (first.problems.size() >= size_t(LogReadResult::kMaxProblemTexts))
            break;
        // 0 is the file as a whole (or a header), wherever it was found.
        first.problems.push_back({p.record > 0 ? p.record + before : 0, std::move(p.text)});
    }
    first.problemCount += second.problemCount;
    first.recordsSeen += second.recordsSeen;
    first.skippedNoCall += second.skippedNoCall;
    first.skippedNoDate += second.skippedNoDate;
    first.lengthsAsCharacters += second.lengthsAsCharacters;
    if (first.stationCallsign.isEmpty())
        first.stationCallsign = std::move(second.stationCallsign);
    if (first.operatorCallsign.isEmpty())
        first.operatorCallsign = std::move(second.operatorCallsign);
}

} // namespace splitread
