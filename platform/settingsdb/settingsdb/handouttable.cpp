// handouttable.cpp - the records an interface has handed out, with their reference counts
#include "handouttable.h"

#include "settingsdb/stitem.h"

namespace {

// Keeps handed-out records alive by counting references in a multimap keyed by kind, folder and
// name. Lookups by name go through the key, while lookups by pointer scan the entries and compare
// addresses, so an unknown pointer is refused without being dereferenced. A record starts with one
// reference, each Acquire adds one, and the Release that reaches zero destroys it.
template <class Entries>
auto FindAddressIn(Entries& entries, const STItem* item) {
  for (auto entry = entries.begin(); entry != entries.end(); ++entry)
    if (entry->second.item.get() == item) return entry;
  return entries.end();
}

}  // namespace

HandoutTable::HandoutTable() = default;

HandoutTable::~HandoutTable() = default;

std::multimap<HandoutTable::Key, HandoutTable::Entry>::iterator HandoutTable::FindShared(
    Kind kind, const std::string& folder, const std::string& name) {
  // Several rewrite entries may share one key, so a lookup by name would pick an arbitrary one.
  return kind == Kind::Rewrite ? entries_.end() : entries_.find(Key{kind, folder, name});
}

STItem* HandoutTable::Find(Kind kind, const std::string& folder, const std::string& name) {
  const auto found = FindShared(kind, folder, name);
  return found != entries_.end() ? found->second.item.get() : nullptr;
}

STItem* HandoutTable::Acquire(Kind kind, const std::string& folder, const std::string& name) {
  const auto found = FindShared(kind, folder, name);
  if (found == entries_.end()) return nullptr;
  ++found->second.references;
  return found->second.item.get();
}

STItem* HandoutTable::Add(Kind kind, const std::string& folder, const std::string& name,
                          std::unique_ptr<STItem> item) {
  // The multimap accepts a second entry under the same key, so a caller adding a shared record
  // tries Acquire first.
  Entry& entry = entries_.emplace(Key{kind, folder, name}, Entry())->second;
  entry.item = std::move(item);
  entry.references = 1;
  return entry.item.get();
}

bool HandoutTable::Holds(const STItem* item) const { return FindAddressIn(entries_, item) != entries_.end(); }

bool HandoutTable::Holds(const STItem* item, Kind kind) const {
  const auto found = FindAddressIn(entries_, item);
  return found != entries_.end() && std::get<0>(found->first) == kind;
}

bool HandoutTable::Release(const STItem* item) {
  const auto found = FindAddressIn(entries_, item);
  if (found == entries_.end()) return false;
  // After Add and one Acquire the count is 2: the first Release leaves 1, the second erases the
  // entry and its record.
  if (--found->second.references == 0) entries_.erase(found);
  return true;
}
