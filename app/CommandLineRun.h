#pragma once
// --pdf and --elog: one list from a log, without a window. Messages go to the
// error stream; the exit status says how it went.

#include "app/CommandLine.h"

#include <QTextStream>

enum ExitStatus : int { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

int RunCommandLine(const CommandLineOptions& options, QTextStream& out, QTextStream& err);
