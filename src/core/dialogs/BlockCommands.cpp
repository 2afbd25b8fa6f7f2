/*
 * Carries out copy, cut, clear and paste for the selection held by the editing tools. Copy and
 * paste leave the map as it is: one returns a block, the other hands a decoded block to the tools
 * to be placed later. Cut and clear change the scenario through EditActions, and both settle the
 * question about cities and armies first, so a No leaves everything in place.
 */
#include "core/dialogs/BlockCommands.h"

#include "core/actions/ToolActions.h"
#include "core/common/InterfaceText.h"
#include "core/map/CellCodes.h"
#include "core/tools/BlockCodec.h"

#include <string>

namespace terravik {

namespace {

// "городов: 2, войск: 3", of what stands in the area.
std::string occupantsText(const ScenarioDocument& document, const CellRect& area) {
    int cities = 0;
    int armies = 0;
    // Both tables count from 1, and each contains() result adds 0 or 1 to the sum.
    for (int p = 1; p <= document.Cities.Count; ++p)
        cities += area.contains({document.Cities.at(p).X, document.Cities.at(p).Y});
    for (int p = 1; p <= document.Armies.Count; ++p)
        armies += area.contains({document.Armies.at(p).X(), document.Armies.at(p).Y()});
    return INTERFACE_TEXT("core", "городов: ") + std::to_string(cities) +
           INTERFACE_TEXT("core", ", войск: ") + std::to_string(armies);
}

bool askToRemoveOccupants(const ScenarioDocument& document, const CellRect& area,
                          UserPrompts& prompts, const std::string& what) {
    // An area without cities or armies needs no question and counts as agreed; otherwise only Yes
    // does.
    if (!holdsOccupants(document, area))
        return true;
    return prompts.confirm(INTERFACE_TEXT("core", "В выделении — ") +
                           occupantsText(document, area) + ". " + what) == Answer::Yes;
}

} // namespace

std::uint8_t clearingGround(const BlockOptions& options, const Brush& brush) {
    // The entry is checked before it indexes BrushCodes. The city lies among the ground entries
    // and needs its own test, because a clear must not leave city ground with no city record
    // behind it.
    if (!options.clearToBrush || brush.entry < 0 || brush.entry > LastGroundBrushEntry ||
        brush.entry == CityBrushEntry)
        return codes::Water;
    return std::uint8_t(BrushCodes[std::size_t(brush.entry)]);
}

std::optional<MapBlock> copySelection(const EditingTools& tools, const ScenarioDocument& document,
                                      const BlockOptions& options) {
    if (!tools.selection())
        return std::nullopt;
    return copyBlock(document, *tools.selection(), options.withOccupants);
}

std::optional<MapBlock> cutSelection(EditActions& actions, const EditingTools& tools,
                                     UserPrompts& prompts, const BlockOptions& options,
                                     const Brush& brush) {
    // The copy has to be taken before cutBlock empties the cells. An empty result also covers a
    // missing selection, so the later uses of *tools.selection() have a value.
    std::optional<MapBlock> block = copySelection(tools, actions.session(), options);
    if (!block)
        return std::nullopt;
    // When the block carries the cities and armies along, nothing is lost and no question is
    // asked.
    if (!options.withOccupants &&
        !askToRemoveOccupants(actions.session(), *tools.selection(), prompts,
                              INTERFACE_TEXT("core", "Вырезать их, не копируя?")))
        return std::nullopt;
    cutBlock(actions, *tools.selection(), clearingGround(options, brush));
    return block;
}

bool clearSelection(EditActions& actions, const EditingTools& tools, UserPrompts& prompts,
                    const BlockOptions& options, const Brush& brush) {
    // The selection is tested first, and the short circuit keeps an empty one from being
    // dereferenced.
    if (!tools.selection() ||
        !askToRemoveOccupants(actions.session(), *tools.selection(), prompts,
                              INTERFACE_TEXT("core", "Удалить их вместе с клетками?")))
        return false;
    clearBlock(actions, *tools.selection(), clearingGround(options, brush));
    return true;
}

bool pasteClipboard(EditingTools& tools, const ScenarioDocument& document,
                    const std::optional<Bytes>& entry, MapCell at, UserPrompts& prompts) {
    if (!entry) {
        prompts.showError(INTERFACE_TEXT("core",
                                         "В буфере обмена нет блока карты: скопируйте выделение "
                                         "(Ctrl+Insert) в этом или другом окне редактора"));
        return false;
    }
    auto block = decodeBlock(*entry);
    if (!block) {
        prompts.showError(block.message());
        return false;
    }
    // One side too large is enough: a 40 × 10 block is refused on a 30 × 30 map, while a block
    // exactly the map's size passes.
    if (block->width > document.Scn.MapW || block->height > document.Scn.MapH) {
        prompts.showError(INTERFACE_TEXT("core", "Блок ") + std::to_string(block->width) + " × " +
                          std::to_string(block->height) + INTERFACE_TEXT("core", " больше карты ") +
                          std::to_string(document.Scn.MapW) + " × " +
                          std::to_string(document.Scn.MapH));
        return false;
    }
    // The block is moved away here, so its size has to be read before this step.
    tools.beginPaste(std::move(*block), at);
    return true;
}

} // namespace terravik
