#pragma once
// One click of an arrow button of the position dialog: the number shown, plus
// or minus a tenth of a millimetre, shown again as short text.

#include <QString>

inline constexpr double kCorrectionStep = 0.1; // millimetres per click

struct CorrectionStepResult {
    QString text;            // the new text to show and store
    bool wasNumber = true;   // false: the old text was not a number; the step started from 0
};

// The text is read as a decimal number (blanks around it and a sign allowed,
// empty is 0). The result is written in the shortest form with at most 15
// significant digits, so that repeated steps stay whole tenths (0.3, not
// 0.30000000000000004) and never read "-0".
CorrectionStepResult StepCorrectionText(const QString& text, double delta);

// The shortest text of a value with at most 15 significant digits.
QString CorrectionToText(double value);
