// zarvosprocess.cpp - program start, sleeping and the millisecond clock of the operating-system wrapper
#include "memops/zarvmemops.h"
#include "zarvrt/zarvos.h"

#include <ctime>
#include <spawn.h>
#include <sys/types.h>

extern char** environ;

namespace {

ZarvOsTimeReading ReadClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  ZarvOsTimeReading reading{};
  reading.seconds = now.tv_sec;
  reading.milliseconds = static_cast<uint16_t>(now.tv_nsec / 1000000L);
  return reading;
}

}  // namespace

long ZarvOsSpawnEnv(const char* path, char* const argv[], char* const envp[]) {
  if (path == nullptr || argv == nullptr) return -1;
  pid_t process = 0;
  if (posix_spawn(&process, path, nullptr, nullptr, argv, envp) != 0) return -1;
  return static_cast<long>(process);
}

long ZarvOsSpawn(const char* path, char* const argv[]) { return ZarvOsSpawnEnv(path, argv, environ); }

bool ZarvOsSleep(uint32_t milliseconds) {
  timespec pause{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0) {
  }
  return false;
}

uint32_t ZarvOsTicksPerSecond() { return 1000; }

ZarvOsTimeStamp* ZarvOsTimeNow(ZarvMemOps* table) {
  if (table == nullptr) return nullptr;
  auto* stamp = static_cast<ZarvOsTimeStamp*>(table->alloc(table, sizeof(ZarvOsTimeStamp)));
  if (stamp != nullptr) stamp->stamp = ReadClock();
  return stamp;
}

float ZarvOsTimeDifference(const ZarvOsTimeReading& earlier, const ZarvOsTimeReading& later) {
  const float milliseconds = static_cast<float>(static_cast<int>(later.milliseconds) - earlier.milliseconds);
  return milliseconds * 0.001f + static_cast<float>(later.seconds - earlier.seconds);
}

float ZarvOsTimeElapsed(ZarvMemOps* table, ZarvOsTimeStamp* stamp) {
  if (stamp == nullptr) return 0.0f;
  stamp->now = ReadClock();
  const float elapsed = ZarvOsTimeDifference(stamp->stamp, stamp->now);
  if (table != nullptr) table->release(table, stamp);
  return elapsed;
}
