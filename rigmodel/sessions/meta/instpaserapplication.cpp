// instpaserapplication.cpp - per-client error lists, the client-lock gates and the handle start-up
#include "rigmodel/instpaserapplication.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/mutex.h"
#include "containers/rwordered.h"
#include "parser/parserclass.h"
#include "rigmodel/clientlock.h"
#include "rigmodel/errorqueue.h"
#include "sessions/meta/owncopy.h"

namespace {

constexpr int kLockOpCode = 37;    // SYSTem:CLIent:LOCK, UNLock, BLOCk (and SYSTem:ERRor?)
constexpr int kHolderOpCode = 40;  // SYSTem:CLIent:HANDle?, SYSTem:UPDate?
constexpr int kLockSubCode = 1;
constexpr int kUnlockSubCode = 2;
constexpr int kBlockSubCode = 3;
constexpr int kHandleSubCode = 1;

}  // namespace

class InstPaserApplication::SocketCL : public RWCollectable {
public:
  explicit SocketCL(int id) : client(id) {}
  ConditionList errors;
  int client;
};

InstPaserApplication::InstPaserApplication(ParserClass* parser)
    : ParserApplication(parser),
      lock_(new ClientLock),
      errorLists_(new RWOrdered(64)),
      errorListsGuard_(new Mutex) {}

InstPaserApplication::~InstPaserApplication() {
  errorLists_->clearAndDestroy();
  delete errorListsGuard_;
  delete errorLists_;
  delete lock_;
}

// The parser may hand over a message's errors outside any application lock, so the list of
// lists has a guard of its own; one client's list is used by that client's thread.
ConditionList* InstPaserApplication::FindErrorList(int client, bool create) {
  errorListsGuard_->Get();
  ConditionList* found = nullptr;
  for (std::size_t i = 0; i < errorLists_->entries() && !found; ++i) {
    auto* entry = static_cast<SocketCL*>((*errorLists_)[i]);
    if (entry->client == client) found = &entry->errors;
  }
  if (!found && create) found = &static_cast<SocketCL*>(errorLists_->append(new SocketCL(client)))->errors;
  errorListsGuard_->Release();
  return found;
}

ConditionList* InstPaserApplication::ClientErrors(int client) { return FindErrorList(client, true); }

void InstPaserApplication::AppendErrors(int client, ConditionList& conditions) {
  FindErrorList(client, true)->append(conditions);
}

void InstPaserApplication::DropErrorList(int client) {
  errorListsGuard_->Get();
  for (std::size_t i = 0; i < errorLists_->entries(); ++i) {
    auto* entry = static_cast<SocketCL*>((*errorLists_)[i]);
    if (entry->client != client) continue;
    delete errorLists_->removeAt(i);
    break;
  }
  errorListsGuard_->Release();
}

void InstPaserApplication::ClientDied(int client, const Dstring&) { DropErrorList(client); }

void InstPaserApplication::PopError(int client, DataParcel& output) {
  GetErrorQueueEntry(*ClientErrors(client), output);
}

void InstPaserApplication::ReleaseLock(const Dstring& handle) { lock_->ReleaseByName(handle); }

void InstPaserApplication::ReleaseLockOfClient(int client) { lock_->ReleaseByClient(client); }

void InstPaserApplication::ReleaseAllLocks() { lock_->ReleaseAll(); }

void InstPaserApplication::ReleaseHold() { lock_->ReleaseHold(); }

int InstPaserApplication::GateSet(int client, int tag, int opCode, int subCode,
                                  const Dstring& handle) {
  if (opCode != kLockOpCode) return lock_->CheckAccess(client, tag, handle);
  switch (subCode) {
    case kLockSubCode:
      return lock_->Lock(client, tag, handle);
    case kUnlockSubCode:
      return lock_->Unlock(client, tag, handle);
    case kBlockSubCode:
      return lock_->Block(client, tag, handle);
    default:
      return 1;
  }
}

int InstPaserApplication::GateQuery(int client, int tag, int opCode, int subCode,
                                    const Dstring& handle, Dstring& holder) {
  if (opCode != kHolderOpCode) return lock_->CheckAccess(client, tag, handle);
  if (subCode == kHandleSubCode) holder = lock_->Holder();
  return 1;
}

ExState InstPaserApplication::RegisterHandleAndTree(int client, const Dstring& handle,
                                                    const CommandTreeTables& tables,
                                                    ConditionList& conditions) {
  ParserClass* parser = GetParser();
  ExState worst = parser->RegisterApplicationHandle(client, handle, this, 0, conditions);
  if (worst >= 2) return worst;
  const Dstring path = Dstring(":") + handle;
  worst = std::max(worst, parser->SetRefNode(path.c_str(), conditions));
  if (worst < 2) worst = std::max(worst, MakeDbgen2ParseTree(tables, conditions));
  if (worst >= 2) {
    // No handle leads to an application without its tree.
    parser->UnregisterApplicationHandle(client, handle, conditions);
    return worst;
  }
  handleName_ = OwnCopy(handle);
  return worst;
}
