#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include "controls/OleColor.h"
#include "controls/TabIcons.h"
#include "controls/TabLayout.h"

namespace vantrel {

class RegionButton;
class TabPixelPainter;

// An owner-drawn tab strip: one row of tabs built from a "|"-separated caption text, the tab
// under the pointer highlighted, optional icons cut from one picture strip. Choosing a tab, or
// dragging something over it, makes it current and raises Click; the host shows the page. Each tab
// can also be reached with Tab and chosen with Enter or Space.
class VantrelTab : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Tabs READ Tabs WRITE SetTabs)
  Q_PROPERTY(bool ThickBorder READ ThickBorder WRITE SetThickBorder)
  Q_PROPERTY(bool AlignTop READ AlignTop WRITE SetAlignTop)
  Q_PROPERTY(OleColor ForeColor READ ForeColor WRITE SetForeColor)
  Q_PROPERTY(OleColor TabForeColor READ TabForeColor WRITE SetTabForeColor)
  Q_PROPERTY(OleColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(OleColor TabColor READ TabColor WRITE SetTabColor)
  Q_PROPERTY(OleColor HotColor READ HotColor WRITE SetHotColor)
  Q_PROPERTY(OleColor DividerColor READ DividerColor WRITE SetDividerColor)
  Q_PROPERTY(OleColor MaskColor READ MaskColor WRITE SetMaskColor)
  Q_PROPERTY(int TabSpacing READ TabSpacing WRITE SetTabSpacing)
  Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)
  Q_PROPERTY(bool InlineIcons READ InlineIcons WRITE SetInlineIcons)
  Q_PROPERTY(int CurrentTab READ CurrentTab WRITE SetCurrentTab)

 public:
  // A new strip holds "Tab 1|Tab 2|Tab 3" with the first tab current. The caption font is the
  // widget's font; changing it lays the tabs out again.
  explicit VantrelTab(QWidget* parent = nullptr);

  // Tab captions separated by "|"; empty for no tabs.
  QString Tabs() const { return tabs_; }
  void SetTabs(const QString& tabs);
  // A two-pixel base line instead of one.
  bool ThickBorder() const { return thickBorder_; }
  void SetThickBorder(bool thick);
  // True: the strip sits above its pages (base line at the bottom); false: below them.
  bool AlignTop() const { return alignTop_; }
  void SetAlignTop(bool alignTop);
  // Caption colour of the tabs that are not current.
  OleColor ForeColor() const { return foreColor_; }
  void SetForeColor(OleColor color);
  // Caption colour of the current tab.
  OleColor TabForeColor() const { return tabForeColor_; }
  void SetTabForeColor(OleColor color);
  // Strip background; the system 3D light is drawn lighter, half way to white.
  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor color);
  // Face of the current tab.
  OleColor TabColor() const { return tabColor_; }
  void SetTabColor(OleColor color);
  // Caption colour of the tab under the pointer.
  OleColor HotColor() const { return hotColor_; }
  void SetHotColor(OleColor color);
  // Divider lines between tabs.
  OleColor DividerColor() const { return dividerColor_; }
  void SetDividerColor(OleColor color);
  // The colour that stands for "transparent" in the icon strip.
  OleColor MaskColor() const { return maskColor_; }
  void SetMaskColor(OleColor color);
  // Padding around each caption; values below 5 are stored as 5.
  int TabSpacing() const { return tabSpacing_; }
  void SetTabSpacing(int spacing);
  // Icon strip: square icons as high as the strip, side by side, tab i's icon at x = height ×
  // (i − 1). A null image means no icons.
  QImage Picture() const { return picture_; }
  void SetPicture(const QImage& picture);
  // True: each icon left of its caption; false: above it.
  bool InlineIcons() const { return inlineIcons_; }
  void SetInlineIcons(bool inlineIcons);
  // The chosen tab, counted from 1; setting it clamps to the tabs there are and raises nothing.
  int CurrentTab() const { return currentTab_; }
  void SetCurrentTab(int tab);

  // The laid-out tabs, rebuilt on resize and by the setters that change the captions' widths.
  int TabCount() const { return layout_.Count(); }
  const TabLayout& Layout() const { return layout_; }
  // The tab under the pointer, or 0.
  int HotTab() const { return hotTab_; }
  // The tab a point falls on, or 0.
  int HitTest(QPoint point) const;
  // The keyboard's stand-in for a tab, counted from 1.
  RegionButton* KeyboardTab(int tab) const { return keyboardTabs_[tab - 1]; }

  QSize sizeHint() const override;

 signals:
  // A tab has just become current by the user's choice; raised again for the current tab.
  void Click(int tab);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;

 private:
  // The colours of one paint, resolved once.
  struct StripColors {
    QColor Back;
    QColor TabFace;
    QColor Divider;
    QColor ButtonFace;
    QColor ButtonShadow;
    QColor Highlight3D;
    QColor Light3D;
    QColor DarkShadow3D;
  };
  // Where the current tab stands out of the strip; not shown when it lies beyond the tabs.
  struct CurrentTabSpan {
    bool Shown;
    int Left;
    int Right;
  };

  void Relayout();
  void PlaceKeyboardTabs();
  // Makes the tab current and raises Click, also when it was current already.
  void ChooseTab(int tab);
  StripColors ResolveStripColors() const;
  CurrentTabSpan CurrentSpan() const;
  // The base line and the raised current tab, for a strip above or below its pages.
  void PaintFrameAbovePages(TabPixelPainter& pixels, const StripColors& c,
                            const CurrentTabSpan& current) const;
  void PaintFrameBelowPages(TabPixelPainter& pixels, const StripColors& c,
                            const CurrentTabSpan& current) const;
  // gap is the space above, between and below an icon over its caption.
  void PaintIcons(QPainter& painter, const StripColors& c, int gap);
  void PaintDividers(TabPixelPainter& pixels, const QColor& divider) const;
  void PaintCaptions(QPainter& painter, const StripColors& c, int gap) const;
  QRect CaptionBox(int tab, int gap) const;
  void ReleaseHotTab();
  int IconSize() const;
  QColor Resolve(OleColor color) const;
  QColor DrawBackColor() const;

  QString tabs_;
  bool thickBorder_ = false;
  bool alignTop_ = false;
  OleColor foreColor_;
  OleColor tabForeColor_;
  OleColor backColor_;
  OleColor tabColor_;
  OleColor hotColor_;
  OleColor dividerColor_;
  OleColor maskColor_;
  int tabSpacing_ = 10;
  QImage picture_;
  bool inlineIcons_ = false;
  int currentTab_ = 1;
  int hotTab_ = 0;
  TabLayout layout_;
  // The icons behind the other tabs and on the current tab's face.
  TabIcons backIcons_;
  TabIcons tabIcons_;
  QList<RegionButton*> keyboardTabs_;
};

}  // namespace vantrel
