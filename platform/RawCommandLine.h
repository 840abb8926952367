#pragma once
// What the menu program wrote after this program's name. Start-up drops its
// first character, whatever it is, a blank included, and hands the rest back
// to the menu program unchanged.

#include <QString>
#include <QStringList>

// The system's command line less the program's own name (quoted or not) and
// the one blank or tab that separates it from the rest; the rest is kept as
// it is, blanks and quotes included.
QString CommandLineAfterProgramName(const QString& commandLine);

// The command line that starts program with rest after it, as the menu
// program's own start expects: the program's name (in quotes, its folder may
// hold blanks), one blank, then rest exactly as given. Its inverse is
// CommandLineAfterProgramName().
QString CommandLineFor(const QString& program, const QString& rest);

// This program's arguments as the rest of the program takes them. On Windows
// the raw command line (one string, or none when it is empty): splitting it
// into arguments would lose a leading blank and the quotes. Elsewhere the
// argument list; the menu program passes the leading character and the path
// as one argument (README.md).
QStringList ProgramArguments();

// Windows: the system's command line less the program's name; elsewhere empty
// (there is none, only the argument list).
QString RawCommandLine();

// The program's arguments split as the system splits them, less the program's
// name, before QCoreApplication exists; on Windows in full Unicode.
QStringList SystemArguments(int argc, char* argv[]);
