#pragma once

#include "core/dialogs/BlockCommands.h"
#include "core/view/ViewState.h"

#include <QString>

namespace terravik {

// The choices of the menus kept between runs: the layers "Вид" shows, the grid (F9) among
// them, and how "Редактирование" copies and clears a block.
struct EditorOptions {
    ViewLayers layers;
    bool gridOn = true;
    BlockOptions blocks;
};

// options.ini in the user's configuration folder, beside window.ini.
QString editorOptionsFile();

// What the file holds; a missing file or key reads as the first start's choice.
EditorOptions readEditorOptions(const QString& file);
// False when the file could not be written.
bool writeEditorOptions(const QString& file, const EditorOptions& options);

} // namespace terravik
