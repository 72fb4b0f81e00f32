// kitstate.cpp - the kit's process state and its backend
#include "../kitstate.h"

#include "../dat/dat.h"
#include "display/headless.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace oikit_detail {

namespace {

// Builds the kit's process state on first use and hands out the display backend. The first call to
// Kit sets the default dispatcher and registers the widget classes, then the value classes; later
// calls return the same object. Backend reads that state and fills in a headless backend when none
// is set. NewValue supplies the factory of each value class: it default-constructs the resource
// and ignores the construct record.
template <class T>
NDRes* NewValue(const NDResConstruct*) {
  return new T();
}

// The value resource classes, so that InheritsFrom knows them by name.
void RegisterValueClasses() {
  // Each value class sits directly below the root and brings no field table, so a field lookup on
  // it finds nothing.
  NDRClas* root = NDRClas::Root();
  NDRClas::CPlusRegister("NDColor", NewValue<NDColor>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDColorList", NewValue<NDColorList>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDPen", NewValue<NDPen>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDPatt", NewValue<NDPatt>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDIcon", NewValue<NDIcon>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDCursor", NewValue<NDCursor>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDFont", NewValue<NDFont>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDStrR", NewValue<NDStrR>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDStrL", NewValue<NDStrL>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDMnu", NewValue<NDMnu>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDKyLst", NewValue<NDKyLst>, NDResDelete, nullptr, root, nullptr);
  NDRClas::CPlusRegister("NDTBar", NewValue<NDTBar>, NDResDelete, nullptr, root, nullptr);
}

}  // namespace

KitState& Kit() {
  // The lambda runs on the first call only, so the registrations are made once.
  static KitState* state = [] {
    static KitState kit;
    kit.dispatch = NDEvent::DefDispatch;
    // The kit's own classes, so that resource files can name them from the start.
    RegisterWidgetClasses();
    RegisterValueClasses();
    return &kit;
  }();
  return *state;
}

display::Backend& Backend() {
  KitState& kit = Kit();
  // A backend already set is used as it is. The fallback is owned by ownBackend, while backend
  // only points to it.
  if (!kit.backend) {
    kit.ownBackend = std::make_unique<display::HeadlessBackend>();
    kit.backend = kit.ownBackend.get();
  }
  return *kit.backend;
}

}  // namespace oikit_detail
