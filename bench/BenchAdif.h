#pragma once
// An ADIF export (.adi, UTF-8) of realistic contacts for the log-reader benchmark.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <random>

// One of items, evenly.
template <size_t N>
const char* PickOne(std::mt19937& rng, const char* const (&items)[N])
{
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

// Appends <name:length>value and a blank, the length in bytes as most loggers
// count; an empty value is left out.
void AppendAdifField(QByteArray& out, const char* name, const QByteArray& value);

// Writes `contacts` records to `path`, about 300 bytes each, a header first.
// The same count always gives the same bytes.
bool MakeBenchAdif(const QString& path, int contacts, QString* error);
