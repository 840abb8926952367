#pragma once
// The system's own words for an error, in the language the system is set to:
// what the program passes on when a file cannot be written. A test compares
// with these, never with English ones (the program's users run Japanese
// systems). errno values on Linux (strerror), Windows error codes on Windows
// (FormatMessage), as they reach the program through Qt.

#include <QString>

QString systemMessage(int code);
