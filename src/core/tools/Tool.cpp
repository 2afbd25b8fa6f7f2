/*
 * Keeps each tool's key and name in one table, searched by tool or by key. Both directions read
 * the same rows, so a key changed there changes for toolKey and toolForKey alike.
 */
#include "core/tools/Tool.h"

#include "core/common/InterfaceText.h"

namespace terravik {

namespace {

struct ToolEntry {
    Tool tool;
    char32_t key;
    std::string_view name;
};

constexpr ToolEntry Tools[] = {
    {Tool::Brush, U'B', MARKED_TEXT("core", "Кисть")},
    {Tool::Select, U'S', MARKED_TEXT("core", "Выделение")},
    {Tool::Fill, U'G', MARKED_TEXT("core", "Заливка")},
    {Tool::Rectangle, U'Q', MARKED_TEXT("core", "Прямоугольник")},
    {Tool::FilledRectangle, U'E', MARKED_TEXT("core", "Закрашенный прямоугольник")},
    {Tool::Line, U'N', MARKED_TEXT("core", "Линия")},
};

const ToolEntry& entryOf(Tool tool) {
    for (const ToolEntry& entry : Tools)
        if (entry.tool == tool)
            return entry;
    // A tool without a row gets the first row's key and name.
    return Tools[0];
}

} // namespace

char32_t toolKey(Tool tool) {
    return entryOf(tool).key;
}

std::optional<Tool> toolForKey(char32_t character) {
    // Only a to z are folded, since the table holds capitals: g becomes G and finds Fill.
    char32_t key = character >= U'a' && character <= U'z' ? character - U'a' + U'A' : character;
    for (const ToolEntry& entry : Tools)
        if (entry.key == key)
            return entry.tool;
    return std::nullopt;
}

std::string_view toolName(Tool tool) {
    return entryOf(tool).name;
}

} // namespace terravik
