/*
 * Writes an open scenario as a single JSON object whose sections come in a fixed order, from the
 * settings to the armies. printInfoJson creates the JsonWriter and hands it to one section writer
 * after another; each adds its keys to the outer object, still open, and closes whatever it opened
 * itself. A file, race or unit type name that is not known is written as null, so a reader can
 * tell it from a real name. raceName also serves the text listings of the same command.
 */
#include "app/cli/InfoJson.h"

#include "app/cli/JsonWriter.h"

#include <iostream>

namespace terravik::cli {

namespace {

std::optional<std::string> fileName(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional(name);
}

// Adds three keys to the outer object, not one: "settings", "map" and "files".
void writeSettings(JsonWriter& json, const ScenarioState& scn) {
    json.key("settings")
        .beginObject()
        .field("author", scn.ScnAuthor)
        .field("description", scn.ScnDescription)
        .field("money", scn.ScnMoney)
        .endObject();
    json.key("map").beginObject().field("width", scn.MapW).field("height", scn.MapH).endObject();
    json.key("files")
        .beginObject()
        .field("map", fileName(scn.MapFileName))
        .field("cities", fileName(scn.CitiesFileName))
        .field("armies", fileName(scn.ArmiesFileName))
        .endObject();
}

void writeRaces(JsonWriter& json, const ScenarioState& scn, const InfoLabels& labels) {
    json.key("races").beginArray();
    // Only races that take part are written, so an element's place in the array is not its race
    // index. With races 2 and 5 on, the array has two elements, whose "index" fields are 2 and 5.
    for (int k = 1; k <= PlayerRaceCount; ++k)
        if (scn.raceOn(k))
            json.beginObject()
                .field("index", k)
                .field("name", raceName(k, labels.races))
                .endObject();
    json.endArray();
}

// A city stores its owner as the race index + 1; the document gives the race index, as the
// text listing does.
void writeCities(JsonWriter& json, const TCityTable& cities, const InfoLabels& labels) {
    json.key("cities").beginArray();
    // "position" is the 1-based place in the table, while "number" is the identifier stored in the
    // record; the two need not agree.
    for (int p = 1; p <= cities.Count; ++p) {
        const TCityRec& city = cities.at(p);
        // Owner 3 becomes race 2. An Owner of 0 becomes -1, for which raceName finds nothing, so
        // "ownerName" is null.
        int owner = city.Owner - 1;
        json.beginObject()
            .field("position", p)
            .field("number", city.Id)
            .field("name", city.name())
            .field("owner", owner)
            .field("ownerName", raceName(owner, labels.races))
            .field("level", city.Level)
            .field("x", city.X)
            .field("y", city.Y)
            .endObject();
    }
    json.endArray();
}

void writeArmies(JsonWriter& json, const Session& session, const InfoLabels& labels) {
    json.key("armies").beginArray();
    for (int p = 1; p <= session.Armies.Count; ++p) {
        const TArmyRec& army = session.Armies.at(p);
        std::optional<std::string> typeName;
        // Both conditions guard the lookup: the table is consulted only if its file was read, and
        // only for a number inside it. Otherwise typeName stays empty and is written as null,
        // while "type" still gives the number.
        if (labels.unitTypesRead && army.UnitType() < UnitTypeCount)
            typeName = session.UnitTypes.at(army.UnitType()).Name();
        json.beginObject()
            .field("position", p)
            .field("number", army.Id())
            .field("name", army.Name())
            .field("owner", army.Owner())
            .field("ownerName", raceName(army.Owner(), labels.races))
            .field("type", army.UnitType())
            .field("typeName", typeName)
            .field("level", army.Level())
            .field("x", army.X())
            .field("y", army.Y())
            .endObject();
    }
    json.endArray();
}

} // namespace

std::optional<std::string> raceName(int index, const std::vector<std::string>& races) {
    // The bounds are tested before the element is touched, which also covers an empty list: then
    // no index has a name. An empty line in the list counts as no name.
    if (index < 0 || std::size_t(index) >= races.size() || races[std::size_t(index)].empty())
        return std::nullopt;
    return races[std::size_t(index)];
}

void printInfoJson(const Session& session, const InfoLabels& labels) {
    JsonWriter json(std::cout);
    json.beginObject().field("scenario", labels.descriptor);
    writeSettings(json, session.Scn);
    writeRaces(json, session.Scn, labels);
    writeCities(json, session.Cities, labels);
    writeArmies(json, session, labels);
    // Closing the outermost object also writes the final line break, so nothing more may be added
    // through this writer.
    json.endObject();
}

} // namespace terravik::cli
