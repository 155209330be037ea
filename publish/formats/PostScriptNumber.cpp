/*
 * Rounds and formats fractions with integer arithmetic only.
 */
#include "publish/formats/PostScriptNumber.h"

namespace vantrel {

qint64 RoundHalfEven(qint64 numerator, qint64 denominator) {
  qint64 quotient = numerator / denominator;
  qint64 remainder = numerator % denominator;
  // Division truncates toward zero, so this step turns the result into a floor: -7/2 gives -3 r
  // -1, which becomes -4 r 1; twice the remainder equals 2 and -4 is even, so the result stays -4.
  if (remainder < 0) {
    quotient -= 1;
    remainder += denominator;
  }
  const qint64 twice = 2 * remainder;
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += 1;
  return quotient;
}

QString PostScriptDecimal(qint64 numerator, qint64 denominator) {
  constexpr qint64 kScale = 10000;
  // Scaled to ten-thousandths: 4/5 gives 8000, the whole part 0 is skipped and "8000" trims to
  // ".8".
  const qint64 scaled = RoundHalfEven(numerator * kScale, denominator);
  const qint64 magnitude = scaled < 0 ? -scaled : scaled;
  QString text = scaled < 0 ? QStringLiteral("-") : QString();
  const qint64 whole = magnitude / kScale;
  // A zero whole part is left out unless the whole value is zero, which prints "0".
  if (whole != 0 || magnitude == 0) text += QString::number(whole);
  QString decimals = QStringLiteral("%1").arg(magnitude % kScale, 4, 10, QChar(u'0'));
  while (decimals.endsWith(u'0')) decimals.chop(1);
  if (!decimals.isEmpty()) text += u'.' + decimals;
  return text;
}

}  // namespace vantrel
