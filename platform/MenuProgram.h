#pragma once
// The way out of the program, which always goes back to the family's menu
// program.

#include <QString>
#include <QStringList>

// The menu program "zarozuv.exe" in the program folder.
QString MenuProgramPath(const QString& programFolder);

// Closes the help window, starts the menu program with exactly the arguments
// this program received and ends the process. With the platform double of the
// tests it returns; callers return at once after it.
void ReturnToMenu(const QString& programFolder, const QStringList& arguments);
