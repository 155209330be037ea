#pragma once

#include <QString>

namespace vantrel {

// "Version 1.2.0": the numbers in decimal, joined by full stops, without padding.
QString VersionCaption(int major, int minor, int revision);

// The product's web site as the About window shows it, without its scheme.
QString ProductWebLinkText();

// The address the About window's web link opens for its text. A text that already names a web
// scheme ("http:" or "https:", in any case) is opened as it is; any other text is taken as a
// site name and gets "http://" in front. Both schemes and any case count, so that
// "https://…" and "HTTP://…" are never turned into addresses no browser can open.
QString WebLinkAddress(const QString& linkText);

}  // namespace vantrel
