// kitstate.cpp - the kit's process state and its backend
#include "../kitstate.h"

#include "display/headless.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace oikit_detail {

KitState& Kit() {
  static KitState* state = [] {
    static KitState kit;
    kit.dispatch = NDEvent::DefDispatch;
    // The kit's own classes, so that resource files can name them from the start.
    NDWin::Class();
    NDTArea::Class();
    NDIArea::Class();
    NDPBut::Class();
    return &kit;
  }();
  return *state;
}

display::Backend& Backend() {
  KitState& kit = Kit();
  if (!kit.backend) {
    kit.ownBackend = std::make_unique<display::HeadlessBackend>();
    kit.backend = kit.ownBackend.get();
  }
  return *kit.backend;
}

}  // namespace oikit_detail
