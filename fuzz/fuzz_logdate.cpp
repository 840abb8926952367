// MakeLogDate on any text: the day (characters 7-8), a blank, a month name only
// for the month texts "01".."12", ".'", the year (characters 3-4); never wider
// than the ten characters the electronic log's date heading allows for.

#include "FuzzSupport.h"
#include "platform/Ansi.h"
#include "print/LogDate.h"

#include <cstring>

namespace {

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void check(const QString& date)
{
    const QString out = MakeLogDate(date);
    const QString day = date.mid(6, 2);
    const QString year = date.mid(2, 2);
    const QString month = date.mid(4, 2);

    FUZZ_CHECK(out.size() <= 10);
    FUZZ_CHECK(out.startsWith(day + QLatin1Char(' ')));
    FUZZ_CHECK(out.endsWith(QStringLiteral(".'") + year));
    const QString name = out.mid(day.size() + 1, out.size() - day.size() - 1 - 2 - year.size());

    int m = 0;
    if (month.size() == 2 && month[0] >= u'0' && month[0] <= u'1' && month[1] >= u'0' && month[1] <= u'9')
        m = (month[0].unicode() - '0') * 10 + (month[1].unicode() - '0');
    if (m >= 1 && m <= 12)
        FUZZ_CHECK(name == QLatin1String(kMonths[m - 1]));
    else
        FUZZ_CHECK(name.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As the work file gives it (code page 932), and as any UTF-16 text at all.
    const QByteArray bytes = fuzzBytes(data, size);
    check(fromAnsi(bytes));
    check(QString::fromUtf8(bytes));
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * 2);
    check(utf16);
    return 0;
}
