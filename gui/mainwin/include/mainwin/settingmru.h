// settingmru.h - the recent start-ups: up to four, most recent first, kept in the registry
#pragma once

#include <memory>
#include <vector>

#include "basetypes/dstring.h"

class ConditionList;

// One recent start-up, under "SOFTWARE\Velmora\Velmora 38655\Gui\ParameterSetMRU<slot>".
// Registry results combine by taking the largest.
class SettingMRUItem {
public:
  SettingMRUItem() = default;
  SettingMRUItem(const Dstring& server, const Dstring& port, const Dstring& system, int option,
                 const Dstring& setting, const Dstring& cableDelay);
  // Server, port, system and option; setting and cable delay too for an opened setting.
  bool isEqual(const SettingMRUItem& other) const;
  static int SlotExists(unsigned slot, int& exists, ConditionList& conditions);
  static int DeleteSlot(unsigned slot, ConditionList& conditions);
  int ReadFromRegistry(unsigned slot, ConditionList& conditions);
  int WriteToRegistry(unsigned slot, ConditionList& conditions) const;
  // The main window's menu text of the entry; empty for an option it cannot say.
  Dstring GetMenuLabel() const;

  Dstring mServer;
  Dstring mPort;
  Dstring mSystem;
  int mSettingOption = 0;
  Dstring mSetting;
  Dstring mCableDelay;
};

class SettingMRU {
public:
  static constexpr unsigned kMaxEntries = 4;
  unsigned long entries() const { return mItems.size(); }
  // n from 1 (the most recent) to entries().
  SettingMRUItem* GetItem(unsigned long n) const { return mItems.at(n - 1).get(); }
  void clearAndDestroy() { mItems.clear(); }
  // Puts the entry first, dropping an equal one and those beyond the fourth.
  void Add(std::unique_ptr<SettingMRUItem> item);
  void Append(std::unique_ptr<SettingMRUItem> item) { mItems.push_back(std::move(item)); }

private:
  std::vector<std::unique_ptr<SettingMRUItem>> mItems;
};

// The GUI's one list.
SettingMRU* GetSettingMRU();
int ReadSettingMRU(ConditionList& conditions);
void AddToSettingMRU(SettingMRUItem* item);  // the list takes the entry
int WriteSettingMRU(ConditionList& conditions);
