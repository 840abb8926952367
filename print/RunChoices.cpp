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
