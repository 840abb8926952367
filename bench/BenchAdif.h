#pragma once
// An ADIF export (.adi, UTF-8) of realistic contacts for the log-reader benchmark.

#include <QString>

// Writes `contacts` records to `path`, about 300 bytes each, a header first.
// The same count always gives the same bytes.
bool MakeBenchAdif(const QString& path, int contacts, QString* error);
