/*
 * Finds the texts in a window that are hard to read, for tests that run under the dark palette
 * defined here. For each shown, enabled widget of the window, it grabs the window once with the
 * text and once with the text removed. The pixels that differ are taken as the text, and the
 * second picture gives their background. Tab strips are judged instead from a single picture by
 * the colours inside each tab. Help pages are judged by making all their text transparent and then
 * undoing the change. Each finding is a FaintText that names the widget and gives its contrast.
 */
#include "TextContrast.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "controls/Contrast.h"
#include "controls/RegionButton.h"
#include "controls/VantrelLink.h"
#include "controls/VantrelTab.h"

namespace vantrel::testing {

namespace {

// Small anti-aliased strokes seldom have a pixel of the pen's full colour; a text whose pen
// reads well shows at least this much.
constexpr double kTextContrast = kReadableContrast - 0.25;

// Both grabs are converted to one format so that equal colours give equal pixel values.
QImage Picture(QWidget& window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The best contrast a pixel of the text reaches against its background, within the area; 0 when
// no pixel changed.
double TextContrast(const QImage& withText, const QImage& withoutText, const QRect& area) {
  // Only pixels that differ between the two pictures count. Of these, the highest ratio wins, so a
  // single sharp pixel is enough to pass.
  double best = 0;
  // Clipped to the picture so that a widget lying partly outside the window is read only where it
  // shows.
  const QRect inside = area & withText.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb text = withText.pixel(x, y);
      const QRgb ground = withoutText.pixel(x, y);
      if (text != ground) best = std::max(best, ContrastRatio(QColor(text), QColor(ground)));
    }
  }
  return best;
}

// Disabled widgets are left out, so their greyed text is never judged.
bool Shown(const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); }

QString Describe(const QWidget* widget, const QString& text) {
  // The class name and at most the first 40 characters of the text identify the finding.
  return QStringLiteral("%1 \"%2\"")
      .arg(QString::fromLatin1(widget->metaObject()->className()), text.left(40));
}

// Takes the text of one widget away for a picture, then puts it back; the widget's place is
// left as it is, so only the text's own pixels change.
struct Blanker {
  QString Text;
  std::function<void(const QString&)> Set;
};

std::optional<Blanker> BlankerFor(QWidget* widget) {
  // A label showing a pixmap has no text to take away and is skipped, and so is a RegionButton.
  // Widgets of any kind not listed here return nothing and are not checked.
  if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->pixmap().isNull()) {
    return Blanker{label->text(), [label](const QString& text) { label->setText(text); }};
  }
  if (auto* link = qobject_cast<VantrelLink*>(widget)) {
    return Blanker{link->Caption(), [link](const QString& text) { link->SetCaption(text); }};
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget);
      button != nullptr && qobject_cast<RegionButton*>(widget) == nullptr) {
    return Blanker{button->text(), [button](const QString& text) { button->setText(text); }};
  }
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    return Blanker{box->text(), [box](const QString& text) { box->setText(text); }};
  }
  return std::nullopt;
}

void CheckWidgetText(QWidget& window, QWidget* widget, std::vector<FaintText>& faint) {
  std::optional<Blanker> blanker = BlankerFor(widget);
  // Empty or blank text would change no pixels, so it is not pictured.
  if (!blanker || blanker->Text.trimmed().isEmpty()) return;
  const QImage withText = Picture(window);
  // The text is cleared only for the second grab and then restored, leaving the window as it was.
  blanker->Set(QString());
  const QImage withoutText = Picture(window);
  blanker->Set(blanker->Text);
  // The widget's own rectangle, in window coordinates, limits the comparison to its pixels.
  const QRect area(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  const double contrast = TextContrast(withText, withoutText, area);
  // No pixel changed: the text lies under another widget, such as a page over the notice.
  if (contrast > 0 && contrast < kTextContrast) {
    faint.push_back({Describe(widget, blanker->Text), contrast});
  }
}

// Tab captions: inside each tab, away from its edges, the commonest colour is its face and the
// one furthest from it is the caption's.
void CheckTabCaptions(QWidget& window, VantrelTab* strip, std::vector<FaintText>& faint) {
  const QImage picture = Picture(window);
  const QPoint corner = strip->mapTo(&window, QPoint(0, 0));
  // Tabs are numbered from 1 to TabCount inclusive.
  for (int tab = 1; tab <= strip->TabCount(); ++tab) {
    const TabLayout& layout = strip->Layout();
    // Three pixels are left off the left, right and top, and four off the bottom. For example, a
    // tab running from 10 to 90 gives a box 74 wide that starts 13 pixels right of the strip's
    // corner.
    const QRect inner(corner.x() + layout.TabLeft(tab) + 3, corner.y() + 3,
                      layout.TabRight(tab) - layout.TabLeft(tab) - 6, strip->height() - 7);
    std::map<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
      for (int x = inner.left(); x <= inner.right(); ++x) ++counts[picture.pixel(x, y)];
    }
    // The most frequent colour is taken as the face. On a tie, the colour first in the map's key
    // order wins.
    const QRgb face =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->first;
    double best = 0;
    // Every colour in the tab is compared with the face, so the caption's pen colour need not be
    // known in advance.
    for (const auto& [color, count] : counts) {
      best = std::max(best, ContrastRatio(QColor(color), QColor(face)));
    }
    if (best < kTextContrast) {
      faint.push_back({Describe(strip, strip->Layout().Caption(tab)), best});
    }
  }
}

// A help page: its text made transparent leaves the page and its boxes behind.
void CheckPageText(QWidget& window, QTextBrowser* browser, std::vector<FaintText>& faint) {
  const QImage withText = Picture(window);
  // The whole document gets a transparent foreground in one merge, and a single undo puts the old
  // formats back.
  QTextCursor everything(browser->document());
  everything.select(QTextCursor::Document);
  QTextCharFormat invisible;
  invisible.setForeground(Qt::transparent);
  everything.mergeCharFormat(invisible);
  const QImage withoutText = Picture(window);
  browser->document()->undo();
  QWidget* page = browser->viewport();
  const double contrast =
      TextContrast(withText, withoutText, QRect(page->mapTo(&window, QPoint(0, 0)), page->size()));
  // Unlike widget text, a help page whose pixels do not change at all, giving a contrast of 0, is
  // reported too.
  if (contrast < kTextContrast) {
    faint.push_back({Describe(browser, browser->documentTitle()), contrast});
  }
}

}  // namespace

// The Active and Inactive groups get the same colours. The Disabled group is given only its text,
// window and base colours, with a greyer text.
QPalette DarkPalette() {
  QPalette dark;
  const QColor charcoal(53, 53, 53);
  const QColor text(238, 238, 236);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, charcoal);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, QColor(45, 45, 45));
    dark.setColor(group, QPalette::AlternateBase, QColor(58, 58, 58));
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, charcoal);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
    dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(group, QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(group, QPalette::Shadow, QColor(20, 20, 20));
    dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
    dark.setColor(group, QPalette::Link, QColor(53, 132, 228));
    dark.setColor(group, QPalette::ToolTipBase, QColor(38, 38, 38));
    dark.setColor(group, QPalette::ToolTipText, Qt::white);
    dark.setColor(group, QPalette::PlaceholderText, QColor(145, 145, 144));
  }
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(145, 145, 144));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(145, 145, 144));
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(145, 145, 144));
  dark.setColor(QPalette::Disabled, QPalette::Window, charcoal);
  dark.setColor(QPalette::Disabled, QPalette::Base, charcoal);
  return dark;
}

std::vector<FaintText> FaintTexts(QWidget& window) {
  std::vector<FaintText> faint;
  // findChildren searches all descendants. A widget belonging to another top-level window, such as
  // an open dialog, is skipped because its pixels are not in this window's grab.
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!Shown(widget) || widget->window() != &window) continue;
    // Tab strips and help pages are checked in their own ways; every other widget goes through the
    // blanking check.
    if (auto* strip = qobject_cast<VantrelTab*>(widget)) {
      CheckTabCaptions(window, strip, faint);
    } else if (auto* browser = qobject_cast<QTextBrowser*>(widget)) {
      CheckPageText(window, browser, faint);
    } else {
      CheckWidgetText(window, widget, faint);
    }
  }
  return faint;
}

}  // namespace vantrel::testing
