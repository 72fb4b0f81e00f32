// mouseout.cpp - the chain of widgets under the pointer and the mouse-out notices
#include "mouseout.h"

#include <algorithm>
#include <vector>

#include "oikit/ndwgt.h"

namespace oikit_detail {

namespace {

// The widgets under the pointer, and those that left it and still wait for their notice.
std::vector<NDWgt*>& Chain() {
  static std::vector<NDWgt*> chain;
  return chain;
}
std::vector<NDWgt*>& Leaving() {
  static std::vector<NDWgt*> leaving;
  return leaving;
}

void Erase(std::vector<NDWgt*>& list, NDWgt* wgt) { list.erase(std::remove(list.begin(), list.end(), wgt), list.end()); }

}  // namespace

void MouseOverChain(NDWgt* target) {
  std::vector<NDWgt*> now;
  for (NDWgt* w = target; w != nullptr; w = w->GetParent()) now.push_back(w);
  for (NDWgt* w : Chain())
    if (std::find(now.begin(), now.end(), w) == now.end()) Leaving().push_back(w);
  Chain() = now;
  // A handler may destroy other widgets that wait: those leave the list as they go.
  while (!Leaving().empty()) {
    NDWgt* w = Leaving().front();
    Leaving().erase(Leaving().begin());
    w->NfyMouseOut();
  }
}

void MouseOutForget(NDWgt* wgt) {
  Erase(Chain(), wgt);
  Erase(Leaving(), wgt);
}

}  // namespace oikit_detail
