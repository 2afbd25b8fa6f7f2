#pragma once

#include "core/common/RandomSource.h"
#include "core/scenario/NameParts.h"

#include <string>

namespace terravik {

// A new random army name: "Unit" and a number below 1000 without name parts; else an
// adjective of group 3, 4 or 5 joined by a blank to a part of group 0, 1 or 2 (in that
// pairing), or one part alone.
std::string MakeArmyName(const TNameParts& parts, RandomSource& random);

} // namespace terravik
