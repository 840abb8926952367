#pragma once
// A big log is read in two halves at once, one on each of two processors: the
// second half starts just after a record's end near the middle of the bytes,
// and what it read is joined to the first half's result as if one pass had
// read the whole file.

#include "logread/LogReader.h"

#include <QByteArrayView>
#include <functional>
#include <optional>
#include <vector>

namespace splitread {

// Whether a log of this many bytes gains from a second thread here.
bool Worth(qsizetype bytes);

// Runs `second` on a thread of its own and `first` on this one; returns when
// both are done.
void RunBeside(const std::function<void()>& first, const std::function<void()>& second);

// The file's first `size` bytes, each half read on its own processor (the
// copy from the system's cache into memory costs as much as a fifth of a read);
// false when either half could not be read whole.
bool ReadFileInHalves(const QString& path, qsizetype size, QByteArray* bytes);

// The second half hands its contacts over in pieces as it goes, so that
// joining them to the first half's list never holds both lists whole.
class Pieces {
public:
    static constexpr size_t kPiece = 4096;
    // Called after each contact the result gained.
    void collect(ContactList& contacts)
    {
        if (contacts.size() >= kPiece) {
            m_pieces.push_back(std::move(contacts));
            contacts = ContactList();
            contacts.reserve(kPiece);
        }
    }
    std::vector<ContactList>& all() { return m_pieces; }

private:
    std::vector<ContactList> m_pieces;
};

// Joins what the second half read to the first half's result: its contacts
// (the pieces, then what is left in its list), its counts, its problems with
// their record numbers moved on by the first half's records.
void Join(LogReadResult& first, LogReadResult&& second, Pieces&& pieces);

// For tests: an ADI read in two halves, the second from `at`, whatever the
// size; nullopt when the first half does not end at `at` between two records.
std::optional<LogReadResult> ReadAdiSplitAt(const QByteArray& bytes, qsizetype at);

// For tests: a HAMLOG CSV read in two halves, the second from `at`, whatever
// the size; `at` is just past a line feed (the halves always meet there), else
// the file is read in one pass.
LogReadResult ReadHamlogCsvSplitAt(const QByteArray& bytes, qsizetype at);

} // namespace splitread
