#include "publish/formats/AnswerHash.h"

namespace vantrel {
namespace {

// The page computes in double-precision numbers: with these constants every intermediate value
// of an answer of up to 120 UTF-16 code units stays below 2^40, far inside the 2^53 a script
// number holds exactly, and every result fits a signed 32-bit integer.
constexpr qint64 kHashStart = 5381;
constexpr qint64 kHashFactor = 7919;
constexpr qint64 kHashFactorModulus = 65521;
constexpr qint64 kHashAddend = 40503;
constexpr qint64 kHashOffset = 32;
constexpr qint64 kHashModulus = 2147483647;

}  // namespace

qint32 HashAnswer(const QString& word) {
  if (word.isEmpty()) return static_cast<qint32>(kHashStart);
  const qint64 factor = (word.at(0).unicode() * kHashFactor) % kHashFactorModulus;
  qint64 hash = kHashStart;
  for (qsizetype i = 1; i <= word.size(); ++i) {
    const qint64 code = word.at(i - 1).unicode();
    hash = (hash * i + kHashAddend + factor * (code - kHashOffset)) % kHashModulus;
    if (hash < 0) hash += kHashModulus;  // control characters lie below the offset
  }
  return static_cast<qint32>(hash);
}

}  // namespace vantrel
