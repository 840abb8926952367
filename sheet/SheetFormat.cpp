/*
 * Maps a format code to its name, rows per page, page count and row pitch; unknown codes take List
 * A 40's name and 40 rows.
 */
#include "sheet/SheetFormat.h"
#include "sheet/SheetMessageTexts.h"

QString FormatName(int format)
{
    switch (format) {
    case Format80:
        return SheetMessageTexts::ListA80;
    case FormatListB:
        return SheetMessageTexts::ListB;
    case FormatElog:
        return SheetMessageTexts::Elog;
    default:
        return SheetMessageTexts::ListA40;
    }
}

int RowsPerPage(int format)
{
    switch (format) {
    case Format80:
        return 80;
    case FormatListB:
        return 160;
    default:
        return 40;
    }
}

int PagesFor(int contacts, int format)
{
    const int perPage = RowsPerPage(format);
    // Rounds up: 81 contacts at 80 rows give 1 + 1 = 2 pages, and 0 contacts give 0.
    return contacts / perPage + (contacts % perPage ? 1 : 0);
}

float RowPitch(bool narrow)
{
    return narrow ? 5.1f : 5.25f;
}
