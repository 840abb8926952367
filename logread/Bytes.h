#pragma once
// What the readers ask of raw bytes, a word at a time: logs are mostly ASCII,
// and their texts short.

#include <QtGlobal>

#include <cstdint>
#include <cstring>

namespace raw {

inline std::uint64_t Word(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

inline std::uint32_t HalfWord(const char* p)
{
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// No byte of 0x80 or more; the last word read overlaps the one before.
inline bool IsAscii(const char* p, qsizetype n)
{
    if (n >= 8) {
        std::uint64_t any = 0;
        for (qsizetype i = 0; i + 8 < n; i += 8)
            any |= Word(p + i);
        return !((any | Word(p + n - 8)) & 0x8080808080808080ull);
    }
    if (n >= 4)
        return !((HalfWord(p) | HalfWord(p + n - 4)) & 0x80808080u);
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

} // namespace raw
