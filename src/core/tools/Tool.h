#pragma once

#include <optional>
#include <string_view>

namespace terravik {

// What a left press on the view does, besides the brush's painting: the tools of the
// "Инструменты" menu.
enum class Tool {
    Brush,           // painting, as ever
    Select,          // a rectangle of cells, moved by dragging it
    Fill,            // the region of one terrain under the press
    Rectangle,       // the brush along a rectangle's edge
    FilledRectangle, // every cell of a rectangle
    Line,            // the brush along a line
};

inline constexpr Tool AllTools[] = {Tool::Brush,     Tool::Select,          Tool::Fill,
                                    Tool::Rectangle, Tool::FilledRectangle, Tool::Line};

// The tool's key: a letter none of the brush keys uses, matched in either case like them.
char32_t toolKey(Tool tool);
std::optional<Tool> toolForKey(char32_t character);
// The tool's name in its menu item.
std::string_view toolName(Tool tool);

} // namespace terravik
