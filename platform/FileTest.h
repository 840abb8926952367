#pragma once

#include <QString>

// True when the file can be opened for reading; a folder counts as missing.
bool FileExists(const QString& path);
