/*
 * Finds template bytes and substitutes tokens in them. LoadTemplate looks in the user's template
 * folder first and falls back to the built-in resources. It reads the chosen file whole.
 * FillTemplate replaces tokens one after another over pieces tagged by origin, so text inserted
 * for one token is never searched for the next.
 */
#include "publish/formats/Template.h"

#include <QDir>
#include <QFile>

namespace vantrel {
namespace {

// The ":/" prefix addresses Qt's compiled-in resources.
const QString kBuiltInFolder = QStringLiteral(":/templates");

std::optional<QByteArray> ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  // A read error after a successful open also counts as unreadable.
  if (file.error() != QFile::NoError) return std::nullopt;
  return bytes;
}

// Name filters of QDir compare without regard to case, like the file search of the platform
// the templates were first made for.
QString FindReplacement(const QString& name, const QString& templateFolder) {
  // An empty folder means no user folder; QDir with an empty path would search the working
  // directory.
  if (templateFolder.isEmpty()) return {};
  const QDir folder(templateFolder);
  const QStringList matches =
      folder.entryList({name + QStringLiteral(".*"), name}, QDir::Files, QDir::Name);
  return matches.isEmpty() ? QString() : folder.filePath(matches.first());
}

QString FindBuiltIn(const QString& name) {
  const QStringList entries = QDir(kBuiltInFolder).entryList(QDir::Files);
  for (const QString& entry : entries) {
    // Resource names are compared here by hand, without regard to case.
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return kBuiltInFolder + u'/' + entry;
  }
  return {};
}

// The parts of text between the occurrences of token (QByteArray::split takes single bytes only).
QList<QByteArray> SplitAt(const QByteArray& text, const QByteArray& token) {
  QList<QByteArray> parts;
  qsizetype start = 0;
  // For text "aXXbXX" and token "XX" the parts are "a", "b" and "".
  for (qsizetype found; (found = text.indexOf(token, start)) >= 0; start = found + token.size()) {
    parts.append(text.sliced(start, found - start));
  }
  parts.append(text.sliced(start));
  return parts;
}

}  // namespace

std::optional<QByteArray> LoadTemplate(const QString& name, const QString& templateFolder) {
  const QString replacement = FindReplacement(name, templateFolder);
  // A replacement that exists but cannot be read gives nothing; it does not fall back to the
  // built-in one.
  if (!replacement.isEmpty()) return ReadWholeFile(replacement);
  const QString builtIn = FindBuiltIn(name);
  if (builtIn.isEmpty()) return std::nullopt;
  return ReadWholeFile(builtIn);
}

QByteArray FillTemplate(const QByteArray& templateBytes, const std::vector<TemplateValue>& values) {
  struct Piece {
    QByteArray Text;
    bool FromTemplate;
  };
  // Only pieces marked FromTemplate are searched; inserted values pass through untouched.
  std::vector<Piece> pieces{{templateBytes, true}};
  for (const TemplateValue& value : values) {
    std::vector<Piece> next;
    for (const Piece& piece : pieces) {
      if (!piece.FromTemplate) {
        next.push_back(piece);
        continue;
      }
      const QList<QByteArray> parts = SplitAt(piece.Text, value.Token);
      for (qsizetype i = 0; i < parts.size(); ++i) {
        // A piece split into k+1 parts gets k copies of the value, one between each pair of parts.
        if (i > 0) next.push_back({value.Value, false});
        next.push_back({parts[i], true});
      }
    }
    pieces = std::move(next);
  }
  QByteArray filled;
  for (const Piece& piece : pieces) filled += piece.Text;
  return filled;
}

}  // namespace vantrel
