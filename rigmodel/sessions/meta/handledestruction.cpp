// handledestruction.cpp - INSTrument:HANDle:DESTroy, dying clients and the meta teardown
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dstringlist.h"
#include "parser/parserclass.h"
#include "rigmodel/measurementmanager.h"
#include "rigmodel/vyrinstandmanager.h"
#include "sessions/meta/handletable.h"

ExState VyrInstAndManager::DestroyHandleCommand(int client, const Dstring& handle,
                                                ConditionList& conditions,
                                                bool tellMeasurementManager) {
  bool shared = false;
  Dstring name = handle;
  ExState worst = DestroyHandleEntry(client, name, shared, conditions);
  if (worst >= 2) return worst;
  if (shared) {
    worst = std::max(worst, GetParser()->UnregisterApplicationHandle(client, name, conditions));
  } else if (tellMeasurementManager) {
    worst = std::max(worst, measurementManager_->ReleaseHandle(client, name, conditions));
  }
  return worst;
}

// A shared application only forgets the handle; the last handle takes its application along.
ExState VyrInstAndManager::DestroyHandleEntry(int client, Dstring& handle, bool& shared,
                                              ConditionList& conditions) {
  shared = false;
  ConditionListLoader loader(conditions);
  if (handles_->Entries() == 0) {
    loader.ConditionToken("KESS_NO_HANDLE_AVAILABLE");
    loader.ConditionDone();
    return 2;
  }
  const std::size_t index = handles_->Find(handle);
  if (index == HandleTable::kNotFound) {
    loader.ConditionToken("KESS_INVALID_HANDLE");
    loader.ConditionDone();
    return 2;
  }
  if (index == 0) {
    loader.ConditionToken("KESS_CAN_NOT_DELETE_META_HANDLE");
    loader.ConditionArgument(handle);
    loader.ConditionDone();
    return 2;
  }
  Dstring kind;
  ParserApplication* application = nullptr;
  handles_->Entry(index, handle, kind, application);
  shared = handles_->IsSharedApplication(index);
  handles_->RemoveEntry(index);
  if (shared) {
    application->ReleaseLock(handle);
    application->ForgetHandle(client, handle);
    return 0;
  }
  // Measurements bound to the application let go of it while it still serves their runs.
  if (measurementManager_ != nullptr) measurementManager_->ApplicationGoing(application);
  const ExState result = application->ReleaseHandle(client, handle, conditions);
  delete application;
  return result;
}

// Aliases are withdrawn from the parser too, so that none leads to a destroyed application.
void VyrInstAndManager::DestroyAllHandles() {
  DstringList names;
  ConditionList discarded;
  handles_->HandleNames(names, discarded);
  for (unsigned long i = 1; i < names.length(); ++i)
    DestroyHandleCommand(0, names[i], discarded, false);
}
