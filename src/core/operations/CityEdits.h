#pragma once

#include "core/scenario/CityTable.h"
#include "core/session/Session.h"

#include <cstdint>
#include <string>

namespace terravik {

// The city edits of the city dialog, on the map cell (x, y). `owner` is the race's code
// (1..9); the caller has checked the level's range.

// Adds the city to the table, coastal when the cell touches water; the cell's picture is the
// caller's to paint. The table is unchanged unless the result is Added.
AddCityResult PlaceCity(Session& session, int x, int y, const std::string& name, std::uint8_t owner,
                        std::uint8_t level);
// Gives city `id` a new level and owner.
void EditCity(Session& session, std::int32_t id, std::uint8_t owner, std::uint8_t level);
// Removes the city standing on the cell and leaves plain land there.
void RemoveCity(Session& session, int x, int y);

} // namespace terravik
