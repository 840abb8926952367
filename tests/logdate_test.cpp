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

TEST(MakeLogDate, EveryMonthHasItsName)
{
    struct Case {
        const char* field;
        const char* logDate;
    } cases[] = {
        {"20230111", "11 Jan.'23"}, {"20230212", "12 Feb.'23"}, {"20230313", "13 Mar.'23"},
        {"20230414", "14 Apr.'23"}, {"20230515", "15 May.'23"}, {"20230616", "16 Jun.'23"},
        {"20230717", "17 Jul.'23"}, {"20230818", "18 Aug.'23"}, {"20230919", "19 Sep.'23"},
        {"20231020", "20 Oct.'23"}, {"20231121", "21 Nov.'23"}, {"20231222", "22 Dec.'23"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeLogDate(QString::fromLatin1(c.field)), QString::fromLatin1(c.logDate)) << c.field;
}
