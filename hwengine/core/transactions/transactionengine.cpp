// transactionengine.cpp - begin, set, check, end, abort and reset of a system's transactions
#include "hwengine/transactions/transactionengine.h"

#include <algorithm>
#include <vector>

#include "basetypes/conditionlistloader.h"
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

void AddToken(ConditionList& conditions, const char* token) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
}

template <class T>
std::vector<T*> Members(RWSet& set) {
  std::vector<T*> members;
  members.reserve(set.entries());
  RWSetIterator next(set);
  while (RWCollectable* item = next()) members.push_back(static_cast<T*>(item));
  return members;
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
  AddToken(conditions, owner_ == kNoOwner ? "FWFW_NO_TRANSACTION" : "FWFW_WRONG_TRANSACTION");
  return 2;
}

ExState TransactionEngine::OutsideCheck(int session, ConditionList& conditions) const {
  if (owner_ == kNoOwner) return 0;
  if (owner_ != session) return 3;
  AddToken(conditions, "FWFW_WRONG_TRANSACTION");
  return 2;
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
    RWSet handlers;
    for (Property* property : Members<Property>(properties))
      property->CollectHandlersOfLevel(level, handlers);
    for (PropertyHandler* handler : Members<PropertyHandler>(handlers))
      result = std::max(result, handler->Check(conditions));
    if (result >= 2) break;
  }
  return result;
}

ExState TransactionEngine::ExecuteDrivers(RWSet& drivers, ConditionList& conditions) {
  const unsigned long start = PortableGetTickCount();
  ExState worst = 0;
  double largestTimeOut = 0.0;
  std::vector<HardwareDriver*> pending;
  for (HardwareDriver* driver : Members<HardwareDriver>(drivers)) {
    largestTimeOut = std::max(largestTimeOut, driver->GetTimeOut());
    if (!driver->IsActive()) continue;
    const int again = driver->Execute(worst, conditions);
    if (worst >= 2) return worst;
    if (again != 0) pending.push_back(driver);
  }
  std::vector<HardwareDriver*> next;
  while (!pending.empty()) {
    if (goAgainDelay_ > 0.0f) PortableSleep(goAgainDelay_);
    next.clear();
    for (HardwareDriver* driver : pending) {
      const int again = driver->GoAgain(worst, conditions);
      if (worst >= 2) return worst;
      if (again != 0) next.push_back(driver);
    }
    if (next.empty()) break;
    const double elapsed = PortableTimeDiff(start, PortableGetTickCount()) / 1000.0;
    const ModuleIo* io = system_.GetModuleIo();
    const bool timeOutsEnabled = io == nullptr || io->GetTimeOutEnabled() != 0;
    if (timeOutsEnabled && elapsed > largestTimeOut) {
      ConditionListLoader loader(conditions);
      loader.ConditionToken("FWFW_HWDRIVER_TIMEOUT");
      loader.ConditionArgument(largestTimeOut);
      loader.ConditionDone();
      return 2;
    }
    pending.swap(next);
  }
  return worst;
}

void TransactionEngine::RollbackAll() {
  for (Property* property : Members<Property>(CurrentChangeSet())) property->Rollback();
}

void TransactionEngine::CommitAll() {
  for (Property* property : Members<Property>(CurrentChangeSet())) property->Commit();
}

ExState TransactionEngine::Check(int session, ConditionList& conditions) {
  if (const ExState check = OwnerCheck(session, conditions); check != 0) return check;
  if (worstSetState_ > 1) AddToken(conditions, "FWFW_WARN_ERR_DURING_SET");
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
    AddToken(conditions, "FWFW_WARN_ERR_DURING_SET");
    result = 1;
  }
  RWSet& changed = CurrentChangeSet();
  if (changed.entries() == 0) return result;

  const ExState handlers = checked_ ? checkResult_ : RunHandlerPasses(changed, conditions);
  result = std::max(result, handlers);
  if (result < 2) {
    RWSet drivers;
    for (Property* property : Members<Property>(changed)) property->CollectDrivers(drivers);
    const ExState written = ExecuteDrivers(drivers, conditions);
    result = std::max(result, written);
    if (written >= 2) {
      RollbackAll();
      if (ExecuteDrivers(drivers, conditions) >= 2)
        AddToken(conditions, "FWFW_STRANGE_ERR_AFTER_ROLLBACK");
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
  if (handlers < 2) {
    RWSet drivers;
    property.CollectDrivers(drivers);
    result = std::max(result, ExecuteDrivers(drivers, conditions));
  }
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
