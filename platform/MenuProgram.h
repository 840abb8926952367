#pragma once
// Shared routines: the file test, the printer reset and the way out of the
// program, which always goes back to the family's menu program.

#include <QString>
#include <QStringList>

// True when the file can be opened for reading; a folder counts as missing.
bool FileExists(const QString& path);

// The menu program "zarozuv.exe" in the program folder.
QString MenuProgramPath(const QString& programFolder);

// Closes the help window, starts the menu program with exactly the arguments
// this program received and ends the process. With the platform double of the
// tests it returns; callers return at once after it.
void ReturnToMenu(const QString& programFolder, const QStringList& arguments);

class PrinterObject;

// Ends any open print document and sets A4 portrait again.
void ResetPrinter();
void ResetPrinter(PrinterObject& printer);

// Ends a test print's page and waits until it has reached its file or printer.
// Returns the failure met on the way, or empty; the printer keeps no failure
// for the next print.
QString FinishTestPage(PrinterObject& printer);
