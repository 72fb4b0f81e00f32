// windowstates.cpp - state changes of a window through its MDI area, and the window of a
// descriptor
#include "windowstates.h"

#include "oikit/ndmdi.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/toolwindow.h"

namespace {

// Routes state changes of a window through the MDI area that is its direct parent, and sets the
// state on the window itself when there is no such area. This lookup makes that choice for the
// functions below and accepts null, but those that change a state use the window directly without
// an area, so they need a non-null one.
NDMDIArea* AreaOf(NDWin* win) { return win != nullptr ? dynamic_cast<NDMDIArea*>(win->GetParent()) : nullptr; }

}  // namespace

NDWin* WindowOf(const InstanceInfo* info) {
  if (info == nullptr || info->GetWin() == nullptr) return nullptr;
  // Compares the windows the descriptors name, not descriptor addresses, so a separate descriptor
  // object for the same window matches too; the first match wins.
  for (NDWin* top : NDTopLevelWindows())
    for (NDWin* child : NDChildWindows(top))
      if (auto* tool = dynamic_cast<ToolWindow*>(child))
        if (tool->GetInstanceInfo() != nullptr && tool->GetInstanceInfo()->GetWin() == info->GetWin()) return child;
  return nullptr;
}

NDWin* ParentWindowOf(NDWin* win) {
  NDPanel* parent = win != nullptr ? win->GetParent() : nullptr;
  return parent != nullptr ? parent->GetWin() : nullptr;
}

NDWin* ActiveSibling(NDWin* win) {
  NDMDIArea* area = AreaOf(win);
  return area != nullptr ? area->GetActive() : nullptr;
}

bool IsMaximized(NDWin* win) { return win->GetState() == nd_winstate::kMaximized; }

void MaximizeWin(NDWin* win) {
  if (NDMDIArea* area = AreaOf(win))
    area->Maximize(win);
  else
    win->SetState(nd_winstate::kMaximized);
}

void MinimizeWin(NDWin* win) {
  if (NDMDIArea* area = AreaOf(win))
    area->Iconify(win);
  else
    win->SetState(nd_winstate::kIconified);
}

void RestoreWin(NDWin* win) {
  if (NDMDIArea* area = AreaOf(win))
    area->Restore(win);
  else
    win->SetState(nd_winstate::kNormal);
}

void RaiseWin(NDWin* win) {
  if (NDMDIArea* area = AreaOf(win))
    area->Activate(win);
  else
    win->Show();
}
