#include "print/RunChoices.h"

int RunChoices::rowsPerPage() const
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

RemarkItems OfferedRemarks(int format, bool bandChosen, bool modeShared)
{
    RemarkItems r;
    r.Jcc = r.GL = true;
    if (format != FormatListB)
        r.Qth = r.Rmk1 = r.Rmk2 = true;
    if (format == Format80)
        r.Band = r.Mode = r.Qra = r.kousinbangou = true;
    if (bandChosen)
        r.Band = false;
    if (modeShared)
        r.Mode = false;
    return r;
}
