#include "print/LogDate.h"
#include "support/QtGtest.h"

#include <gtest/gtest.h>

TEST(MakeLogDate, BuildsDayMonthNameAndTwoDigitYear)
{
    struct Case {
        const char* field;
        const char* logDate;
    } cases[] = {
        {"20221211", "11 Dec.'22"}, {"19990523", "23 May.'99"}, {"19991323", "23 .'99"},
        {"20220100", "00 Jan.'22"}, {"", " .'"},             {"2022", " .'22"},
        {"202212", " Dec.'22"},     {"2022121", "1 Dec.'22"}, {"20220001", "01 .'22"},
        {"2022 111", "11 .'22"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeLogDate(QString::fromLatin1(c.field)), QString::fromLatin1(c.logDate)) << c.field;
}
