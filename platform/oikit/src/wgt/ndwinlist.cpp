// ndwinlist.cpp - the kit's open windows, for those that look windows up by name
#include "oikit/ndwinlist.h"

#include "../kitstate.h"
#include "oikit/ndwin.h"

std::vector<NDWin*> NDTopLevelWindows() {
  std::vector<NDWin*> top;
  for (NDWin* win : oikit_detail::Kit().windows)
    if (win->GetParent() == nullptr && win->IsTerminated() == 0) top.push_back(win);
  return top;
}

namespace {

void CollectChildWindows(NDWgt* wgt, void* out) {
  if (auto* child = dynamic_cast<NDWin*>(wgt); child != nullptr && child->IsTerminated() == 0)
    static_cast<std::vector<NDWin*>*>(out)->push_back(child);
}

}  // namespace

std::vector<NDWin*> NDChildWindows(NDWin* win) {
  std::vector<NDWin*> children;
  if (win != nullptr) win->Propagate(CollectChildWindows, &children);
  return children;
}
