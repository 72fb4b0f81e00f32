// zarvos.h - the run-time library's operating-system wrapper: events, mutexes, threads, programs, clock
#pragma once

#include <cstdint>

struct ZarvMemOps;

// Boolean results: false means success (for a wait: signalled), true failure.

// An event or a mutex record: one word, the handle of the operating-system object.
struct ZarvOsEvent {
  void* handle;
};
struct ZarvOsMutex {
  void* handle;
};

using ZarvOsThreadEntry = void (*)(void* argument);

// A started thread: allocated from the table given to ZarvOsThreadCreate and released when the
// thread's entry returns. The thread is detached: nothing waits for it.
struct ZarvOsThread {
  ZarvMemOps* table;  // null for the wrapper's shared record
  uint64_t handle;
  uint64_t id;
  int priority;
  ZarvOsThreadEntry entry;
  void* argument;
  int status;
};

// One clock reading: seconds since 1970, milliseconds, time zone, daylight flag.
struct ZarvOsTimeReading {
  int64_t seconds;
  uint16_t milliseconds;
  int16_t timezone;
  int16_t dstflag;
};
struct ZarvOsTimeStamp {
  ZarvOsTimeReading stamp;
  ZarvOsTimeReading now;
};

ZarvOsEvent* ZarvOsEventCreate(ZarvMemOps* table);
bool ZarvOsEventClose(ZarvMemOps* table, ZarvOsEvent* event);
bool ZarvOsEventSet(ZarvOsEvent* event);
// Time-out in ms: -1 waits without limit, 0 only tests. Auto-reset: a released waiter clears it.
bool ZarvOsEventWait(ZarvOsEvent* event, int32_t timeoutMs);
bool ZarvOsEventPoll(ZarvOsEvent* event);

// Recursive mutexes. A name makes one mutex shared by every creator of that name in the process.
// A lock whose previous owner thread ended while holding it answers true and leaves it free.
ZarvOsMutex* ZarvOsMutexCreate(ZarvMemOps* table, const char* name);
bool ZarvOsMutexClose(ZarvMemOps* table, ZarvOsMutex* mutex);
bool ZarvOsMutexLock(ZarvOsMutex* mutex);
bool ZarvOsMutexLockTimed(ZarvOsMutex* mutex, int32_t timeoutMs);
bool ZarvOsMutexUnlock(ZarvOsMutex* mutex);

// Priorities: 99 starts nothing; 0 and 50 the default; 1 lowest, 49 below normal and 51 above
// normal are nice levels 19, 5 and -5; 98 highest and every other value are real-time
// priorities. A priority the process may not set runs no entry and answers true. Stack and
// priority are set before the entry runs. Without a table the call returns only after the
// new thread has taken its entry and argument.
bool ZarvOsThreadCreate(ZarvMemOps* table, ZarvOsThreadEntry entry, void* argument, unsigned stackSize,
                        int priority);

// Start a program without waiting; the new process id, or -1.
long ZarvOsSpawn(const char* path, char* const argv[]);
long ZarvOsSpawnEnv(const char* path, char* const argv[], char* const envp[]);

bool ZarvOsSleep(uint32_t milliseconds);
uint32_t ZarvOsTicksPerSecond();
ZarvOsTimeStamp* ZarvOsTimeNow(ZarvMemOps* table);
// Seconds since the stamp; releases the stamp when a table is given.
float ZarvOsTimeElapsed(ZarvMemOps* table, ZarvOsTimeStamp* stamp);
// (ms(later) - ms(earlier)) * 0.001 + (s(later) - s(earlier)) in single precision.
float ZarvOsTimeDifference(const ZarvOsTimeReading& earlier, const ZarvOsTimeReading& later);
