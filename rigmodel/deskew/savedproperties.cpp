// savedproperties.cpp - the settings a deskew measurement changes, kept and put
// back
#include "basetypes/conditionlist.h"
#include "hwengine/transactions/transactionengine.h"
#include "savedproperty.h"
#include "sessions/instrument/propertyvalues.h"

// Settings are changed here and remembered with their former values, so that
// RestoreSavedProperties can write them back in one transaction. The old value is read before the
// new one is written. With known 0 the property is looked up first, and one that does not exist is
// skipped without a write or an entry; the save then passes known 1, which spares a second lookup.
ExState Deskew::SaveAndSetProperty(int known, const Dstring& name, const Dstring& signal,
                                   DataParcel& value, ConditionList& conditions) {
  if (known == 0) {
    int exists = 0;
    const ExState state = ExistProperty(name, signal, exists, conditions);
    if (state >= 2 || exists == 0) return state;
  }
  DataParcel old;
  const ExState state = GetProperty(name, signal, old, conditions);
  if (state >= 2) return state;
  return SaveGivenAndSetProperty(1, name, signal, value, old, conditions);
}

ExState Deskew::SaveGivenAndSetProperty(int known, const Dstring& name, const Dstring& signal,
                                        DataParcel& value, const DataParcel& oldValue,
                                        ConditionList& conditions) {
  ExState state = 0;
  if (known == 0) {
    int exists = 0;
    state = ExistProperty(name, signal, exists, conditions);
    if (state >= 2 || exists == 0) return state;
  }
  Raise(state, SetProperty(name, signal, value, conditions));
  // A failed write leaves no entry, so the restore covers only settings that were changed here.
  if (state < 2) saved_.push_back(SavedProperty{name, signal, oldValue});
  return state;
}

// A begin that fails only drops the list; once begun, the transaction ends
// whatever the writes gave.
ExState Deskew::RestoreSavedProperties(ConditionList& conditions) {
  ExState worst = BeginTransaction(conditions);
  if (worst >= 2) {
    saved_.clear();
    return worst;
  }
  for (SavedProperty& saved : saved_)
    Raise(worst, SetProperty(saved.name, saved.signal, saved.value, conditions));
  // The list is emptied even if some writes failed, so the next measurement starts with no
  // entries.
  saved_.clear();
  return Raise(worst, EndTransaction(VcRcKeepRecord, conditions));
}

unsigned Deskew::SavedPropertyCount() const { return static_cast<unsigned>(saved_.size()); }
