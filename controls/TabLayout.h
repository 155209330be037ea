#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace vantrel {

// Where the tabs of a tab strip go. Tabs are counted from 1; tab i spans from TabLeft(i) up to
// (not including) TabRight(i) = TabLeft(i) + TabWidth(i) + spacing.
class TabLayout {
 public:
  // Measures a caption in pixels.
  using TextWidth = std::function<int(const QString&)>;

  TabLayout() = default;

  // Lays out the "|"-separated captions on a strip of the given width. inlineIconSize is the icon
  // size when icons sit left of their captions, else 0. When the captions do not fit, every tab
  // gives up the same number of pixels.
  static TabLayout Build(const QString& tabs, int stripWidth, int spacing, int inlineIconSize,
                         const TextWidth& textWidth);

  int Count() const { return int(tabs_.size()); }
  const QString& Caption(int tab) const { return tabs_[tab - 1].caption; }
  // The caption's width plus any inline icon.
  int NaturalWidth(int tab) const { return tabs_[tab - 1].naturalWidth; }
  int TabWidth(int tab) const { return tabs_[tab - 1].width; }
  int TabLeft(int tab) const { return tabs_[tab - 1].left; }
  int TabRight(int tab) const { return TabLeft(tab) + TabWidth(tab) + spacing_; }

  // The tab at x, or 0; the three pixels at each tab's left end belong to no tab.
  int TabAt(int x) const;

 private:
  struct Tab {
    QString caption;
    int naturalWidth = 0;
    int width = 0;
    int left = 0;
  };

  QVector<Tab> tabs_;
  int spacing_ = 0;
};

}  // namespace vantrel
