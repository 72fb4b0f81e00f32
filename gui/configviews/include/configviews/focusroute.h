// focusroute.h - menu commands follow the kit focus: the component of a panel that holds it
#pragma once

class NDPanel;
class NDWgt;

// The direct component of panel that is or holds the window's focus widget; null when the focus
// lies elsewhere.
NDWgt* FocusedComponent(const NDPanel* panel);
