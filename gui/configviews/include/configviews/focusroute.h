// focusroute.h - menu commands follow the kit focus: the component of a panel that holds it
#pragma once

#include <cstddef>

class NDPanel;
class NDWgt;

// The direct component of panel that is or holds the window's focus widget; null when the focus
// lies elsewhere.
NDWgt* FocusedComponent(const NDPanel* panel);

// The one of areas (null entries skipped) that is panel's focused component; null when none is.
template <class Area, std::size_t N>
Area* FocusedAmong(const NDPanel* panel, Area* const (&areas)[N]) {
  const NDWgt* focused = FocusedComponent(panel);
  for (Area* area : areas)
    if (area != nullptr && area == focused) return area;
  return nullptr;
}
