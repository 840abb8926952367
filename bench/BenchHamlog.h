#pragma once
// The same realistic contacts as a HAMLOG CSV (code page 932) and as an ADIF
// export (UTF-8), for comparing the two log readers.

#include <QString>

// Writes `contacts` contacts to base + ".csv" and base + ".adi". The same
// count always gives the same bytes.
bool MakeBenchHamlogPair(const QString& base, int contacts, QString* error);
