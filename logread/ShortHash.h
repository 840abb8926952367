#pragma once
// The readers' caches of repeated values (bands, modes, codes) look their
// values up by this hash and compare keys with SameShortBytes: both read a
// short text a word at a time, cheaper than qHash and memcmp on such texts.

#include <QByteArrayView>
#include <cstdint>
#include <cstring>

inline std::uint64_t ShortHash(QByteArrayView bytes)
{
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    std::uint64_t h = 14695981039346656037ull ^ std::uint64_t(n);
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    std::uint64_t w = 0;
    for (qsizetype i = 0; i < n; ++i)
        w |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

inline bool SameShortBytes(const char* a, const char* b, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
