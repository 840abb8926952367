#include "calibration/CorrectionStep.h"

#include "records/FieldReader.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSignificantDigits = 15;

// A sum keeps no more precision than its larger operand: digits past the 15th
// significant one of that operand are left-overs of binary fractions
// (0.1000000000000001 - 0.1 must give 0, not 1e-16).
double roundAgainst(double sum, double magnitude)
{
    if (sum == 0.0 || magnitude == 0.0 || !std::isfinite(sum))
        return sum;
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = kSignificantDigits - 1 - exponent;
    // Powers of ten up to 1e22 are exact doubles; beyond that plain rounding is as good.
    if (decimals > 22 || decimals < -22)
        return sum;
    const double scale = std::pow(10.0, std::abs(decimals));
    return decimals >= 0 ? std::round(sum * scale) / scale : std::round(sum / scale) * scale;
}

} // namespace

QString CorrectionToText(double value)
{
    if (value == 0.0)
        value = 0.0; // no "-0"
    return QString::number(value, 'g', kSignificantDigits);
}

CorrectionStepResult StepCorrectionText(const QString& text, double delta)
{
    CorrectionStepResult result;
    double value = 0.0;
    // Only ASCII can make a number; anything else fails the parse as it should.
    if (!parseDecimal(text.toUtf8(), &value)) {
        result.wasNumber = false;
        value = 0.0;
    }
    const double sum = roundAgainst(value + delta, std::max(std::abs(value), std::abs(delta)));
    result.text = CorrectionToText(sum);
    return result;
}
