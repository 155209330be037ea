#include "shell/language/RegionList.h"

#include <QComboBox>

namespace vantrel {

namespace {

struct Region {
  const char* Name;
  int Charset;
};

// The East Asian character sets are left out: a user gets them only from the locale.
constexpr Region kRegions[] = {
    {"(Automatically detect my region)", -1},
    {"U.S. / Western Europe", 0},
    {"Greek", 161},
    {"Turkish", 162},
    {"Vietnamese", 163},
    {"Hebrew", 177},
    {"Arabic", 178},
    {"Baltic", 186},
    {"Cyrillic", 204},
    {"Thai", 222},
    {"Central European", 238},
};

}  // namespace

void FillRegionList(QComboBox& list) {
  list.clear();
  for (const Region& region : kRegions)
    list.addItem(QString::fromLatin1(region.Name), region.Charset);
}

void SelectRegion(QComboBox& list, int charset) { list.setCurrentIndex(list.findData(charset)); }

std::optional<int> SelectedRegion(const QComboBox& list) {
  if (list.currentIndex() < 0) return std::nullopt;
  return list.currentData().toInt();
}

}  // namespace vantrel
