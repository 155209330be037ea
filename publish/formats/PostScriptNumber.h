#pragma once

#include <QString>
#include <QtGlobal>

namespace vantrel {

// numerator / denominator (denominator > 0) to the nearest whole number, halves to even.
qint64 RoundHalfEven(qint64 numerator, qint64 denominator);

// numerator / denominator (denominator > 0) written the way the grid pictures write fractions:
// at most four decimals, no trailing zeros, and no zero before the point for a value between
// -1 and 1 (.8, -.25, 10.8, 3).
QString PostScriptDecimal(qint64 numerator, qint64 denominator);

}  // namespace vantrel
