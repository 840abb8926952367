#pragma once
// The command line run in the test's own process, as main() runs it after
// parsing: what it prints goes to out and err (cleared first).

#include "cli/CommandLine.h"
#include "cli/CommandLineRun.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

inline int CallCommandLine(const QStringList& args, QString& out, QString& err)
{
    out.clear();
    err.clear();
    const CommandLineParse p = ParseCommandLine(args);
    if (!p.ok) {
        err = p.error;
        return ExitUsage;
    }
    QTextStream o(&out), e(&err);
    return RunCommandLine(p.options, o, e);
}
