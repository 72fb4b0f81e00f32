// handletable.cpp - entries of the handle table and the questions asked of them
#include "sessions/meta/handletable.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstringlist.h"
#include "basetypes/mutexhold.h"
#include "containers/rwordered.h"
#include "parser/parserapplication.h"
#include "sessions/meta/vyrhdlitem.h"

namespace {

Dstring UpperCase(const Dstring& text) {
  Dstring upper = OwnCopy(text);
  upper.toUpper();
  return upper;
}

ExState NoHandle(ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("KESS_NO_HANDLE_AVAILABLE");
  loader.ConditionDone();
  return 2;
}

}  // namespace

HandleTable::HandleTable() : entries_(new RWOrdered(64)), guard_(new Mutex) {}

HandleTable::~HandleTable() {
  entries_->clearAndDestroy();
  delete guard_;
  delete entries_;
}

const VyrHdlItem& HandleTable::At(std::size_t index) const {
  return *static_cast<const VyrHdlItem*>((*entries_)[index]);
}

bool HandleTable::Reaches(int client, std::size_t index) const {
  const int owner = At(index).owner;
  return client == 0 || owner == 0 || owner == client;
}

ExState HandleTable::AddHandleEntry(int client, const Dstring& handle,
                                    const Dstring& applicationName, const Dstring& systemName,
                                    ParserApplication* application, ConditionList&) {
  auto* entry = new VyrHdlItem(client, handle, applicationName, systemName, application);
  MutexHold guarded(*guard_);
  entries_->append(entry);
  names_.emplace(handle.c_str(), handle.length());
  return 0;
}

bool HandleTable::HasHandle(const Dstring& handle) const {
  MutexHold guarded(*guard_);
  return names_.count(std::string(handle.c_str(), handle.length())) != 0;
}

ExState HandleTable::HandleListText(Dstring& text, ConditionList& conditions) const {
  MutexHold guarded(*guard_);
  if (entries_->isEmpty()) return NoHandle(conditions);
  Dstring list;
  for (std::size_t i = 0; i < entries_->entries(); ++i) {
    if (i > 0) list += ',';
    list += '"';
    list += At(i).handle;
    list += '"';
  }
  text = list;
  return 0;
}

ExState HandleTable::HandleNames(DstringList& names, ConditionList& conditions) const {
  MutexHold guarded(*guard_);
  if (entries_->isEmpty()) return NoHandle(conditions);
  for (std::size_t i = 0; i < entries_->entries(); ++i) names.append(OwnCopy(At(i).handle));
  return 0;
}

bool HandleTable::IsSharedApplication(std::size_t index) const {
  MutexHold guarded(*guard_);
  const ParserApplication* application = At(index).application;
  for (std::size_t i = 1; i < entries_->entries(); ++i)
    if (i != index && At(i).application == application) return true;
  return false;
}

ExState HandleTable::FindSystemHolder(const Dstring& applicationName, const Dstring& systemName,
                                      Dstring& handle, ParserApplication*& application,
                                      ConditionList& conditions) const {
  MutexHold guarded(*guard_);
  for (std::size_t i = 0; i < entries_->entries(); ++i) {
    const VyrHdlItem& entry = At(i);
    if (entry.systemName != systemName) continue;
    if (entry.applicationName != applicationName) {
      ConditionListLoader loader(conditions);
      loader.ConditionToken("KESS_SYSTEM_ALLREADY_ALLOCATED_BY_ANOTHER_APPL");
      loader.ConditionDone();
      return 2;
    }
    handle = OwnCopy(entry.handle);
    application = entry.application;
    return 0;
  }
  return 0;
}

bool HandleTable::IsSystemUsed(const Dstring& systemName) const { return SystemUsage(systemName) > 0; }

unsigned long HandleTable::SystemUsage(const Dstring& systemName) const {
  MutexHold guarded(*guard_);
  unsigned long count = 0;
  for (std::size_t i = 0; i < entries_->entries(); ++i)
    if (At(i).systemName == systemName) ++count;
  return count;
}

int HandleTable::RegisterCallbackWithAll(VyrHostCallback callback) const {
  int sum = 0;
  ForEachApplication([&](ParserApplication* application) {
    sum += application->RegisterCallBackFct(callback);
  });
  return sum;
}

std::size_t HandleTable::Entries() const {
  MutexHold guarded(*guard_);
  return entries_->entries();
}

std::size_t HandleTable::EntriesOf(int client) const {
  if (client == 0) return 0;
  MutexHold guarded(*guard_);
  std::size_t count = 0;
  for (std::size_t i = 0; i < entries_->entries(); ++i)
    if (At(i).owner == client) ++count;
  return count;
}

std::size_t HandleTable::Find(const Dstring& handle, int client) const {
  MutexHold guarded(*guard_);
  for (std::size_t i = 0; i < entries_->entries(); ++i)
    if (Reaches(client, i) && At(i).handle == handle) return i;
  // Handle words reach the meta commands upper-cased by the parser, so "_GENa" arrives as
  // "_GENA"; when no handle has that exact name, the one that differs only in case is meant.
  const Dstring upper = UpperCase(handle);
  for (std::size_t i = 0; i < entries_->entries(); ++i)
    if (Reaches(client, i) && UpperCase(At(i).handle) == upper) return i;
  return kNotFound;
}

void HandleTable::Entry(std::size_t index, Dstring& handle, Dstring& applicationName,
                        ParserApplication*& application) const {
  MutexHold guarded(*guard_);
  const VyrHdlItem& entry = At(index);
  handle = OwnCopy(entry.handle);
  applicationName = OwnCopy(entry.applicationName);
  application = entry.application;
}

void HandleTable::RemoveEntry(std::size_t index) {
  MutexHold guarded(*guard_);
  const Dstring& handle = At(index).handle;
  const auto name = names_.find(std::string(handle.c_str(), handle.length()));
  if (name != names_.end()) names_.erase(name);
  delete entries_->removeAt(index);
}

void HandleTable::ForEachApplication(
    const std::function<void(ParserApplication*)>& visit) const {
  MutexHold guarded(*guard_);
  for (std::size_t i = 1; i < entries_->entries(); ++i) visit(At(i).application);
}
