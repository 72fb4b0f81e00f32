// zarvosthread.cpp - thread start of the operating-system wrapper
#include "memops/zarvmemops.h"
#include "zarvrt/zarvos.h"

#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The one record for starts without a table, and the lock that keeps such starts apart.
ZarvOsThread gSharedThreadRecord{};
std::mutex gSharedThreadStart;

// What the starter and the new thread share until the thread has taken its entry and argument.
struct ThreadHandoff {
  ZarvOsThread* record;
  std::mutex guard;
  std::condition_variable changed;
  bool recordFilled = false;
  bool entryTaken = false;
  bool adjustNice = false;  // the new thread sets its nice level before its entry runs
  int niceLevel = 0;
  bool refused = false;     // the level could not be set: the entry never ran
};

void* ThreadStartRoutine(void* handoffPointer) {
  auto* handoff = static_cast<ThreadHandoff*>(handoffPointer);
  ZarvOsThread* record = handoff->record;
  ZarvOsThreadEntry entry;
  void* argument;
  ZarvMemOps* table;
  {
    std::unique_lock<std::mutex> hold(handoff->guard);
    handoff->changed.wait(hold, [handoff] { return handoff->recordFilled; });
    if (handoff->adjustNice && setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), handoff->niceLevel) != 0) {
      handoff->refused = true;
      handoff->entryTaken = true;
      handoff->changed.notify_one();
      return nullptr;
    }
    record->id = static_cast<uint64_t>(gettid());
    entry = record->entry;
    argument = record->argument;
    table = record->table;
    // Notified under the lock: the starter destroys the handoff as soon as it can take it.
    handoff->entryTaken = true;
    handoff->changed.notify_one();
  }
  entry(argument);
  if (table != nullptr) table->release(table, record);
  return nullptr;
}

// Scheduling of a priority: the named levels below "highest" are nice levels that the new
// thread takes before its entry runs, the others real-time priorities set in the attributes.
// False when the value cannot be expressed at all.
bool ScheduleOfPriority(int priority, pthread_attr_t& attributes, ThreadHandoff& handoff) {
  int policy;
  int level = 0;
  switch (priority) {
    case 0:
    case 50:
      return true;  // the default scheduling the thread inherits
    case 1:
    case 49:
    case 51:
      handoff.adjustNice = true;
      handoff.niceLevel = priority == 1 ? 19 : priority == 49 ? 5 : -5;
      return true;
    case 98:
      policy = SCHED_FIFO;
      level = sched_get_priority_max(SCHED_FIFO);
      break;
    default:
      policy = SCHED_FIFO;
      level = priority;
      break;
  }
  sched_param parameter{};
  parameter.sched_priority = level;
  return pthread_attr_setinheritsched(&attributes, PTHREAD_EXPLICIT_SCHED) == 0 &&
         pthread_attr_setschedpolicy(&attributes, policy) == 0 &&
         pthread_attr_setschedparam(&attributes, &parameter) == 0;
}

bool StartThread(ZarvOsThread* record, unsigned stackSize, int priority) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  ThreadHandoff handoff;
  handoff.record = record;
  bool ready = pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) == 0 &&
               (stackSize == 0 || pthread_attr_setstacksize(&attributes, stackSize) == 0) &&
               ScheduleOfPriority(priority, attributes, handoff);
  pthread_t thread{};
  ready = ready && pthread_create(&thread, &attributes, ThreadStartRoutine, &handoff) == 0;
  pthread_attr_destroy(&attributes);
  if (!ready) return false;
  std::unique_lock<std::mutex> hold(handoff.guard);
  record->handle = static_cast<uint64_t>(thread);
  record->priority = priority;
  record->status = 0;
  handoff.recordFilled = true;
  handoff.changed.notify_one();
  handoff.changed.wait(hold, [&handoff] { return handoff.entryTaken; });
  return !handoff.refused;
}

}  // namespace

bool ZarvOsThreadCreate(ZarvMemOps* table, ZarvOsThreadEntry entry, void* argument, unsigned stackSize,
                        int priority) {
  if (priority == 99 || entry == nullptr) return true;
  if (table == nullptr) {
    std::lock_guard<std::mutex> hold(gSharedThreadStart);
    gSharedThreadRecord = ZarvOsThread{};
    gSharedThreadRecord.entry = entry;
    gSharedThreadRecord.argument = argument;
    return !StartThread(&gSharedThreadRecord, stackSize, priority);
  }
  auto* record = static_cast<ZarvOsThread*>(table->alloc(table, sizeof(ZarvOsThread)));
  if (record == nullptr) return true;
  record->table = table;
  record->entry = entry;
  record->argument = argument;
  if (!StartThread(record, stackSize, priority)) {
    table->release(table, record);
    return true;
  }
  return false;
}
