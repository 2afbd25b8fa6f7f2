#pragma once

namespace terravik {

class TMainWin;
class WindowCamera;

// The tools of "Инструменты" and the block commands at work: a selection being drawn, a copy
// following the pointer, the menus and the history window. They change the map, so they come
// last.
void takeToolPictures(TMainWin& window, WindowCamera& camera);

} // namespace terravik
