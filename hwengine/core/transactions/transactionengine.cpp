// transactionengine.cpp - begin, set, check, end, abort and reset of a system's transactions
#include "hwengine/transactions/transactionengine.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "basetypes/conditionreport.h"
#include "basetypes/osthread.h"
#include "containers/rwhashdictionaryiterator.h"
#include "containers/rwsetiterator.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/systems/system.h"

namespace {

template <class T>
std::vector<T*> Members(RWSet& set) {
  std::vector<T*> members;
  members.reserve(set.entries());
  RWSetIterator next(set);
  while (RWCollectable* item = next()) members.push_back(static_cast<T*>(item));
  return members;
}

// The properties of the set in the order they were set: each set takes the next change stamp.
std::vector<Property*> InSetOrder(RWSet& properties) {
  std::vector<Property*> ordered = Members<Property>(properties);
  std::sort(ordered.begin(), ordered.end(), [](const Property* a, const Property* b) {
    return a->GetChangeStamp() < b->GetChangeStamp();
  });
  return ordered;
}

// The handlers or drivers (as `serving` picks them from an anchor) of the properties, each once,
// in the properties' order and, per property, in the order of its anchors.
template <class T, class Serving>
std::vector<T*> ServingItems(const std::vector<Property*>& properties, Serving serving) {
  std::vector<T*> items;
  std::unordered_set<const T*> seen;
  for (const Property* property : properties)
    for (unsigned long i = 0; i < property->GetAnchorCount(); ++i)
      if (T* item = serving(*property->GetAnchor(i)); item != nullptr && seen.insert(item).second)
        items.push_back(item);
  return items;
}

}  // namespace

TransactionEngine::TransactionEngine(System& system) : system_(system) {}

TransactionEngine::~TransactionEngine() = default;

ExState TransactionEngine::Begin(int session) {
  if (owner_ != kNoOwner) return 3;
  owner_ = session;
  worstSetState_ = 0;
  checkResult_ = 0;
  checked_ = 0;
  transactionStamp_ = changeCounter_;
  return 0;
}

ExState TransactionEngine::OwnerCheck(int session, ConditionList& conditions) const {
  if (owner_ != kNoOwner && owner_ == session) return 0;
  return Report(conditions, 2,
                owner_ == kNoOwner ? "FWFW_NO_TRANSACTION" : "FWFW_WRONG_TRANSACTION");
}

ExState TransactionEngine::OutsideCheck(int session, ConditionList& conditions) const {
  if (owner_ == kNoOwner) return 0;
  if (owner_ != session) return 3;
  return Report(conditions, 2, "FWFW_WRONG_TRANSACTION");
}

bool TransactionEngine::IsChangedInTransaction(const Property& property) const {
  return property.GetChangeStamp() >= transactionStamp_;
}

ExState TransactionEngine::Set(Property& property, const DataParcel& value, int mode,
                               bool overwrite, ConditionList& conditions) {
  checked_ = 0;
  if (!overwrite && IsChangedInTransaction(property)) return 0;
  ExState result = 0;
  switch (mode) {
    case kSetHighLimit: result = property.SetHLim(value, conditions); break;
    case kSetLowLimit: result = property.SetLLim(value, conditions); break;
    default: result = property.SetNewValue(value, conditions); break;
  }
  RaiseWorstSetState(result);
  // A refused value still enters the change set, so that the end reports the failed set.
  property.SetChangeStamp(changeCounter_++);
  CurrentChangeSet().insert(&property);
  return result;
}

void TransactionEngine::RaiseWorstSetState(ExState state) {
  worstSetState_ = std::max(worstSetState_, state);
}

void TransactionEngine::MarkChanged(Property& property) {
  if (IsChangedInTransaction(property)) return;
  property.SetChangeStamp(changeCounter_++);
  CurrentChangeSet().insert(&property);
}

ExState TransactionEngine::RunHandlerPasses(RWSet& properties, ConditionList& conditions) {
  ExState result = 0;
  for (int level = 2; level >= 0; --level) {
    const auto handlers = ServingItems<PropertyHandler>(
        InSetOrder(properties), [level](const PropertyAnchor& anchor) -> PropertyHandler* {
          PropertyHandler* handler = anchor.GetHandler();
          return handler != nullptr && handler->GetLevel() == level ? handler : nullptr;
        });
    for (PropertyHandler* handler : handlers) result = std::max(result, handler->Check(conditions));
    if (result >= 2) break;
  }
  return result;
}

std::vector<HardwareDriver*> TransactionEngine::DriversOf(RWSet& properties) {
  return ServingItems<HardwareDriver>(
      InSetOrder(properties), [](const PropertyAnchor& anchor) { return anchor.GetDriver(); });
}

ExState TransactionEngine::ExecuteDrivers(const std::vector<HardwareDriver*>& drivers,
                                          ConditionList& conditions) {
  const unsigned long start = PortableGetTickCount();
  double largestTimeOut = 0.0;
  for (const HardwareDriver* driver : drivers)
    largestTimeOut = std::max(largestTimeOut, driver->GetTimeOut());
  ExState worst = 0;
  // Each driver is done before the next begins, so that no driver's pin selection or frame
  // comes between another driver's selection and the writes it selected for.
  for (HardwareDriver* driver : drivers) {
    if (!driver->IsActive()) continue;
    for (int again = driver->Execute(worst, conditions); again != 0;
         again = driver->GoAgain(worst, conditions)) {
      if (worst >= 2) return worst;
      if (TimedOut(start, largestTimeOut, conditions)) return 2;
      if (goAgainDelay_ > 0.0f) PortableSleep(goAgainDelay_);
    }
    if (worst >= 2) return worst;
  }
  return worst;
}

bool TransactionEngine::TimedOut(unsigned long start, double largestTimeOut,
                                 ConditionList& conditions) const {
  const double elapsed = PortableTimeDiff(start, PortableGetTickCount()) / 1000.0;
  const ModuleIo* io = system_.GetModuleIo();
  const bool timeOutsEnabled = io == nullptr || io->GetTimeOutEnabled() != 0;
  if (!timeOutsEnabled || elapsed <= largestTimeOut) return false;
  Report(conditions, 2, "FWFW_HWDRIVER_TIMEOUT", largestTimeOut);
  return true;
}

void TransactionEngine::RollbackAll() {
  for (Property* property : Members<Property>(CurrentChangeSet())) property->Rollback();
}

void TransactionEngine::CommitAll() {
  for (Property* property : Members<Property>(CurrentChangeSet())) property->Commit();
}

ExState TransactionEngine::Check(int session, ConditionList& conditions) {
  if (const ExState check = OwnerCheck(session, conditions); check != 0) return check;
  if (worstSetState_ > 1) Report(conditions, 1, "FWFW_WARN_ERR_DURING_SET");
  if (CurrentChangeSet().entries() == 0) return 0;
  checkResult_ = std::max(0, RunHandlerPasses(CurrentChangeSet(), conditions));
  checked_ = 1;
  return checkResult_;
}

ExState TransactionEngine::Abort(int session, ConditionList& conditions) {
  if (const ExState check = OwnerCheck(session, conditions); check != 0) return check;
  owner_ = kNoOwner;
  RollbackAll();
  current_ = 1 - current_;
  CurrentChangeSet().clear();
  return 0;
}

ExState TransactionEngine::End(int session, VcRcMode mode, ConditionList& conditions) {
  if (const ExState check = OwnerCheck(session, conditions); check != 0) return check;
  owner_ = kNoOwner;
  ExState result = 0;
  if (worstSetState_ >= 2) {
    result = Report(conditions, 1, "FWFW_WARN_ERR_DURING_SET");
  }
  RWSet& changed = CurrentChangeSet();
  if (changed.entries() == 0) return result;

  const ExState handlers = checked_ ? checkResult_ : RunHandlerPasses(changed, conditions);
  result = std::max(result, handlers);
  if (result < 2) {
    const std::vector<HardwareDriver*> drivers = DriversOf(changed);
    const ExState written = ExecuteDrivers(drivers, conditions);
    result = std::max(result, written);
    if (written >= 2) {
      RollbackAll();
      if (ExecuteDrivers(drivers, conditions) >= 2)
        Report(conditions, 2, "FWFW_STRANGE_ERR_AFTER_ROLLBACK");
    } else {
      CommitAll();
    }
  } else {
    RollbackAll();
  }
  result = std::max(result, UnlockInstruments(conditions));

  if (mode == VcRcNewRecord) current_ = 1 - current_;
  CurrentChangeSet().clear();
  return result;
}

ExState TransactionEngine::Reset(int session, bool hard, ConditionList& conditions) {
  if (const ExState check = OwnerCheck(session, conditions); check != 0) return check;
  ResetProperties(1, hard);
  return 0;
}

void TransactionEngine::ResetProperties(int mode, bool hard) {
  for (unsigned long i = 0; i < system_.GetPinCount(); ++i) {
    RWHashDictionaryIterator next(system_.GetPin(i)->GetPropertyDictionary());
    while (next() != nullptr) {
      Property* property = static_cast<PropertyAnchor*>(next.value())->GetProperty();
      if (property == nullptr) continue;
      const unsigned short flags = property->GetCategoryFlags();
      if (hard || (flags & kCatResetOnRecall) != 0 ||
          (mode == 1 && (flags & kCatNoStoreRecall) == 0)) {
        property->Reset();
        MarkChanged(*property);
      }
    }
  }
}

ExState TransactionEngine::BypassSet(Property& property, const DataParcel& value,
                                     ConditionList& conditions) {
  ExState result = property.SetNewValue(value, conditions);
  RWSet single;
  single.insert(&property);
  const ExState handlers = RunHandlerPasses(single, conditions);
  result = std::max(result, handlers);
  if (handlers < 2) result = std::max(result, ExecuteDrivers(DriversOf(single), conditions));
  return result;
}

ExState TransactionEngine::UnlockInstruments(ConditionList& conditions) {
  ModuleIo* io = system_.GetModuleIo();
  if (io == nullptr) return 0;
  ExState result = 0;
  for (unsigned long i = 0; Instrument* instrument = system_.GetInstrument(i); ++i)
    result = std::max(result, io->Unlock(*instrument, conditions));
  return result;
}
