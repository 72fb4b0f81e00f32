// robustlock.h - process-shared robust pthread mutexes with monotonic time-outs
#pragma once

#include <pthread.h>
#include <time.h>

namespace namedsync {

// The absolute monotonic time timeoutMs from now.
timespec DeadlineAfter(long timeoutMs);

// Makes a process-shared robust mutex in shared memory; recursive when asked.
void InitRobustMutex(pthread_mutex_t* mutex, bool recursive);

// Takes the mutex until deadline (null: no limit). 0, 15 on time-out, 17 on failure; a dead
// holder's mutex is made consistent and taken with abandoned set.
int LockRobust(pthread_mutex_t* mutex, const timespec* deadline, bool* abandoned);

}  // namespace namedsync
