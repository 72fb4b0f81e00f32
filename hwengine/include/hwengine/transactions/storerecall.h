// storerecall.h - a system's property values saved to and restored from a settings record
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;
class STSetting;
class System;

// The folder rules of one store or recall: a filter expression that folder names must match,
// a mapping expression whose first match is replaced by the replacement text. Empty texts are
// off.
struct FolderNaming {
  const Dstring& filter;
  const Dstring& mapping;
  const Dstring& replacement;
};

// The category flags that select stored values; a mask without any of them stores and
// recalls nothing.
inline constexpr unsigned short kStorageCategories = 0x07F0;

// Writes one folder per signal (every pin with AllSignals in the mask), named by the pin's
// displayed name, holding one item per property whose categories share a bit with the mask:
// its current value followed by its attribute text. Needs the session's open transaction;
// stops at the first folder the record refuses.
//   ExState r = StoreSettings(system, kCatTiming | kCatLevels, naming, setting, session, c);
ExState StoreSettings(System& system, unsigned short mask, const FolderNaming& naming,
                      STSetting& setting, int session, ConditionList& conditions);

// Resets the ResetOnRecall properties, then sets every stored item of the mask's categories
// as the new value of its property in the session's open transaction (the stored name
// "DELay" sets "TIME"), with its attribute text. Folders of unknown signals and properties
// that are NoStoreRecall are skipped; every item is tried.
ExState RecallSettings(System& system, unsigned short mask, const FolderNaming& naming,
                       STSetting& setting, int session, ConditionList& conditions);
