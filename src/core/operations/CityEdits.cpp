/*
 * Passes the city dialog's edits on to the session's city table. Placing reads the map for the
 * coastal flag and leaves the cell unpainted, while removal changes both the table and the cell's
 * ground.
 */
#include "core/operations/CityEdits.h"

#include "core/map/CellCodes.h"

namespace terravik {

AddCityResult PlaceCity(Session& session, int x, int y, const std::string& name, std::uint8_t owner,
                        std::uint8_t level) {
    bool coastal = session.Map.IsCoastal(x, y, session.Scn.mapSize());
    return session.Cities.AddCity(x, y, name, owner, level, coastal ? 1 : 0);
}

void EditCity(Session& session, std::int32_t id, std::uint8_t owner, std::uint8_t level) {
    session.Cities.SetCityLevel(id, level);
    session.Cities.SetCityOwner(id, owner);
}

void RemoveCity(Session& session, int x, int y) {
    session.Cities.RemoveCity(session.Cities.CityAt(x, y));
    session.Map.SetCell(x, y, codes::Land);
}

} // namespace terravik
