// layoutlookup.h - finding a widget of a window layout by a dotted name wherever the layout
// nests its first part
#pragma once

class NDPanel;
class NDWgt;

// The widget of that dotted name below the root: the exact path first; otherwise the name's
// first part is the first widget of that name in the root or the panels it holds, and the rest
// of the path is looked up below it. Layouts put the same group inside notebook pages or at
// the top, and a lookup by the group's own path finds it in both. Null when there is none.
NDWgt* FindLayoutWgt(const NDPanel& root, const char* path);
