// resourceprobes.cpp - what the server tests measure and limit of the process's resources
#include "resourceprobes.h"

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

long ResidentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

std::chrono::nanoseconds ThreadCpuTime(std::thread& thread) {
  clockid_t clock;
  timespec used{};
  if (pthread_getcpuclockid(thread.native_handle(), &clock) != 0 || clock_gettime(clock, &used) != 0)
    return std::chrono::nanoseconds::max();
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

rlim_t LimitLeavingRoomFor(int count) {
  // The probe after the count free numbers is the first the limit keeps out.
  std::vector<int> probes;
  for (int i = 0; i <= count; ++i) probes.push_back(dup(STDIN_FILENO));
  const rlim_t limit = static_cast<rlim_t>(probes.back());
  for (int fd : probes) close(fd);
  return limit;
}
