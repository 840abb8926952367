#pragma once
// The readers' caches of repeated values (bands, modes, codes) look their
// values up by this hash and compare keys with SameShortBytes: both read a
// short text a word at a time, cheaper than qHash and memcmp on such texts.

#include "logread/Bytes.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstring>

// Words read overlapping at both ends of the text, so that no byte is read one
// at a time past the first three.
inline std::uint64_t ShortHash(QByteArrayView bytes)
{
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    std::uint64_t h = 14695981039346656037ull ^ std::uint64_t(n);
    for (; n > 8; p += 8, n -= 8) {
        h = (h ^ raw::Word(p)) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    std::uint64_t w = 0; // the last 1 to 8 bytes
    if (n >= 4)
        w = raw::HalfWord(p) | (std::uint64_t(raw::HalfWord(p + n - 4)) << 32);
    else if (n > 0)
        w = std::uint64_t(static_cast<unsigned char>(p[0])) | std::uint64_t(static_cast<unsigned char>(p[n / 2])) << 8
            | std::uint64_t(static_cast<unsigned char>(p[n - 1])) << 16;
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

inline bool SameShortBytes(const char* a, const char* b, qsizetype n)
{
    if (n >= 8) {
        for (qsizetype i = 0; i + 8 < n; i += 8)
            if (raw::Word(a + i) != raw::Word(b + i))
                return false;
        return raw::Word(a + n - 8) == raw::Word(b + n - 8);
    }
    if (n >= 4)
        return raw::HalfWord(a) == raw::HalfWord(b) && raw::HalfWord(a + n - 4) == raw::HalfWord(b + n - 4);
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
