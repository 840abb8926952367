#pragma once
// Program folders for the benchmarks: a work file of realistic contacts in
// code page 932 with CR LF, an environment file and a stand-in menu program.

#include <QString>

// Writes data/Work.Txt with `contacts` records, ZAROZUV.ENV and zarozuv.exe into
// `folder`. The same count always gives the same bytes.
bool MakeBenchFolder(const QString& folder, int contacts, QString* error);
