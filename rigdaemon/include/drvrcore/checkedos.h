// checkedos.h - the driver core's checked use of the operating-system layer
#pragma once

#include <cstddef>

struct InetMutex;
struct InetSemaphore;

// The locking code of the core goes through these calls: each answers 7 when the object it is
// given is missing, and otherwise what the layer below answers (0, 9, 15, 17).

// The largest count of a core semaphore.
inline constexpr long kCoreSemaphoreMaximum = 32767;

// A named or unnamed lock; status 0, or 9 with none.
InetMutex* CoreCreateLock(const char* name, int* status);
int CoreLock(InetMutex* lock, long timeoutMs);
int CoreUnlock(InetMutex* lock);
int CoreCloseLock(InetMutex* lock);

// A semaphore with the given initial count and the maximum 32767; status 0, or 9 with none.
InetSemaphore* CoreCreateSemaphore(long initialCount, int* status);
// A time-out of 0 waits 1 ms (a wait that returns at once); a negative one waits without limit.
int CoreWaitSemaphore(InetSemaphore* semaphore, long timeoutMs);
int CoreReleaseSemaphore(InetSemaphore* semaphore, long count);
int CoreCloseSemaphore(InetSemaphore* semaphore);

// Sleeps; always 0.
int CoreSleep(long milliseconds);
