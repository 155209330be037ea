/*
 * Computes every tab's position once for a caption set and strip width, so painting and
 * hit-testing only read the stored numbers.
 */
#include "controls/TabLayout.h"

namespace vantrel {

TabLayout TabLayout::Build(const QString& tabs, int stripWidth, int spacing, int inlineIconSize,
                           const TextWidth& textWidth) {
  TabLayout layout;
  layout.spacing_ = spacing;
  if (tabs.isEmpty()) return layout;

  const QStringList captions = tabs.split(QLatin1Char('|'));
  const int count = int(captions.size());
  // Each tab occupies its natural width plus spacing on both sides.
  int needed = count * spacing * 2;
  for (const QString& caption : captions) {
    Tab tab;
    tab.caption = caption;
    tab.naturalWidth = textWidth(caption);
    if (inlineIconSize > 0) {
      // An inline icon adds its size and one pixel, plus half the spacing as a gap before a
      // non-empty caption.
      tab.naturalWidth += 1 + inlineIconSize + (caption.isEmpty() ? 0 : spacing / 2);
    }
    needed += tab.naturalWidth;
    layout.tabs_.append(tab);
  }

  // Two pixels stay free at each end; e.g. three tabs needing 110 pixels on a 104-pixel strip have
  // 100 available, so cut = (10 + 2) / 3 = 4 and together they give up 12.
  const int available = stripWidth - 4;
  // The excess per tab, rounded up, so the row never runs past the strip.
  const int cut = needed > available ? (needed - available + count - 1) / count : 0;
  int left = 2;
  for (Tab& tab : layout.tabs_) {
    tab.width = tab.naturalWidth + spacing - cut;
    tab.left = left;
    left += tab.width + spacing;
  }
  return layout;
}

int TabLayout::TabAt(int x) const {
  for (int tab = 1; tab <= Count(); ++tab) {
    // Scans from tab 1 upward, so the first span containing x is returned.
    if (TabLeft(tab) + 3 <= x && x < TabRight(tab)) return tab;
  }
  return 0;
}

}  // namespace vantrel
