// handletable.h - the meta application's table of handles, in creation order
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>

#include "basetypes/exstate.h"
#include "rigmodel/vyrinstrument.h"

class ConditionList;
class Dstring;
class DstringList;
class Mutex;
class ParserApplication;
class RWOrdered;
class VyrHdlItem;

// Entry 0 is the meta handle "VYR"; several entries may lead to one application, which the
// table as a whole owns (the meta application destroys it with its last entry). The table
// has its own guard, held only inside one operation, so that a dying client's locks can be
// released without waiting for a running meta command.
//   table.AddHandleEntry(client, "_GEN", "KESS", "SYS1", application, conditions);
//   if (table.SystemUsage("SYS1") == 2) ...
class HandleTable {
public:
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

  HandleTable();
  ~HandleTable();  // destroys the entries, not their applications
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;

  // client 0 makes a handle every client reaches.
  ExState AddHandleEntry(int client, const Dstring& handle, const Dstring& applicationName,
                         const Dstring& systemName, ParserApplication* application,
                         ConditionList& conditions);
  // "\"VYR\",\"_GEN\"": every handle in quotes, comma separated.
  ExState HandleListText(Dstring& text, ConditionList& conditions) const;
  ExState HandleNames(DstringList& names, ConditionList& conditions) const;
  // Whether an entry has exactly this name; does not walk the entries.
  bool HasHandle(const Dstring& handle) const;
  // True when an entry from 1 on other than index leads to the same application.
  bool IsSharedApplication(std::size_t index) const;
  // The handle and application of the first entry on systemName (outs untouched when none);
  // an entry of another application kind refuses.
  ExState FindSystemHolder(const Dstring& applicationName, const Dstring& systemName,
                           Dstring& handle, ParserApplication*& application,
                           ConditionList& conditions) const;
  bool IsSystemUsed(const Dstring& systemName) const;
  unsigned long SystemUsage(const Dstring& systemName) const;
  int RegisterCallbackWithAll(VyrHostCallback callback) const;

  std::size_t Entries() const;
  // The entries that client created (none for client 0, the instrument's own).
  std::size_t EntriesOf(int client) const;
  // Of the entries client reaches (its own and every client's; client 0 reaches all), the one
  // of exactly that name, else the first whose name differs from it only in case; kNotFound
  // when absent.
  std::size_t Find(const Dstring& handle, int client) const;
  // Copies of entry index's texts and its application.
  void Entry(std::size_t index, Dstring& handle, Dstring& applicationName,
             ParserApplication*& application) const;
  void RemoveEntry(std::size_t index);
  // Calls visit for the application of every entry from 1 on, under the guard: an
  // application is not destroyed before its entry is removed.
  void ForEachApplication(const std::function<void(ParserApplication*)>& visit) const;

private:
  void Get() const;
  void Release() const;
  const VyrHdlItem& At(std::size_t index) const;
  bool Reaches(int client, std::size_t index) const;

  RWOrdered* entries_;
  std::unordered_multiset<std::string> names_;  // of the entries, for HasHandle
  Mutex* guard_;
};
