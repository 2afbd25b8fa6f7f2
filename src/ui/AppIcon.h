#pragma once

#include <QIcon>

namespace terravik {

// The program's icon at every size it is drawn in, from the resources.
QIcon terravikIcon();
// The big-map button's picture, likewise: the size of its screen's scale is taken.
QIcon bigMapIcon();

} // namespace terravik
