/*
 * Opens an ipuz or Across Lite puzzle: the file's bytes are read, the extension picks the parser,
 * and the parsed grid and clues go to PuzzleFromInterchange, which fills the puzzle only when it
 * succeeds; each stage that fails becomes the returned result.
 */
#include "files/InterchangeFileReader.h"

#include "files/FileText.h"
#include "files/IpuzFileReader.h"
#include "files/PuzFileReader.h"

namespace vantrel {
namespace {

bool IsIpuzFile(const QString& path) {
  return path.endsWith(QLatin1StringView(".ipuz"), Qt::CaseInsensitive);
}

}  // namespace

bool IsInterchangeFile(const QString& path) {
  return IsIpuzFile(path) || path.endsWith(QLatin1StringView(".puz"), Qt::CaseInsensitive);
}

CrosswordRead ReadInterchangeFile(const QString& path, Crossword& puzzle) {
  const FileBytes file = ReadBinaryFileBytes(path);
  if (file.Result == FileBytes::Outcome::TooLarge)
    return {CommandResult::Failed(FileTooLargeText())};
  // An unreadable file and a failed parse both end in the same refusal below; any path not ending
  // in .ipuz goes to the Across Lite parser.
  const std::optional<InterchangeContent> content = file.Result != FileBytes::Outcome::Read
                                                        ? std::nullopt
                                                    : IsIpuzFile(path) ? ParseIpuzFile(file.Bytes)
                                                                       : ParsePuzFile(file.Bytes);
  if (!content) {
    return {CommandResult::Refused(
        QStringLiteral("VantrelCrossword cannot read this file as an ipuz or "
                       "Across Lite crossword puzzle.  It may be damaged, or "
                       "hold another kind of puzzle."))};
  }
  if (const std::optional<QString> refusal = PuzzleFromInterchange(*content, puzzle)) {
    return {CommandResult::Refused(*refusal)};
  }
  return {};
}

}  // namespace vantrel
