// dropfiles.h - files dropped on a window from outside: WM_DROPFILES and its list of paths
#pragma once
#include <string>
#include <vector>

#include "winlite/types.h"

namespace winlite {

struct DropTag;
// The dropped files of one WM_DROPFILES (its wParam); valid while the message is handled.
using HDROP = DropTag*;
constexpr UINT WM_DROPFILES = 0x0233;

// Lets the window take dropped files (or stops it).
void DragAcceptFiles(HWND hwnd, bool accept);
// The number of dropped files with index -1; else the path of file index into path and its
// length (0 when there is no such file).
UINT DragQueryFile(HDROP drop, UINT index, std::string& path);

// What the desktop does when files are dropped on the window: WM_DROPFILES to it, or to the
// nearest window above it that takes files. False when none takes them.
bool DropFiles(HWND hwnd, const std::vector<std::string>& paths);

}  // namespace winlite
