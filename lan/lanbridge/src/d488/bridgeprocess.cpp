// bridgeprocess.cpp - the process's attach to lanlink's region and its local bookkeeping
#include "bridgeprocess.h"

#include "d488records.h"
#include "inetos/inetos.h"
#include "lanlink/sharedmemory.h"
#include "memops/zarvmemops.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace lanbridge {
namespace {

constexpr char kGuardName[] = "lanbridge.dll.DisableRestore.{5F0B55A0-8584-11d0-8AFB-080009D0666C}";

struct ProcessState {
  char* base = nullptr;
  D488Table* table = nullptr;
  InetMutex* guard = nullptr;
  ZarvMemOps* allocator = nullptr;
  bool attached = false;
};

ProcessState& State() {
  static ProcessState state;
  return state;
}

bool Attach(ProcessState& state) {
  int status = 0;
  state.base = static_cast<char*>(inet_sharedMemInit(inet_sharedMemSize(), &status));
  if (state.base == nullptr || status != 0) return false;
  state.guard = inet_createMutex(kGuardName, &status);
  if (state.guard == nullptr) return false;
  inet_lockMutex(state.guard, 0);
  std::int32_t offset = static_cast<std::int32_t>(inet_shMemGetPtr(0));
  if (offset == 0) {
    auto* table = static_cast<D488Table*>(inet_memalloc(sizeof(D488Table)));
    if (table != nullptr) {
      table->threads = 1;
      table->sessionsPerDevice = kSessionSlots;
      offset = static_cast<std::int32_t>(reinterpret_cast<char*>(table) - state.base);
      inet_shMemSavePtr(0, static_cast<unsigned>(offset));
    }
  }
  state.allocator = ZarvMemOpsNew("foo", 0, 1000, 1000);
  const bool made = offset != 0 && state.allocator != nullptr;
  if (made) {
    state.table = reinterpret_cast<D488Table*>(state.base + offset);
    if (state.table->attaches == 0) std::memset(state.table->devices, 0, sizeof state.table->devices);
    ++state.table->attaches;
  }
  inet_unlockMutex(state.guard);
  return made;
}

std::mutex& IdMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<void*>& Ids() {
  static std::vector<void*> ids;
  return ids;
}

int LevelOfNice(int nice) {
  if (nice <= -15) return 7;
  if (nice <= -10) return 6;
  if (nice < 0) return 5;
  if (nice == 0) return 4;
  if (nice < 10) return 3;
  if (nice < 19) return 2;
  return 1;
}

}  // namespace

bool AttachProcess() {
  static std::once_flag once;
  std::call_once(once, [] { State().attached = Attach(State()); });
  return State().attached;
}

D488Table* Table() { return State().table; }
ZarvMemOps* ProcessAllocator() { return State().allocator; }
char* RegionBase() { return State().base; }

std::int32_t OffsetOf(const void* record) {
  return record == nullptr ? 0 : static_cast<std::int32_t>(static_cast<const char*>(record) - State().base);
}

void* NewBlock(unsigned size) { return inet_memalloc(size); }
void FreeRecord(const void* record) {
  if (record != nullptr) inet_memfree(const_cast<void*>(record));
}

void LockGuard() {
  while (inet_lockMutex(State().guard, 0) != 0) {
  }
}
void UnlockGuard() { inet_unlockMutex(State().guard); }

std::int32_t ThreadPriorityNumber() {
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  constexpr int kNormalClass = 2;
  return kNormalClass * 256 + LevelOfNice(errno == 0 ? nice : 0) * 16 + 5;
}

std::uint32_t LocalId(void* pointer) {
  if (pointer == nullptr) return 0;
  std::lock_guard<std::mutex> hold(IdMutex());
  std::vector<void*>& ids = Ids();
  for (std::size_t index = 0; index < ids.size(); ++index) {
    if (ids[index] == nullptr) {
      ids[index] = pointer;
      return static_cast<std::uint32_t>(index + 1);
    }
  }
  ids.push_back(pointer);
  return static_cast<std::uint32_t>(ids.size());
}

void* LocalPointer(std::uint32_t id) {
  std::lock_guard<std::mutex> hold(IdMutex());
  return id == 0 || id > Ids().size() ? nullptr : Ids()[id - 1];
}

void ForgetLocalId(std::uint32_t id) {
  std::lock_guard<std::mutex> hold(IdMutex());
  if (id != 0 && id <= Ids().size()) Ids()[id - 1] = nullptr;
}

bool ProcessGone(std::uint32_t pid) { return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace lanbridge
