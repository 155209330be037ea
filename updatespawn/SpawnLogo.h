#pragma once

#include <QPixmap>

namespace vantrel {

// The helper's picture: a package box with an arrow coming down into it.
QPixmap SpawnLogoPixmap(int side, qreal devicePixelRatio);

}  // namespace vantrel
