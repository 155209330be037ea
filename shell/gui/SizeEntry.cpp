/*
 * Parses, checks and stores the sizes typed into the wizard's boxes, keeping them as doubles until
 * they are held to the int range.
 */
#include "shell/gui/SizeEntry.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

namespace {

constexpr double kLowest32 = std::numeric_limits<qint32>::min();
constexpr double kHighest32 = std::numeric_limits<qint32>::max();

}  // namespace

std::optional<double> WholeSizeFromText(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)\s*$)"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return std::nearbyint(text.trimmed().toDouble());
}

bool ExceedsMaximumSize(double size) { return size > MaximumPuzzleSize || size < kLowest32; }

// Clamping before the cast keeps it defined: 5e9 becomes 2147483647.
int StoredSize(double size) { return static_cast<int>(std::clamp(size, kLowest32, kHighest32)); }

}  // namespace vantrel
