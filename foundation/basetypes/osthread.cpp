// osthread.cpp - sleeping, tick counts, threads and thread priority on POSIX
#include "basetypes/osthread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "sleeptime.h"

unsigned long RoundedMilliseconds(double milliseconds) {
  double rounded = milliseconds + 0.5;
  return rounded >= 1.0 ? static_cast<unsigned long>(rounded) : 0;
}

namespace {

void SleepRounded(double milliseconds) {
  unsigned long ms = RoundedMilliseconds(milliseconds);
  if (ms == 0) {
    sched_yield();
    return;
  }
  timespec wanted{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  timespec left{};
  while (nanosleep(&wanted, &left) != 0) wanted = left;  // resumed after a signal
}

struct ThreadStart {
  void (*function)(void*);
  void* argument;
};

void* RunThread(void* raw) {
  ThreadStart start = *static_cast<ThreadStart*>(raw);
  delete static_cast<ThreadStart*>(raw);
  start.function(start.argument);
  return nullptr;
}

}  // namespace

void PortableSleep(float seconds) { SleepRounded(static_cast<double>(seconds) * 1000.0); }

void PortableSleepMS(float milliseconds) { SleepRounded(milliseconds); }

unsigned long PortableGetTickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  unsigned long long ms = static_cast<unsigned long long>(now.tv_sec) * 1000ULL +
                          static_cast<unsigned long long>(now.tv_nsec) / 1000000ULL;
  return static_cast<unsigned long>(ms & 0xFFFFFFFFULL);
}

unsigned long PortableTimeDiff(unsigned long start, unsigned long end) {
  return (end - start) & 0xFFFFFFFFUL;
}

void StartThread(void (*function)(void*), void* argument) {
  auto* start = new ThreadStart{function, argument};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  int failure = pthread_create(&thread, &attributes, RunThread, start);
  pthread_attr_destroy(&attributes);
  if (failure != 0) {
    // The caller gets no result; leave a trace of the lost thread.
    std::fprintf(stderr, "StartThread: no thread could be created: %s\n", std::strerror(failure));
    delete start;
  }
}

void EndThread() { pthread_exit(nullptr); }

void SetPriorityOfCurrentThread(ThreadPriority priority) {
  // Linux keeps a nice value per thread; raising it back may be refused
  // without privileges, which is accepted.
  int nice = 0;
  if (priority == ThreadPriorityLowest) nice = 19;
  if (priority == ThreadPriorityHighest) nice = -20;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
}
