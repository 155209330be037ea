#pragma once

#include <QImage>
#include <QString>

namespace vantrel {

// The branding variables: what an accepted branding file changes for this run. Decided once,
// before the main window exists; without an accepted file everything is empty, absent or off.
struct Branding {
  bool BrandingActive = false;
  QString BrandTitle;
  QString BrandWebsite;
  QImage BrandBanner;  // null when not given or not loadable
  QString BrandWelcome1;
  QString BrandWelcome2;
  QImage BrandAboutBanner;  // null when not given or not loadable
  QString BrandAboutText;
  bool BrandAllowUpdates = false;
};

// Reads the branding file that the "Customization" setting names (customizationFile, empty for
// none; programFolder is where a bare file name and relative picture paths are looked for). A
// missing, unreadable or malformed file, a wrong version or a wrong check number gives no
// branding and no message, as if no file were named. A picture that cannot be loaded is left out;
// the rest of the branding stays in force.
Branding LoadBranding(const QString& customizationFile, const QString& programFolder);

// The caption of every message box: the branding title when one is in force and not empty,
// otherwise the product name. An empty title must not leave the boxes without a caption.
QString ApplicationTitle(const Branding& branding);

// The main window's share of the branding.
struct MainWindowBranding {
  QString Caption;              // empty: the window keeps its own caption
  QImage Banner;                // null: the window keeps its header picture
  bool ReplaceWelcome = false;  // both welcome labels at once, even when one text is empty
  QString Welcome1;
  QString Welcome2;
};

MainWindowBranding BrandingOfMainWindow(const Branding& branding);

}  // namespace vantrel
