// The INI reader behind the .scn descriptor and mapkraft.ini: any text parses, writes back
// byte for byte, and the readers of a parsed document cope with its values. citnames.dat,
// the slowest of them, has a harness of its own.
#include "FuzzInput.h"
#include "core/map/MapGrid.h"
#include "core/scenario/ScnDescriptor.h"
#include "core/session/StartupConfig.h"
#include "core/text/IniDocument.h"

#include <memory>

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::textOf(data, size);
    IniDocument document = IniDocument::parse(text);
    fuzz::require(document.serialize() == text, "an untouched document writes back as read");

    // Opening a scenario sizes the previews by the descriptor before the map is read.
    ScenarioState scn;
    if (readScnDescriptor(document, scn)) {
        static auto grid = std::make_unique<TMapGrid>();
        grid->NewMap(3, 2, 0, {3, 2});
        grid->RebuildPreviews(scn.mapSize());
    }
    (void)StartupConfig::fromIni(document);

    // A write keeps every other line: the written key reads back and the text stays parsable.
    document.writeString("Map", "Width", "17");
    fuzz::require(document.readInteger("Map", "Width", -1) == 17, "a written key reads back");
    IniDocument again = IniDocument::parse(document.serialize());
    fuzz::require(again.readInteger("Map", "Width", -1) == 17, "a written key survives saving");
    return 0;
}
