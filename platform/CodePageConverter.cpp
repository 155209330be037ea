#include "platform/CodePageConverter.h"

#include <errno.h>
#include <iconv.h>

#include <QSysInfo>
#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace vantrel {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
const size_t kIconvFailed = static_cast<size_t>(-1);

// QString holds UTF-16 in the machine's byte order; the plain "UTF-16" name would add a BOM.
constexpr const char* kUtf16 =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";

enum class Direction { ToCodePage, FromCodePage };

// Opening a descriptor costs far more than converting a word, and callers convert single
// characters in loops. A descriptor carries conversion state, so each thread keeps its own.
class ConverterCache {
 public:
  ConverterCache() = default;
  ConverterCache(const ConverterCache&) = delete;
  ConverterCache& operator=(const ConverterCache&) = delete;
  ~ConverterCache() {
    for (const auto& entry : converters_) {
      if (entry.second != kNoConverter) iconv_close(entry.second);
    }
  }

  iconv_t Get(int codePage, Direction direction) {
    const auto key = std::make_pair(codePage, direction);
    auto found = converters_.find(key);
    if (found == converters_.end()) {
      const QByteArray name = "CP" + QByteArray::number(codePage);
      const iconv_t converter = direction == Direction::ToCodePage
                                    ? iconv_open(name.constData(), kUtf16)
                                    : iconv_open(kUtf16, name.constData());
      found = converters_.emplace(key, converter).first;
    }
    return found->second;
  }

 private:
  std::map<std::pair<int, Direction>, iconv_t> converters_;
};

iconv_t ConverterFor(int codePage, Direction direction) {
  thread_local ConverterCache cache;
  return cache.Get(codePage, direction);
}

// glibc redoes the work of the whole call to find where a refused character starts, so long
// texts with many characters the code page lacks are fed in slices.
constexpr size_t kSliceBytes = 1024;

// Runs the whole input through the converter. Where the converter refuses input, refusedLength
// tells how many bytes the refused character takes; they are skipped and replacement is written.
QByteArray Convert(iconv_t converter, QByteArrayView input, QByteArrayView replacement,
                   qsizetype (*refusedLength)(QByteArrayView rest)) {
  QByteArray output(input.size() * 2 + 16, Qt::Uninitialized);
  qsizetype written = 0;
  // The error that stopped the converter, 0 when it used up its input.
  auto run = [&](char** in, size_t* inLeft) {
    for (;;) {
      char* out = output.data() + written;
      size_t outLeft = static_cast<size_t>(output.size() - written);
      const size_t result = iconv(converter, in, inLeft, &out, &outLeft);
      const int error = errno;
      written = out - output.data();
      if (result != kIconvFailed) return 0;
      if (error != E2BIG) return error;
      output.resize(output.size() * 2);
    }
  };

  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(input.data());
  const char* const end = input.data() + input.size();
  while (in != end) {
    const size_t remaining = static_cast<size_t>(end - in);
    const bool lastSlice = remaining <= kSliceBytes;
    size_t sliceLeft = std::min(remaining, kSliceBytes);
    const int error = run(&in, &sliceLeft);
    // A character cut by the end of a slice is finished with the next one.
    if (error == 0 || (error == EINVAL && !lastSlice)) continue;
    // Some code pages (1258) hold a letter back to combine it with a following accent; it comes
    // out before the replacement so the text keeps its order.
    run(nullptr, nullptr);
    in += std::min(refusedLength(QByteArrayView(in, end)), static_cast<qsizetype>(end - in));
    if (output.size() - written < replacement.size()) {
      output.resize(std::max(output.size() * 2, written + replacement.size()));
    }
    std::memcpy(output.data() + written, replacement.data(), replacement.size());
    written += replacement.size();
  }
  run(nullptr, nullptr);
  output.resize(written);
  return output;
}

qsizetype RefusedUtf16Length(QByteArrayView rest) {
  if (rest.size() >= 4) {
    char16_t units[2];
    std::memcpy(units, rest.data(), sizeof units);
    if (QChar::isHighSurrogate(units[0]) && QChar::isLowSurrogate(units[1])) return 4;
  }
  return 2;
}

qsizetype RefusedByteLength(QByteArrayView) { return 1; }

}  // namespace

QByteArray ConvertToCodePage(QStringView text, int codePage) {
  const iconv_t converter = ConverterFor(codePage, Direction::ToCodePage);
  if (converter == kNoConverter) return text.toLatin1();
  const QByteArrayView utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return Convert(converter, utf16, "?", RefusedUtf16Length);
}

QString ConvertFromCodePage(QByteArrayView bytes, int codePage) {
  const iconv_t converter = ConverterFor(codePage, Direction::FromCodePage);
  if (converter == kNoConverter) return QString::fromLatin1(bytes);
  const char16_t replacement = QChar::ReplacementCharacter;
  const QByteArray utf16 =
      Convert(converter, bytes,
              QByteArrayView(reinterpret_cast<const char*>(&replacement), sizeof replacement),
              RefusedByteLength);
  return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

}  // namespace vantrel
