#pragma once
// The sheet formats and what follows from a format alone: its name, the rows
// a page holds, the pages a list fills, the row pitch.

#include <QString>

// Format codes: the index of the main window's formatButtons buttons.
enum FormatCode : int { Format80 = 0, FormatListB = 1, Format40 = 2, FormatElog = 3 };

// "リストA40局", "リストA80局", "リストB", "電子ログ": for file names and titles.
QString FormatName(int format);

// 80, 160 or 40 (the electronic log counts its pages as List A 40 does).
int RowsPerPage(int format);

// The pages a list of this many contacts fills in a format; 0 for none.
int PagesFor(int contacts, int format);

// Millimetres between two rows: 5.1 when 罫線印刷の間隔を狭く is on, else 5.25.
float RowPitch(bool narrow);
