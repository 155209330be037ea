#include <gtest/gtest.h>

#include <QSet>
#include <limits>

#include "publish/formats/AnswerHash.h"

namespace vantrel {
namespace {

// The page keeps hashes in script numbers and the program in 32-bit integers: every answer,
// however long and whatever its code units, must land in the range both hold exactly.
TEST(AnswerHashTest, StaysWithinNonNegative32BitsForExtremeAnswers) {
  const QStringList answers = {QStringLiteral("AB"),
                               QString(120, QChar(0xFFFF)),
                               QString(120, QChar(0x0001)),
                               QString(119, QChar(0xFFFF)) + QChar(0x0001),
                               QStringLiteral("\U0001F600\U0001F600"),
                               QString(120, u'Z')};
  for (const QString& answer : answers) {
    const qint32 hash = HashAnswer(answer);
    EXPECT_GE(hash, 0) << answer.size();
    EXPECT_LT(hash, std::numeric_limits<qint32>::max()) << answer.size();
  }
}

// A solver's near miss must not pass the check.
TEST(AnswerHashTest, NearMissesHashDifferently) {
  const QStringList answers = {
      QStringLiteral("MELON"),     QStringLiteral("LEMON"),  QStringLiteral("MELONS"),
      QStringLiteral("MELO"),      QStringLiteral("MALON"),  QStringLiteral("MELOM"),
      QStringLiteral("NOLEM"),     QStringLiteral("LA PAZ"), QStringLiteral("LAPAZ "),
      QStringLiteral("CAF\u00c9"), QStringLiteral("CAFE"),   QStringLiteral("PH.D"),
      QStringLiteral("PH D"),      QStringLiteral("PHD."),   QString(120, u'Z'),
      QString(119, u'Z') + u'Y'};
  QSet<qint32> hashes;
  for (const QString& answer : answers) hashes.insert(HashAnswer(answer));
  EXPECT_EQ(hashes.size(), answers.size());
}

}  // namespace
}  // namespace vantrel
