// FieldReader against a plain model of its rules that works on the whole input
// at once, read through a QBuffer and through a device that hands out a few
// bytes at a time, with skipLine() mixed in. Any difference is a fault of the
// buffered reader (refill, CR LF split across reads, quotes across reads).

#include "FuzzSupport.h"
#include "records/FieldReader.h"

#include <QBuffer>
#include <vector>

namespace {

bool endsField(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// The rules as the header states them, without buffering.
struct Model {
    const QByteArray& b;
    qsizetype i = 0;

    bool atEnd() const { return i >= b.size(); }

    QByteArray field(bool* lineEnded, bool* quoted)
    {
        const qsizetype n = b.size();
        while (i < n && b[i] == ' ')
            ++i;
        QByteArray f;
        *quoted = i < n && b[i] == '"';
        if (*quoted) {
            ++i;
            const qsizetype close = b.indexOf('"', i);
            const qsizetype end = close < 0 ? n : close;
            f = b.mid(i, end - i);
            i = close < 0 ? n : close + 1;
        }
        qsizetype j = i;
        while (j < n && !endsField(b[j]))
            ++j;
        if (!*quoted)
            f = b.mid(i, j - i);
        i = j;
        *lineEnded = true;
        if (i < n) {
            const char c = b[i++];
            if (c == ',')
                *lineEnded = false;
            else if (c == '\r' && i < n && b[i] == '\n')
                ++i;
        }
        return f;
    }

    void skipLine()
    {
        while (i < b.size()) {
            const char c = b[i++];
            if (c == '\n')
                return;
            if (c == '\r') {
                if (i < b.size() && b[i] == '\n')
                    ++i;
                return;
            }
        }
    }
};

struct Step {
    QByteArray field;
    bool lineEnded;
    bool quoted;
};

// Reads everything; every `skipEvery`-th step is a skipLine() (0: never).
std::vector<Step> readAll(QIODevice* device, int skipEvery, const QByteArray& input)
{
    FieldReader reader(device);
    Model model{input};
    std::vector<Step> steps;
    for (int n = 1;; ++n) {
        FUZZ_CHECK(reader.atEnd() == model.atEnd());
        if (model.atEnd())
            break;
        if (skipEvery && n % skipEvery == 0) {
            reader.skipLine();
            model.skipLine();
            continue;
        }
        Step s{};
        s.field = reader.readRawField(&s.lineEnded, &s.quoted);
        bool ended = false, quoted = false;
        const QByteArray expected = model.field(&ended, &quoted);
        FUZZ_CHECK(s.field == expected);
        FUZZ_CHECK(s.lineEnded == ended);
        FUZZ_CHECK(s.quoted == quoted);
        if (!s.quoted) {
            FUZZ_CHECK(!s.field.contains(',') && !s.field.contains('\r') && !s.field.contains('\n'));
            FUZZ_CHECK(!s.field.startsWith(' '));
        }
        steps.push_back(s);
    }
    FUZZ_CHECK(!reader.deviceError());
    return steps;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);

    QBuffer whole;
    whole.setData(input);
    whole.open(QIODevice::ReadOnly);
    const std::vector<Step> plain = readAll(&whole, 0, input);

    // Chunk sizes of 1..7 put the chunk borders everywhere over the corpus.
    ChunkedDevice chunked(input, 1 + qint64(size % 7));
    const std::vector<Step> small = readAll(&chunked, 0, input);
    FUZZ_CHECK(plain.size() == small.size());
    FUZZ_CHECK(size < 8 || chunked.reads() > 1);

    ChunkedDevice mixed(input, 1 + qint64(size % 5));
    readAll(&mixed, 3, input);

    // Decoding and numbers only add a conversion on top of the same bytes.
    QBuffer again;
    again.setData(input);
    again.open(QIODevice::ReadOnly);
    FieldReader reader(&again);
    for (const Step& s : plain) {
        bool ok = false;
        QString text;
        bool ended = false;
        const double v = reader.readNumber(&ok, &text, &ended);
        FUZZ_CHECK(ended == s.lineEnded);
        double expected = -1;
        FUZZ_CHECK(ok == parseDecimal(s.field, &expected));
        FUZZ_CHECK(ok ? v == expected : v == 0.0);
    }
    FUZZ_CHECK(reader.atEnd());
    return 0;
}
