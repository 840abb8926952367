#include "calibration/CorrectionStep.h"
#include "support/QtGtest.h"

#include <gtest/gtest.h>

TEST(StepCorrectionText, OneStepFromTheTextShown)
{
    struct Case {
        const char* text;
        double delta;
        const char* expected;
        bool wasNumber;
    } cases[] = {
        {"0", 0.1, "0.1", true},
        {"0", -0.1, "-0.1", true},
        {"-0.1", 0.1, "0", true},             // not "-0", not "1e-17"
        {"0.1", -0.1, "0", true},
        {"0.2", 0.1, "0.3", true},            // not 0.30000000000000004
        {"0.3", -0.1, "0.2", true},
        {"1.5", 0.1, "1.6", true},
        {"+1.50", 0.1, "1.6", true},          // sign and trailing zero of the file are not kept
        {" 1.5 ", 0.1, "1.6", true},          // blanks handed on by the line reader
        {"  -0.3", -0.1, "-0.4", true},
        {"-1.2", -0.1, "-1.3", true},
        {"-0", 0.1, "0.1", true},
        {"0.05", -0.1, "-0.05", true},
        {"12345.6", 0.1, "12345.7", true},
        {"1e2", 0.1, "100.1", true},
        {"", 0.1, "0.1", true},               // an empty entry reads as 0 everywhere
        {"0.1000000000000001", -0.1, "0", true}, // digits below the 15th are no value
        {"Label1", 0.1, "0.1", false},
        {"abc", -0.1, "-0.1", false},
        {"1.5mm", 0.1, "0.1", false},
        {"1,5", 0.1, "0.1", false},
        {"\xef\xbc\x91.5", 0.1, "0.1", false}, // full-width digit
        {"1e999", 0.1, "0.1", false},          // no infinity in the file
    };
    for (const Case& c : cases) {
        const CorrectionStepResult r = StepCorrectionText(QString::fromUtf8(c.text), c.delta);
        EXPECT_EQ(r.text, QString::fromLatin1(c.expected)) << '"' << c.text << "\" " << c.delta;
        EXPECT_EQ(r.wasNumber, c.wasNumber) << '"' << c.text << '"';
    }
}

TEST(StepCorrectionText, RepeatedStepsStayWholeTenths)
{
    auto tenths = [](int k) {
        const QString sign = k < 0 ? QStringLiteral("-") : QString();
        const int a = std::abs(k);
        return sign + QString::number(a / 10) + (a % 10 ? QLatin1Char('.') + QString::number(a % 10) : QString());
    };

    QString text = QStringLiteral("0");
    for (int k = 1; k <= 10; ++k) {
        text = StepCorrectionText(text, kCorrectionStep).text;
        if (k == 3)
            EXPECT_EQ(text, QStringLiteral("0.3"));
    }
    EXPECT_EQ(text, QStringLiteral("1"));

    // All the way down to -100 mm and back up, every text a plain number of tenths.
    text = QStringLiteral("0");
    for (int k = -1; k >= -1000; --k) {
        text = StepCorrectionText(text, -kCorrectionStep).text;
        ASSERT_EQ(text, tenths(k));
    }
    for (int k = -999; k <= 1000; ++k) {
        text = StepCorrectionText(text, kCorrectionStep).text;
        ASSERT_EQ(text, tenths(k));
    }
}
