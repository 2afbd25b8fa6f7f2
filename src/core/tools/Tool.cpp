#include "core/tools/Tool.h"

namespace terravik {

namespace {

struct ToolEntry {
    Tool tool;
    char32_t key;
    std::string_view name;
};

constexpr ToolEntry Tools[] = {
    {Tool::Brush, U'B', "Кисть"},
    {Tool::Select, U'S', "Выделение"},
    {Tool::Fill, U'G', "Заливка"},
    {Tool::Rectangle, U'Q', "Прямоугольник"},
    {Tool::FilledRectangle, U'E', "Закрашенный прямоугольник"},
    {Tool::Line, U'N', "Линия"},
};

const ToolEntry& entryOf(Tool tool) {
    for (const ToolEntry& entry : Tools)
        if (entry.tool == tool)
            return entry;
    return Tools[0];
}

} // namespace

char32_t toolKey(Tool tool) {
    return entryOf(tool).key;
}

std::optional<Tool> toolForKey(char32_t character) {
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
