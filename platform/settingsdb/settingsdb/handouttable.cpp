// handouttable.cpp - the records an interface has handed out, with their reference counts
#include "handouttable.h"

#include "settingsdb/stitem.h"

HandoutTable::HandoutTable() = default;

HandoutTable::~HandoutTable() = default;

STItem* HandoutTable::Acquire(Kind kind, const std::string& folder, const std::string& name) {
  const auto found = entries_.find(Key{kind, folder, name});
  if (found == entries_.end()) return nullptr;
  ++found->second.references;
  return found->second.item.get();
}

STItem* HandoutTable::Add(Kind kind, const std::string& folder, const std::string& name,
                          std::unique_ptr<STItem> item) {
  Entry& entry = entries_[Key{kind, folder, name}];
  entry.item = std::move(item);
  entry.references = 1;
  return entry.item.get();
}

std::map<HandoutTable::Key, HandoutTable::Entry>::iterator HandoutTable::FindByAddress(const STItem* item) {
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
    if (entry->second.item.get() == item) return entry;
  return entries_.end();
}

bool HandoutTable::Holds(const STItem* item) const {
  for (const auto& entry : entries_)
    if (entry.second.item.get() == item) return true;
  return false;
}

bool HandoutTable::Release(const STItem* item) {
  const auto found = FindByAddress(item);
  if (found == entries_.end()) return false;
  if (--found->second.references == 0) entries_.erase(found);
  return true;
}
