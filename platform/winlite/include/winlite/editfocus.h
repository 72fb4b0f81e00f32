// editfocus.h - edit fields that tell their parent when they lose the focus
#pragma once

#include "winlite/types.h"

namespace winlite {

// An edit of this style sends WM_COMMAND with EN_KILLFOCUS and its id to its parent when it
// loses the focus (edits without it tell only of changes).
constexpr DWORD ES_NOTIFYKILLFOCUS = 0x4000;
constexpr int EN_KILLFOCUS = 0x0200;

}  // namespace winlite
