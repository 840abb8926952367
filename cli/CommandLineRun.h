#pragma once
// --pdf, --elog, --summary and --summary-csv: one list or summary from a log,
// without a window. Messages go to the error stream; the exit status says how
// it went.

#include "cli/CommandLine.h"

#include <QTextStream>

enum ExitStatus : int { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

int RunCommandLine(const CommandLineOptions& options, QTextStream& out, QTextStream& err);

class PrinterObject;

// The pages --pdf writes, onto any printer: the log read and every choice
// settled as RunCommandLine settles them. For checking what --pdf prints.
// False when the command line would have stopped (the reason went to err).
bool PrintCommandLinePages(const CommandLineOptions& options, PrinterObject& printer, QTextStream& err);
