#pragma once
// The readers' caches of repeated values (bands, modes, codes) look their
// values up by this hash: FNV-1a, cheaper than qHash on such short texts.

#include <QByteArrayView>
#include <cstdint>

inline std::uint64_t ShortHash(QByteArrayView bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    for (char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}
