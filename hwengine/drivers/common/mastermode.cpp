// mastermode.cpp - the master-mode property and the handler that keeps exactly one master clock
#include "drivers/common/mastermode.h"

#include "drivers/common/conditionreport.h"
#include "containers/rwordered.h"
#include "drivers/common/handlertakeover.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/systems/system.h"

namespace {

constexpr unsigned long kArmAllModules = 5;

}  // namespace

void PropTheMasterMode::Reset() {
  if (resets_++ == 0) Property::Reset();
}

ExState PropHdlrTheMasterMode::Link(ConditionList& conditions) {
  if (active_ == 0) return 0;
  Property* own = nullptr;
  if (const ExState found = GetProperty("THE_MASTER", own, conditions); found >= 2) return found;
  System* system = GetSystem();
  if (system == nullptr) return StartupError(conditions, kDeepFailure);
  RWOrdered found;
  system->FindPropertiesByName("THE_MASTER", found);
  masters_.clear();
  for (unsigned long i = 0; i < found.entries(); ++i) {
    auto* master = static_cast<Property*>(found[i]);
    Pin* pin = master->FirstPin();
    if (pin == nullptr || pin->FindPinProperty("MASTER_SLAVE") == nullptr)
      return StartupError(conditions, "MASTER_SLAVE");
    masters_.push_back(master);
    TakeOverAnchors(*this, *master);
  }
  runStop_ = nullptr;
  if (masters_.size() <= 1) return 0;
  if (const ExState found = GetPropertyAtPin("RUN_STOP", runStop_, conditions); found >= 2)
    return found;
  // A run/stop change brings this handler into the checks, without a driver of its own.
  const PropertyAnchor* first = GetAnchor(0);
  runStop_->AddAnchorCopy(PropertyAnchor(runStop_, this, nullptr, first->GetPin()));
  return 0;
}

ExState PropHdlrTheMasterMode::Validate(ConditionList& conditions) {
  if (active_ == 0) return 0;
  unsigned long masters = 0;
  for (const Property* master : masters_)
    if (master->CurrentValue().ValueType() == DIuintT && master->CurrentValue().u() == 1) ++masters;
  if (masters == 1) {
    for (const Property* master : masters_)
      if (!(master->NewValue() == master->CurrentValue()))
        return Report(conditions, 2, "FW_ERR_MASTER_SLAVE_CHANGED");
  }
  if (runStop_ != nullptr && SequencerControlCode(runStop_->NewValue()) == kArmAllModules &&
      masters != 1)
    return Report(conditions, 1, "FW_ERR_NO_MASTER_KNOWN");
  return 0;
}
