// osthread.h - sleeping, tick counts, threads, priority and system shutdown
#pragma once

// Priority of the calling thread: 0 lowest, 2 highest, any other value normal.
enum ThreadPriority : int {
  ThreadPriorityLowest = 0,
  ThreadPriorityNormal = 1,
  ThreadPriorityHighest = 2
};

void PortableSleep(float seconds);          // rounded to milliseconds
void PortableSleepMS(float milliseconds);   // rounded to milliseconds

// Milliseconds since the system started, as a 32-bit count that wraps.
unsigned long PortableGetTickCount();
// end - start in 32-bit arithmetic, right across one wrap of the tick count.
unsigned long PortableTimeDiff(unsigned long start, unsigned long end);

// Runs function(argument) on a new detached thread; nothing is returned.
void StartThread(void (*function)(void*), void* argument);
// Ends the calling thread, which StartThread must have started.
[[noreturn]] void EndThread();

// Best effort: the operating system may refuse a higher priority.
void SetPriorityOfCurrentThread(ThreadPriority priority);

// Powering off is passed to a replaceable hook, and only when the environment
// variable VYRKESSALLOWSHUTDOWN is "1"; every request is logged on standard
// error. Without the permission the answer is false.
using ShutdownHook = bool (*)();
// Installs hook (null restores the built-in power-off) and returns the old one.
ShutdownHook SetShutdownHook(ShutdownHook hook);
bool PortableOperationSystemShutdown();
