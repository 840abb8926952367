#pragma once
#include <QString>

// The log date of a YYYYMMDD date field: day, blank, English month
// abbreviation, ".'", two-digit year ("11 Dec.'22"). Missing characters
// contribute nothing; a month outside 01..12 gives no name.
QString MakeLogDate(const QString& date);
