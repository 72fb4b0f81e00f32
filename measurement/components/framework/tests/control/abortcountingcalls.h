// abortcountingcalls.h - the platform library's table with its measurement abort counted on the
// way to the firmware server, so a test sees a stop reach the instrument and the server's answer
#pragma once

#include <atomic>
#include <cstdint>

#include "qzframework/qzPlatformCalls.h"

struct AbortRecord {
  std::atomic<int> calls{0};
  std::atomic<std::int32_t> lastStatus{-1};
};

inline AbortRecord& AbortsSent() {
  static AbortRecord record;
  return record;
}

inline const QzPlatformCalls& AbortCountingCalls() {
  static const QzPlatformCalls calls = [] {
    QzPlatformCalls counted = RigapiCalls();
    counted.measAbort = [](std::int32_t session, std::int32_t measurement) {
      const std::int32_t status = RigapiCalls().measAbort(session, measurement);
      AbortsSent().lastStatus = status;
      ++AbortsSent().calls;
      return status;
    };
    return counted;
  }();
  return calls;
}
