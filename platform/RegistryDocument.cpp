/*
 * Reads REGEDIT4 text into keys and values and writes it back, with a hash of case-folded names
 * beside each vector for lookups that ignore case. Parse splits the text into lines, turns each
 * usable section into a key through EnsureKeyIndex, and gives the value lines that follow to that
 * key. Serialize writes the keys in vector order and escapes each value through ValueLine.
 * Removing a value or a key erases it from its vector and then rebuilds the whole index, because
 * every later position shifts.
 */
#include "platform/RegistryDocument.h"

#include <QStringView>
#include <algorithm>
#include <functional>
#include <optional>

namespace vantrel {

namespace {

// Names and paths that compare equal without regard to case have the same folded form.
QString Folded(const QString& name) { return name.toCaseFolded(); }

// The position of each item by the folded form of its name.
template <typename Item, typename NameOf>
QHash<QString, qsizetype> FoldedIndex(const std::vector<Item>& items, NameOf nameOf) {
  QHash<QString, qsizetype> index;
  for (qsizetype i = 0; i < static_cast<qsizetype>(items.size()); ++i) {
    // When two names fold alike, the later position replaces the earlier one.
    index.insert(Folded(std::invoke(nameOf, items[i])), i);
  }
  return index;
}

bool IsBelow(QStringView path, QStringView ancestor) {
  // The size check comes first so that indexing at ancestor.size() stays in range; A\B is below A,
  // but AB is not.
  return path.size() > ancestor.size() && path[ancestor.size()] == u'\\' &&
         path.startsWith(ancestor, Qt::CaseInsensitive);
}

QString Escaped(const QString& text) {
  QString escaped;
  escaped.reserve(text.size() + 2);
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\\':
        escaped += u"\\\\";
        break;
      case u'"':
        escaped += u"\\\"";
        break;
      // A line break inside a value would end its line and let the rest read as other values.
      case u'\n':
        escaped += u"\\n";
        break;
      case u'\r':
        escaped += u"\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

QString Quoted(const QString& text) { return u'"' + Escaped(text) + u'"'; }

QString ValueLine(const RegistryValue& value) {
  const QString name = value.Name.isEmpty() ? QStringLiteral("@") : Quoted(value.Name);
  if (const auto* text = std::get_if<QString>(&value.Data)) return name + u'=' + Quoted(*text);
  // The number is reinterpreted as unsigned so that a negative value prints as eight hex digits:
  // -1 gives dword:ffffffff.
  const auto number = static_cast<quint32>(std::get<qint32>(value.Data));
  return name + QStringLiteral("=dword:") + QStringLiteral("%1").arg(number, 8, 16, QChar(u'0'));
}

int HexDigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

// Reads lines as written by ValueLine, and by hand: a backslash before any other character keeps
// both characters.
class LineReader {
 public:
  explicit LineReader(QStringView line) : line_(line) {}

  bool AtEnd() const { return pos_ == line_.size(); }

  bool Skip(QStringView expected, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
    // The position moves only on a match, so a failed Skip leaves it in place for the next try.
    if (!line_.sliced(pos_).startsWith(expected, cs)) return false;
    pos_ += expected.size();
    return true;
  }

  // Returns nothing when there is no opening quote here or no closing quote after it.
  std::optional<QString> ReadQuoted() {
    if (!Skip(u"\"")) return std::nullopt;
    QString text;
    while (pos_ < line_.size()) {
      // Runs without escapes, the usual case, are taken whole.
      qsizetype end = pos_;
      while (end < line_.size() && line_[end] != u'"' && line_[end] != u'\\') ++end;
      text += line_.sliced(pos_, end - pos_);
      pos_ = end;
      if (pos_ == line_.size()) break;
      const QChar c = line_[pos_++];
      if (c == u'"') return text;
      // A backslash as the last character is kept as it stands, and the loop then ends without a
      // closing quote.
      if (pos_ == line_.size()) {
        text += c;
        continue;
      }
      const QChar next = line_[pos_++];
      switch (next.unicode()) {
        case u'\\':
        case u'"':
          text += next;
          break;
        case u'n':
          text += u'\n';
          break;
        case u'r':
          text += u'\r';
          break;
        default:
          // Any other escape keeps both characters, so C:\Temp written by hand survives.
          text += c;
          text += next;
      }
    }
    return std::nullopt;
  }

  // regedit writes eight digits; fewer are accepted from hand edits.
  std::optional<qint32> ReadHexNumber() {
    const QStringView digits = line_.sliced(pos_);
    // More than eight digits would overflow 32 bits, so such a line is refused rather than
    // wrapped.
    if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
    quint32 number = 0;
    // Every character up to the line's end must be a hex digit, so nothing may follow the number.
    for (const QChar c : digits) {
      const int digit = HexDigitValue(c);
      if (digit < 0) return std::nullopt;
      number = number * 16 + static_cast<quint32>(digit);
    }
    pos_ = line_.size();
    // Cast back to signed, so ffffffff reads as -1, the reverse of ValueLine.
    return static_cast<qint32>(number);
  }

 private:
  QStringView line_;
  qsizetype pos_ = 0;
};

std::optional<RegistryValue> ParseValueLine(QStringView line) {
  LineReader reader(line);
  RegistryValue value;
  // @ is the unnamed value; a quoted empty name is refused so that it cannot collide with @.
  if (!reader.Skip(u"@")) {
    auto name = reader.ReadQuoted();
    if (!name || name->isEmpty()) return std::nullopt;
    value.Name = *name;
  }
  if (!reader.Skip(u"=")) return std::nullopt;
  if (reader.Skip(u"dword:", Qt::CaseInsensitive)) {
    const auto number = reader.ReadHexNumber();
    if (!number) return std::nullopt;
    value.Data = *number;
  } else {
    auto text = reader.ReadQuoted();
    // Any text after the closing quote makes the whole line unreadable.
    if (!text || !reader.AtEnd()) return std::nullopt;
    value.Data = *text;
  }
  return value;
}

// The key path of a section line, or empty for a line that is not a usable section: removal
// sections ("[-...]") are not ours to apply.
QString SectionPath(QStringView line) {
  // Assumes the line starts with [ and ends with ], which Parse checks before it calls this.
  const QStringView inside = line.sliced(1, line.size() - 2).trimmed();
  if (inside.isEmpty() || inside.startsWith(u'-')) return {};
  const qsizetype separator = inside.indexOf(u'\\');
  const QStringView root = separator < 0 ? inside : inside.first(separator);
  const QStringView below = separator < 0 ? QStringView() : inside.sliced(separator + 1);
  if (root.trimmed().isEmpty()) return {};
  // The root is upper-cased, the form RegistryFilePath takes, and KeyPathBelow drops empty parts:
  // [hkey_current_user\Software\] gives HKEY_CURRENT_USER\Software.
  return KeyPathBelow(root.toString().toUpper(), below.toString());
}

}  // namespace

const RegistryValue* RegistryKey::FindValue(const QString& name) const {
  const auto found = valueIndex_.constFind(Folded(name));
  // The index holds positions, so the returned pointer lasts only until values_ next changes.
  return found == valueIndex_.constEnd() ? nullptr : &values_[*found];
}

void RegistryKey::SetValue(const QString& name, const RegistryData& data) {
  const QString folded = Folded(name);
  const auto found = valueIndex_.constFind(folded);
  // A new name keeps the case it is given; setting it again in another case changes only Data.
  if (found == valueIndex_.constEnd()) {
    valueIndex_.insert(folded, static_cast<qsizetype>(values_.size()));
    values_.push_back({name, data});
  } else {
    values_[*found].Data = data;
  }
}

void RegistryKey::RemoveValue(const QString& name) {
  const auto found = valueIndex_.constFind(Folded(name));
  if (found == valueIndex_.constEnd()) return;
  values_.erase(values_.begin() + *found);
  // Erasing shifts every later position, so the index is rebuilt from scratch, in time linear in
  // the key's values.
  valueIndex_ = FoldedIndex(values_, &RegistryValue::Name);
}

RegistryDocument RegistryDocument::Parse(const QByteArray& text) {
  RegistryDocument document;
  // There is no current key until a usable section appears, so value lines before the first
  // section or under a removal section are dropped.
  std::optional<qsizetype> current;
  const QString decoded = QString::fromUtf8(text);
  // Splitting on the line feed and then trimming also removes the carriage return of CRLF files.
  for (QStringView line : QStringView(decoded).split(u'\n')) {
    line = line.trimmed();
    if (line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']')) {
      const QString path = SectionPath(line);
      current = path.isEmpty() ? std::nullopt : std::optional(document.EnsureKeyIndex(path));
    } else if (current) {
      // A value set again in the same key keeps its first position and takes the newer data.
      if (const auto value = ParseValueLine(line)) {
        document.keys_[*current].SetValue(value->Name, value->Data);
      }
    }
  }
  return document;
}

QByteArray RegistryDocument::Serialize() const {
  // CRLF line ends and a blank line after each key; the keys come out in the order they were first
  // met.
  QString text = QStringLiteral("REGEDIT4\r\n\r\n");
  for (const RegistryKey& key : keys_) {
    text += u'[' + key.Path() + QStringLiteral("]\r\n");
    for (const RegistryValue& value : key.Values())
      text += ValueLine(value) + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
  }
  return text.toUtf8();
}

std::optional<qsizetype> RegistryDocument::KeyIndex(const QString& path) const {
  const auto found = keyIndex_.constFind(Folded(path));
  if (found == keyIndex_.constEnd()) return std::nullopt;
  return *found;
}

qsizetype RegistryDocument::EnsureKeyIndex(const QString& path) {
  // Lookups go by folded path, so a path that differs only in case reuses the first key and its
  // spelling.
  if (const auto index = KeyIndex(path)) return *index;
  const auto index = static_cast<qsizetype>(keys_.size());
  keyIndex_.insert(Folded(path), index);
  // Adding to keys_ may reallocate it, which invalidates pointers returned earlier by FindKey or
  // EnsureKey.
  keys_.emplace_back(path);
  return index;
}

const RegistryKey* RegistryDocument::FindKey(const QString& path) const {
  const auto index = KeyIndex(path);
  return index ? &keys_[*index] : nullptr;
}

RegistryKey* RegistryDocument::FindKey(const QString& path) {
  const auto index = KeyIndex(path);
  return index ? &keys_[*index] : nullptr;
}

RegistryKey& RegistryDocument::EnsureKey(const QString& path) {
  return keys_[EnsureKeyIndex(path)];
}

void RegistryDocument::RemoveKey(const QString& path) {
  const QString folded = Folded(path);
  std::erase_if(keys_, [&](const RegistryKey& key) {
    // IsBelow compares without regard to case, so removing hkcu\A also removes HKCU\a\B.
    return Folded(key.Path()) == folded || IsBelow(key.Path(), path);
  });
  keyIndex_ = FoldedIndex(keys_, &RegistryKey::Path);
}

QStringList RegistryDocument::Subkeys(const QString& path) const {
  QStringList names;
  for (const RegistryKey& key : keys_) {
    if (!IsBelow(key.Path(), path)) continue;
    // Takes the first part after path: for path A and key A\B\C the name is B, so a subkey with no
    // section of its own still appears.
    const QString name = key.Path().sliced(path.size() + 1).section(u'\\', 0, 0);
    // A name that differs only in case is listed once, in the case first met.
    if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
  }
  return names;
}

QString KeyPathBelow(const QString& parent, const QString& relativePath) {
  QString path = parent;
  for (const QString& part : relativePath.split(u'\\', Qt::SkipEmptyParts)) {
    path += u'\\' + part;
  }
  return path;
}

}  // namespace vantrel
