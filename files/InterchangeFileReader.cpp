#include "files/InterchangeFileReader.h"

#include "files/FileText.h"
#include "files/IpuzFileReader.h"
#include "files/PuzFileReader.h"
#include "platform/Prompter.h"

namespace vantrel {
namespace {

bool IsIpuzFile(const QString& path) {
  return path.endsWith(QLatin1StringView(".ipuz"), Qt::CaseInsensitive);
}

CrosswordReadResult Refuse(Prompter& prompter, const QString& message) {
  prompter.Tell(message, PromptIcon::Warning);
  return CrosswordReadResult::Failed;
}

}  // namespace

bool IsInterchangeFile(const QString& path) {
  return IsIpuzFile(path) || path.endsWith(QLatin1StringView(".puz"), Qt::CaseInsensitive);
}

CrosswordReadResult ReadInterchangeFile(const QString& path, Crossword& puzzle,
                                        Prompter& prompter) {
  const FileBytes file = ReadBinaryFileBytes(path);
  if (file.Result == FileBytes::Outcome::TooLarge) return Refuse(prompter, FileTooLargeText());
  const std::optional<InterchangeContent> content = file.Result != FileBytes::Outcome::Read
                                                        ? std::nullopt
                                                    : IsIpuzFile(path) ? ParseIpuzFile(file.Bytes)
                                                                       : ParsePuzFile(file.Bytes);
  if (!content) {
    return Refuse(prompter, QStringLiteral("VantrelCrossword cannot read this file as an ipuz or "
                                           "Across Lite crossword puzzle.  It may be damaged, or "
                                           "hold another kind of puzzle."));
  }
  if (const std::optional<QString> refusal = PuzzleFromInterchange(*content, puzzle)) {
    return Refuse(prompter, *refusal);
  }
  return CrosswordReadResult::Loaded;
}

}  // namespace vantrel
