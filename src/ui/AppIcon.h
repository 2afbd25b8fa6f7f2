#pragma once

#include <QIcon>

namespace terravik {

// The program's icon at every size it is drawn in, from the resources.
QIcon terravikIcon();

} // namespace terravik
