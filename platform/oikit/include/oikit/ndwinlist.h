// ndwinlist.h - the kit's open windows, for those that look windows up by name
#pragma once
#include <vector>

class NDWin;

// Top-level windows in the order they were made, and the child windows inside a window (those
// of its MDI areas and nested panels), depth first in their panels' order (bottom-most first).
std::vector<NDWin*> NDTopLevelWindows();
std::vector<NDWin*> NDChildWindows(NDWin* win);
