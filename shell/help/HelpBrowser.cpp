/*
 * Appends colour rules for a dark palette to every style sheet the help browser loads.
 * loadResource fetches the resource as QTextBrowser would, and for style sheets it appends
 * PaletteStyleSheet's output. Those rules come last, so they win over earlier rules of equal
 * specificity.
 */
#include "shell/help/HelpBrowser.h"

#include <QTextDocument>

#include "controls/Contrast.h"

namespace vantrel {

namespace {

// name() gives the "#rrggbb" form, which is plain ASCII.
QByteArray CssColor(const QColor& color) { return color.name().toLatin1(); }

}  // namespace

QByteArray PaletteStyleSheet(const QPalette& palette) {
  if (!IsDarkPalette(palette)) return QByteArray();
  const QColor page = palette.color(QPalette::Base);
  const QColor tip = palette.color(QPalette::AlternateBase);
  // Body text is kept readable on the tip background, while headings, links and the nav line are
  // checked against the page colour.
  const QColor text = ReadableOn(palette.color(QPalette::Text), tip, palette);
  const QColor heading = ReadableOn(palette.color(QPalette::Link), page, palette);
  const QColor quiet = ReadableOn(palette.color(QPalette::PlaceholderText), page, palette);
  // The leading newline keeps the first added rule apart from the last line of the loaded sheet.
  return "\nbody { color: " + CssColor(text) + "; }\nh1, h2, a { color: " + CssColor(heading) +
         "; }\n.tip { background-color: " + CssColor(tip) +
         "; }\n.nav { color: " + CssColor(quiet) + "; }\n";
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  const QVariant resource = QTextBrowser::loadResource(type, name);
  // Resources other than style sheets pass through unchanged.
  if (type != QTextDocument::StyleSheetResource) return resource;
  return QVariant(resource.toByteArray() + PaletteStyleSheet(palette()));
}

}  // namespace vantrel
