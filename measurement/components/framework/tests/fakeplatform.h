// fakeplatform.h - a platform table that records every call and answers as the test scripted
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "irisgauge/qzEyeCalls.h"
#include "qzframework/qzPlatformCalls.h"

// One recorder serves the process; each test makes its own, which the tables' functions use
// while it lives. Calls are recorded as "name(arg,arg,...)"; a function answers the next
// scripted status and text of its name, else 0 and "". Run workers call it beside the test's
// thread: recording and answering hold one lock.
class FakePlatform {
 public:
  FakePlatform();
  ~FakePlatform();

  static const QzPlatformCalls& Calls();
  static const QzEyeCalls& EyeCalls();

  void Answer(const std::string& function, std::int32_t status, const std::string& text = "");
  // An entry of the instrument error queue; code 0 ends it.
  void QueueError(std::int32_t code, const std::string& text);
  // The names of the calls made, in order.
  std::vector<std::string> Names() const;

  std::vector<std::string> calls;
  // Points each data query delivers in turn (at most the count asked); more are pending while
  // any is left. Without any, a query delivers two points and leaves more pending.
  std::deque<std::int32_t> deliveries;
  std::int32_t nextSession = 7;
  std::int32_t nextMeasurement = 3;

  // Used by the tables' functions.
  static FakePlatform& Current();
  std::int32_t Take(const std::string& function, const std::string& arguments, std::string* text = nullptr);
  std::int32_t TakeError(std::int32_t* code, std::string& text);

 private:
  std::map<std::string, std::deque<std::pair<std::int32_t, std::string>>> answers_;
  std::deque<std::pair<std::int32_t, std::string>> errors_;
  mutable std::mutex lock_;
};
