// qzShowPropertyPages.h - a measurement control's property pages shown for it: by its container
// when the container has a frame of its own, else in the property frame over the parent window
#pragma once
#include <string>

#include "winlite/types.h"

struct IOleObject;

// The container's frame (IOleControlSite::ShowPropertyFrame of the control's client site) when it
// succeeds; else the pages the control names (ISpecifyPropertyPages) in a property frame at the
// position's top-left over parent, captioned with the title or, when that is empty, the control's
// short user type, in the container's ambient locale (user default 1024 without one).
// OLEOBJ_S_CANNOT_DOVERB_NOW when the control names no pages.
HRESULT QzShowPropertyPages(IOleObject& control, const std::string& title, const winlite::RECT* position,
                            winlite::HWND parent);
