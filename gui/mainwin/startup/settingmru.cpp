// settingmru.cpp - the recent start-ups in memory and in the registry slots 1 to 4
#include "mainwin/settingmru.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "panelcore/profiles.h"
#include "panelcore/startupchoice.h"
#include "registry/registry.h"
#include "registryvalues.h"

using namespace startupreg;

namespace {

Dstring SlotKey(unsigned slot) {
  Dstring key;
  key.sprintf("%s\\ParameterSetMRU%u", kGuiKey, slot);
  return key;
}

}  // namespace

SettingMRUItem::SettingMRUItem(const Dstring& server, const Dstring& port, const Dstring& system, int option,
                               const Dstring& setting, const Dstring& cableDelay)
    : mServer(server), mPort(port), mSystem(system), mSettingOption(option), mSetting(setting),
      mCableDelay(cableDelay) {}

bool SettingMRUItem::isEqual(const SettingMRUItem& other) const {
  if (mServer != other.mServer || mPort != other.mPort || mSystem != other.mSystem ||
      mSettingOption != other.mSettingOption)
    return false;
  if (mSettingOption != panelcore::kSettingOpen) return true;
  return mSetting == other.mSetting && mCableDelay == other.mCableDelay;
}

int SettingMRUItem::SlotExists(unsigned slot, int& exists, ConditionList& conditions) {
  exists = Has(SlotKey(slot), "Server", conditions) ? 1 : 0;
  return 0;
}

int SettingMRUItem::DeleteSlot(unsigned slot, ConditionList& conditions) {
  return VYRRegistryProfile::DeleteKey(registry::Hive::LocalMachine, SlotKey(slot), conditions);
}

int SettingMRUItem::ReadFromRegistry(unsigned slot, ConditionList& conditions) {
  const Dstring key = SlotKey(slot);
  Dstring option;
  int result = 0;
  result = std::max(result, ReadIfThere(key, "Server", mServer, conditions));
  result = std::max(result, ReadIfThere(key, "Port", mPort, conditions));
  result = std::max(result, ReadIfThere(key, "System", mSystem, conditions));
  result = std::max(result, ReadIfThere(key, "SettingOption", option, conditions));
  result = std::max(result, ReadIfThere(key, "Setting", mSetting, conditions));
  result = std::max(result, ReadIfThere(key, "CableDelay", mCableDelay, conditions));
  mSettingOption = option == "open" ? panelcore::kSettingOpen
                   : option == "new" ? panelcore::kSettingNew
                                     : panelcore::kSettingUse;
  return result;
}

int SettingMRUItem::WriteToRegistry(unsigned slot, ConditionList& conditions) const {
  const Dstring key = SlotKey(slot);
  int result = 0;
  result = std::max(result, Write(key, "Server", mServer, conditions));
  result = std::max(result, Write(key, "Port", mPort, conditions));
  result = std::max(result, Write(key, "System", mSystem, conditions));
  result = std::max(result, Write(key, "SettingOption", SettingOptionWord(mSettingOption), conditions));
  result = std::max(result, Write(key, "Setting", mSetting, conditions));
  result = std::max(result, Write(key, "CableDelay", mCableDelay, conditions));
  return result;
}

void SettingMRU::Add(std::unique_ptr<SettingMRUItem> item) {
  mItems.erase(std::remove_if(mItems.begin(), mItems.end(),
                              [&](const std::unique_ptr<SettingMRUItem>& old) { return old->isEqual(*item); }),
               mItems.end());
  mItems.insert(mItems.begin(), std::move(item));
  if (mItems.size() > kMaxEntries) mItems.resize(kMaxEntries);
}

SettingMRU* GetSettingMRU() {
  static SettingMRU list;
  return &list;
}

int ReadSettingMRU(ConditionList& conditions) {
  SettingMRU& list = *GetSettingMRU();
  list.clearAndDestroy();
  for (unsigned slot = 1; slot <= SettingMRU::kMaxEntries; ++slot) {
    int exists = 0;
    SettingMRUItem::SlotExists(slot, exists, conditions);
    if (exists == 0) return 0;
    auto item = std::make_unique<SettingMRUItem>();
    if (int result = item->ReadFromRegistry(slot, conditions)) return result;
    list.Append(std::move(item));
  }
  return 0;
}

void AddToSettingMRU(SettingMRUItem* item) { GetSettingMRU()->Add(std::unique_ptr<SettingMRUItem>(item)); }

int WriteSettingMRU(ConditionList& conditions) {
  {
    ConditionList ignored;
    for (unsigned slot = 1; slot <= SettingMRU::kMaxEntries; ++slot) SettingMRUItem::DeleteSlot(slot, ignored);
  }
  const SettingMRU& list = *GetSettingMRU();
  int result = 0;
  for (unsigned long n = 1; n <= list.entries(); ++n)
    result = std::max(result, list.GetItem(n)->WriteToRegistry(static_cast<unsigned>(n), conditions));
  return result;
}
