#pragma once

#include "core/actions/EditActions.h"
#include "core/actions/EditingTools.h"
#include "core/common/FileIo.h"
#include "core/flows/UserPrompts.h"
#include "core/operations/PaintCells.h"
#include "core/tools/MapBlock.h"

#include <cstdint>
#include <optional>

namespace terravik {

// The choices of "Редактирование" that a copy and a clear follow, kept between runs.
struct BlockOptions {
    bool withOccupants = true; // "Копировать с городами и войсками"
    bool clearToBrush = false; // "Очищать текущей местностью": else to water
};

// The ground a clear leaves: water, or the brush's ground when the user chose it and the brush
// paints one (a river, a road or a city leaves water).
std::uint8_t clearingGround(const BlockOptions& options, const Brush& brush);

// "Копировать" (Ctrl+Insert): the selection's block; none without a selection.
std::optional<MapBlock> copySelection(const EditingTools& tools, const ScenarioDocument& document,
                                      const BlockOptions& options);

// "Вырезать" (Shift+Delete): the selection copied, then cleared. Cities and armies the copy
// leaves out are lost, so then the user is asked first; none when there is no selection or the
// answer was No.
std::optional<MapBlock> cutSelection(EditActions& actions, const EditingTools& tools,
                                     UserPrompts& prompts, const BlockOptions& options,
                                     const Brush& brush);

// "Удалить" (Delete): the selection cleared, after asking when cities or armies stand there.
// False when nothing was cleared.
bool clearSelection(EditActions& actions, const EditingTools& tools, UserPrompts& prompts,
                    const BlockOptions& options, const Brush& brush);

// "Вставить" (Shift+Insert): the block the clipboard's entry holds follows the pointer from
// `at` until a press places it. An entry that is no block (none, another program's, damaged)
// or one larger than the map is refused with a message, and nothing changes.
bool pasteClipboard(EditingTools& tools, const ScenarioDocument& document,
                    const std::optional<Bytes>& entry, MapCell at, UserPrompts& prompts);

} // namespace terravik
