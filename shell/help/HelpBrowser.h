#pragma once

#include <QByteArray>
#include <QPalette>
#include <QTextBrowser>

namespace vantrel {

// What a dark palette adds to the help pages' style sheet: their colours were chosen for a light
// page, so under a dark theme the text, headings, tips and links take the palette's own colours,
// kept readable on its page colour. Empty for a light palette, which keeps the pages as they are.
QByteArray PaletteStyleSheet(const QPalette& palette);

// The help window's page view: shows the help pages with their style sheet followed by the one
// for the palette in force.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace vantrel
