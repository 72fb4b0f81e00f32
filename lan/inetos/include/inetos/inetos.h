// inetos.h - the thin operating-system layer of the driver core and the internal-instrument driver
#pragma once

#include <cstddef>

// Every call answers with a driver status instead of a system result: 0 success, 9 when an
// object cannot be made, 15 for a time-out, 17 for any other failure. Time-outs are in
// milliseconds; 0 or less waits without limit. The functions keep no state of their own and
// may be called from any thread.
//
// Names of mutexes, semaphores and events are accepted but the objects are local to the
// process: every create makes a new object, as the callers of this layer never share one
// across processes.
//
//   int status = 0;
//   InetMutex* m = inet_createMutex(nullptr, &status);
//   if (inet_lockMutex(m, 500) == 0) { ...; inet_unlockMutex(m); }
//   inet_closeMutex(m);

struct InetMutex;
struct InetSemaphore;
struct InetEvent;
struct InetThread;

// A recursive mutex, not owned: the owning thread may take it again and releases it as often.
InetMutex* inet_createMutex(const char* name, int* status);
int inet_lockMutex(InetMutex* mutex, long timeoutMs);
// 17 when the calling thread does not hold the mutex.
int inet_unlockMutex(InetMutex* mutex);
// Releases the caller's holds, then frees the mutex; 17 while another thread holds it (the
// mutex stays).
int inet_closeMutex(InetMutex* mutex);

// A counting semaphore; a release past the maximum fails with 17 and adds nothing.
InetSemaphore* inet_createSemaphore(long initialCount, long maximumCount, const char* name, int* status);
int inet_waitSemaphore(InetSemaphore* semaphore, long timeoutMs);
int inet_releaseSemaphore(InetSemaphore* semaphore, long count);
int inet_closeSemaphore(InetSemaphore* semaphore);

// An auto-reset event, not signalled: one wait takes one signal.
InetEvent* inet_createEvent(const char* name, int* status);
int inet_waitEvent(InetEvent* event, long timeoutMs);
int inet_setEvent(InetEvent* event);
int inet_closeEvent(InetEvent* event);
// Takes a pending signal without waiting; always 0.
int inet_pollEvent(InetEvent* event);

// Thread priorities: below normal -1, normal 0, above normal +1. Each step is five nice
// levels for the new thread. Lowering always works; raising needs the right to do so, and
// without it the thread runs at normal priority (the handle is still returned, since closing
// it would not stop the thread). The stack size is not used: threads get the default stack.
InetThread* inet_createThread(void (*procedure)(void*), void* argument, int priority, unsigned stackSize);
// 1 while the thread runs, else 0 (also for no thread).
int inet_threadRunning(InetThread* thread);
// Forgets the handle; the thread runs on.
int inet_closeThreadHandle(InetThread* thread);

// 0 or less sleeps without end.
void inet_sleep(long milliseconds);

// Whether a range is unusable, answered without touching memory: a null address or a range
// that wraps around the address space is bad (1); an empty range never is (0). Memory that
// is mapped but protected is not detected.
int inet_isBadReadPtr(const void* address, std::size_t length);
int inet_isBadWritePtr(void* address, std::size_t length);

// Appends "Process=%08x Thread=%08x " and the text to "zarvinet.log" in the server's log
// directory (the current directory when none is set). The file is opened, written, flushed and
// closed for every line, so it is whole even if the process ends. A line feed is the caller's.
void inet_traceLog(const char* text);
void inet_traceLogf(const char* format, ...) __attribute__((format(printf, 1, 2)));
