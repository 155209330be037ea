#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>

namespace vantrel::testing {

// What Ghostscript made of an EPS picture.
struct GhostscriptResult {
  bool Rendered = false;  // interpreted and drawn without a PostScript error
  QString Messages;
  // Left, bottom, right, top of what was drawn. The bbox device counts every pixel a shape
  // touches, so the box may exceed the shapes by its pixel size, about a hundredth of a point.
  std::optional<std::array<double, 4>> InkBox;
};

// Renders the picture with Ghostscript (Debian's ghostscript) on its bbox device, which draws
// everything and measures the ink. A missing gs fails the calling test.
GhostscriptResult ReadWithGhostscript(const QByteArray& eps);

// The numbers of the declared "%%BoundingBox: 0 0 w h" line.
std::optional<std::array<int, 4>> DeclaredBoundingBox(const QByteArray& eps);

// What libwmf's wmf2svg (Debian's libwmf-bin) made of a metafile.
struct SvgResult {
  bool Read = false;
  QString Messages;
  std::map<QString, int> ElementCounts;  // by element name: rect, polygon, text, ...
  QStringList Texts;                     // the contents of the text elements, in order
};

// Converts the metafile with wmf2svg and counts the elements of the SVG. A missing wmf2svg fails
// the calling test.
SvgResult ReadWithWmf2Svg(const QByteArray& wmf);

}  // namespace vantrel::testing
