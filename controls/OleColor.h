#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace vantrel {

// A colour as the controls store it: either an RGB value with red in the low byte, or a system
// colour (0x80000000 plus the system-colour index) that follows the palette when drawn.
using OleColor = quint32;

// The system colours by their platform index.
namespace OleSystemColor {
constexpr OleColor ScrollBar = 0x80000000;
constexpr OleColor Desktop = 0x80000001;
constexpr OleColor ActiveCaption = 0x80000002;
constexpr OleColor InactiveCaption = 0x80000003;
constexpr OleColor Menu = 0x80000004;
constexpr OleColor Window = 0x80000005;
constexpr OleColor WindowFrame = 0x80000006;
constexpr OleColor MenuText = 0x80000007;
constexpr OleColor WindowText = 0x80000008;
constexpr OleColor CaptionText = 0x80000009;
constexpr OleColor ActiveBorder = 0x8000000A;
constexpr OleColor InactiveBorder = 0x8000000B;
constexpr OleColor AppWorkspace = 0x8000000C;
constexpr OleColor Highlight = 0x8000000D;
constexpr OleColor HighlightText = 0x8000000E;
constexpr OleColor ButtonFace = 0x8000000F;
constexpr OleColor ButtonShadow = 0x80000010;
constexpr OleColor GrayText = 0x80000011;
constexpr OleColor ButtonText = 0x80000012;
constexpr OleColor InactiveCaptionText = 0x80000013;
constexpr OleColor Highlight3D = 0x80000014;
constexpr OleColor DarkShadow3D = 0x80000015;
constexpr OleColor Light3D = 0x80000016;
constexpr OleColor InfoText = 0x80000017;
constexpr OleColor InfoBackground = 0x80000018;
constexpr OleColor HotLight = 0x8000001A;
}  // namespace OleSystemColor

// The OLE colour of an RGB triple (each part 0..255).
constexpr OleColor OleRgb(int red, int green, int blue) {
  return OleColor(red & 0xFF) | (OleColor(green & 0xFF) << 8) | (OleColor(blue & 0xFF) << 16);
}

// True for the system-colour form.
constexpr bool IsSystemColor(OleColor color) { return (color & 0x80000000u) != 0; }

// The colour to draw with: RGB values as they are, system colours through the palette.
QColor ResolveOleColor(OleColor color, const QPalette& palette);

}  // namespace vantrel
