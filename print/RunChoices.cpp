/*
 * Derives rows per page and the remarks items a format offers.
 */
#include "print/RunChoices.h"

int RunChoices::rowsPerPage() const
{
    return RowsPerPage(format);
}

RemarkItems OfferedRemarks(int format, bool bandChosen, bool modeShared)
{
    RemarkItems r;
    r.Jcc = r.GL = true;
    if (format != FormatListB)
        r.Qth = r.Rmk1 = r.Rmk2 = true;
    if (format == Format80)
        r.Band = r.Mode = r.Qra = r.contactNumber = true;
    // Cleared last, so a chosen band or a shared mode overrides what Format80 offered.
    if (bandChosen)
        r.Band = false;
    if (modeShared)
        r.Mode = false;
    return r;
}
