#pragma once
// The command line run in the test's own process, as main() runs it after
// parsing: what it prints goes to out and err (cleared first).

#include "cli/CommandLine.h"
#include "cli/CommandLineRun.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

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

// A test of the command line whose user folders (settings, history) live in
// the test's own folder.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.file(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data"))));
    }
    void TearDown() override
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }
    int run(const QStringList& args) { return CallCommandLine(args, out, err); }

    TempFolder dir;
    QString out, err;
};
