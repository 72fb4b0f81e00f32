// qzPreferenceHolder.h - the preferences of one registry key, by name, loaded and saved as
// stored lines
#pragma once

#include <map>
#include <memory>
#include <string>

#include "qzcommon/qzRegKey.h"

class CQZPreferenceProperty;

// Holds every preference of its key: one string value per preference, completed by the
// defaults of the compiled-in definitions. Only changed preferences are written back.
class CqzPreferenceHolder {
 public:
  // Loads the key's values.
  CqzPreferenceHolder(HKEY root, const char* keyPath);
  CqzPreferenceHolder(const CqzPreferenceHolder&) = delete;
  CqzPreferenceHolder& operator=(const CqzPreferenceHolder&) = delete;
  virtual ~CqzPreferenceHolder();

  // The key's string values (each up to 500 bytes; a longer one ends the reading), then a
  // default preference for every definition that has no value of exactly its name.
  void Load();
  // Writes every changed preference and clears its changed flag, written or not.
  void Save();
  void Clear();
  int GetCount() const { return static_cast<int>(items_.size()); }
  // In name order; null past the end.
  CQZPreferenceProperty* GetItem(int index) const;
  // The first in name order whose name equals name regardless of letter case.
  CQZPreferenceProperty* FindByName(const std::string& name) const;

 private:
  std::map<std::string, std::unique_ptr<CQZPreferenceProperty>> items_;
  std::string keyPath_;
  CqzRegKey key_;
};
