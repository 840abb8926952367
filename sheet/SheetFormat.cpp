#include "sheet/SheetFormat.h"

QString FormatName(int format)
{
    switch (format) {
    case Format80:
        return QStringLiteral("リストA80局");
    case FormatListB:
        return QStringLiteral("リストB");
    case FormatElog:
        return QStringLiteral("電子ログ");
    default:
        return QStringLiteral("リストA40局");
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
    return contacts / perPage + (contacts % perPage ? 1 : 0);
}

float RowPitch(bool narrow)
{
    return narrow ? 5.1f : 5.25f;
}
