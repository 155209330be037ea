#include "platform/CodePageConverter.h"

#include <errno.h>
#include <iconv.h>

#include <QSysInfo>
#include <algorithm>
#include <bitset>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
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

// What to do with input the converter refuses: how many bytes of it to skip, and what to write
// in their place.
struct Refusal {
  qsizetype Length;
  QByteArray Output;
};
using RefusalHandler = std::function<Refusal(QByteArrayView rest)>;

// Runs the whole input through the converter; where it refuses input, refused tells what to do.
QByteArray Convert(iconv_t converter, QByteArrayView input, const RefusalHandler& refused) {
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
    const Refusal refusal = refused(QByteArrayView(in, end));
    in += std::min(refusal.Length, static_cast<qsizetype>(end - in));
    if (output.size() - written < refusal.Output.size()) {
      output.resize(std::max(output.size() * 2, written + refusal.Output.size()));
    }
    std::memcpy(output.data() + written, refusal.Output.data(), refusal.Output.size());
    written += refusal.Output.size();
  }
  run(nullptr, nullptr);
  output.resize(written);
  return output;
}

// The character a byte that the code page does not define is read as, so that it is written
// back as the same byte: as the Windows tables do, the C1 control characters stand for bytes
// 0x80 to 0x9F; private-use characters that no code page we convert maps (the Chinese and
// Japanese ones map lower private-use blocks) stand for the others.
constexpr unsigned char kLastC1Control = 0x9F;
constexpr char16_t kPrivateUseStandIns = 0xF800;

char16_t StandInFor(unsigned char byte) {
  return byte <= kLastC1Control ? char16_t(byte) : char16_t(kPrivateUseStandIns + byte);
}

// The byte a character stands in for, when it is one of the stand-ins.
std::optional<unsigned char> StoodInByte(char16_t c) {
  if (c >= 0x80 && c <= kLastC1Control) return static_cast<unsigned char>(c);
  if (c > kPrivateUseStandIns + kLastC1Control && c <= kPrivateUseStandIns + 0xFF) {
    return static_cast<unsigned char>(c - kPrivateUseStandIns);
  }
  return std::nullopt;
}

// Whether the converter refuses the byte when it stands alone, as it does a byte the code page
// does not define and the first byte of a pair.
bool RefusesAlone(iconv_t converter, unsigned char byte) {
  char input = static_cast<char>(byte);
  char* in = &input;
  size_t inLeft = 1;
  char output[16];
  char* out = output;
  size_t outLeft = sizeof output;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  const bool refused = iconv(converter, &in, &inLeft, &out, &outLeft) == kIconvFailed;
  // A letter held back for an accent that never comes.
  iconv(converter, nullptr, nullptr, &out, &outLeft);
  return refused;
}

// The bytes a stand-in may be written as: those the code page refuses alone. Any other byte is a
// character of the code page, which a stand-in must not turn into.
const std::bitset<256>& RefusedBytes(int codePage) {
  thread_local std::map<int, std::bitset<256>> refusedByCodePage;
  auto found = refusedByCodePage.find(codePage);
  if (found == refusedByCodePage.end()) {
    std::bitset<256> refused;
    const iconv_t converter = ConverterFor(codePage, Direction::FromCodePage);
    for (int byte = 0x80; byte <= 0xFF && converter != kNoConverter; ++byte) {
      refused[byte] = RefusesAlone(converter, static_cast<unsigned char>(byte));
    }
    found = refusedByCodePage.emplace(codePage, refused).first;
  }
  return found->second;
}

qsizetype RefusedUtf16Length(QByteArrayView rest) {
  if (rest.size() >= 4) {
    char16_t units[2];
    std::memcpy(units, rest.data(), sizeof units);
    if (QChar::isHighSurrogate(units[0]) && QChar::isLowSurrogate(units[1])) return 4;
  }
  return 2;
}

}  // namespace

QByteArray ConvertToCodePage(QStringView text, int codePage) {
  const iconv_t converter = ConverterFor(codePage, Direction::ToCodePage);
  if (converter == kNoConverter) return text.toLatin1();
  const QByteArrayView utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return Convert(converter, utf16, [codePage](QByteArrayView rest) {
    const qsizetype length = RefusedUtf16Length(rest);
    char16_t unit = 0;
    if (length == 2) std::memcpy(&unit, rest.data(), sizeof unit);
    const std::optional<unsigned char> byte = StoodInByte(unit);
    if (byte && RefusedBytes(codePage)[*byte]) return Refusal{length, QByteArray(1, char(*byte))};
    return Refusal{length, QByteArray("?")};
  });
}

QString ConvertFromCodePage(QByteArrayView bytes, int codePage) {
  const iconv_t converter = ConverterFor(codePage, Direction::FromCodePage);
  if (converter == kNoConverter) return QString::fromLatin1(bytes);
  const QByteArray utf16 = Convert(converter, bytes, [](QByteArrayView rest) {
    const char16_t standIn = StandInFor(static_cast<unsigned char>(rest.front()));
    return Refusal{1, QByteArray(reinterpret_cast<const char*>(&standIn), sizeof standIn)};
  });
  return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

}  // namespace vantrel
