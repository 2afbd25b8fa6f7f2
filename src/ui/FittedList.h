#pragma once

class QListWidget;

namespace terravik {

// Keeps a list of the form's fixed width without a horizontal scroll bar and with no item
// cut: the font shrinks, down to a readable least size, until the widest item fits beside the
// vertical scroll bar. The army kinds come from "Army.nm" and may be long.
void fitFontToItems(QListWidget& list);
// The same, once, when the list is first shown: each step of the font loads it anew at that
// size, which a list hidden at start need not pay for before the window shows.
void fitFontToItemsWhenShown(QListWidget& list);

// The width an item's text has in the list, beside the vertical scroll bar when the rows
// need one.
int roomForItemText(const QListWidget& list);

} // namespace terravik
