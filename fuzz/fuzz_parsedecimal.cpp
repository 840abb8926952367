// parseDecimal against the number grammar it promises and against strtod:
// whatever it accepts is finite and is the value the text says, whatever it
// rejects is either no decimal number or out of range.

#include "FuzzSupport.h"
#include "records/FieldReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// [+-] (digits [. digits] | . digits) [(e|E) [+-] digits], nothing else.
bool isDecimal(const std::string& t)
{
    size_t i = 0;
    const size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && isDigit(t[i]))
        ++i, ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && isDigit(t[i]))
            ++i, ++digits;
    }
    if (!digits)
        return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        const size_t start = i;
        while (i < n && isDigit(t[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    double value = -12345;
    const bool ok = parseDecimal(input, &value);

    const QByteArray trimmed = input.trimmed();
    if (trimmed.isEmpty()) {
        FUZZ_CHECK(ok && value == 0.0);
        return 0;
    }
    const std::string t = trimmed.toStdString();
    if (!isDecimal(t)) {
        FUZZ_CHECK(!ok);
        FUZZ_CHECK(value == -12345); // untouched on failure
        return 0;
    }
    errno = 0;
    char* end = nullptr;
    const double expected = std::strtod(t.c_str(), &end);
    FUZZ_CHECK(end == t.c_str() + t.size());
    const bool overflow = errno == ERANGE && std::isinf(expected);
    const bool underflow = errno == ERANGE && !overflow;
    if (overflow) {
        FUZZ_CHECK(!ok);
    } else if (underflow) {
        // Too small to hold: rejecting it and reading it as (almost) zero are both sound.
        FUZZ_CHECK(!ok || std::fabs(value) <= 1e-300);
    } else {
        FUZZ_CHECK(ok);
        FUZZ_CHECK(value == expected);
    }
    if (ok)
        FUZZ_CHECK(std::isfinite(value));
    return 0;
}
