// olevrecordingcalls.h - the output level functions of the platform as a table that records each
// call in the recording platform (FakePlatform) and answers what the test scripted there
#pragma once

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "fakeplatform.h"
#include "swinggauge/qzOLEVCalls.h"

namespace olevrecording {

template <class... Args>
std::string Arguments(Args... args) {
  std::ostringstream out;
  int index = 0;
  ((out << (index++ ? "," : "") << args), ...);
  return out.str();
}

// A setting: "name(session,measurement,value)".
template <class Value>
std::int32_t Set(const char* name, std::int32_t session, std::int32_t measurement, Value value) {
  return FakePlatform::Current().Take(name, Arguments(session, measurement, value));
}

// A query answering the scripted text read as a number.
template <class Value>
std::int32_t Number(const char* name, std::int32_t session, std::int32_t measurement, Value* value) {
  std::string text;
  const std::int32_t status = FakePlatform::Current().Take(name, Arguments(session, measurement), &text);
  if (status >= 0 && !text.empty()) *value = static_cast<Value>(std::stod(text));
  return status;
}

inline std::int32_t Text(const char* name, std::int32_t session, std::int32_t measurement, std::int32_t size,
                         char* buffer) {
  std::string text;
  const std::int32_t status = FakePlatform::Current().Take(name, Arguments(session, measurement), &text);
  std::strncpy(buffer, text.c_str(), static_cast<std::size_t>(size) - 1);
  buffer[size - 1] = '\0';
  return status;
}

// Delivers the next scripted number of records (none without one, at most the count asked);
// more are pending while any is scripted. Record k of a call: threshold k, 1e9 compared bits,
// errors 2k (k of them at 0s, k at 1s), odd records extrapolated.
inline std::int32_t Data(std::int32_t s, std::int32_t m, std::int32_t port, std::int32_t terminal,
                         std::int16_t* pending, std::int32_t* count, double* threshold, double* compared,
                         double* errors, double* zeros, double* ones, std::int16_t* extrapolated) {
  FakePlatform& platform = FakePlatform::Current();
  const std::int32_t status = platform.Take("qx38655_measOutputLevelData_Q", Arguments(s, m, port, terminal, *count));
  if (status < 0) return status;
  std::int32_t delivered = 0;
  if (!platform.deliveries.empty()) {
    delivered = platform.deliveries.front() < *count ? platform.deliveries.front() : *count;
    platform.deliveries.pop_front();
  }
  for (std::int32_t k = 0; k < delivered; ++k) {
    threshold[k] = k;
    compared[k] = 1e9;
    errors[k] = 2.0 * k;
    zeros[k] = k;
    ones[k] = k;
    extrapolated[k] = static_cast<std::int16_t>(k % 2);
  }
  *count = delivered;
  *pending = platform.deliveries.empty() ? 0 : 1;
  return status;
}

inline const QzOlevCalls& RecordingCalls() {
  static const QzOlevCalls calls = {
      {},
      [](std::int32_t s, std::int32_t g, std::int32_t d, double delay, std::int32_t* measurement) {
        const std::int32_t status =
            FakePlatform::Current().Take("qx38655_measCreateOutputLevel_Q", Arguments(s, g, d, delay));
        if (status >= 0) *measurement = FakePlatform::Current().nextMeasurement;
        return status;
      },
      [](std::int32_t s, std::int32_t m, const char* w) { return Set("qx38655_measOutputLevelUsedPorts", s, m, w); },
      [](std::int32_t s, std::int32_t m, std::int32_t n, char* t) {
        return Text("qx38655_measOutputLevelUsedPorts_Q", s, m, n, t);
      },
      [](std::int32_t s, std::int32_t m, double v) { return Set("qx38655_measOutputLevelMaxCompBits", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) { return Number("qx38655_measOutputLevelMaxCompBits_Q", s, m, v); },
      [](std::int32_t s, std::int32_t m, double v) { return Set("qx38655_measOutputLevelMaxError", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) { return Number("qx38655_measOutputLevelMaxError_Q", s, m, v); },
      [](std::int32_t s, std::int32_t m, const char* w) { return Set("qx38655_measOutputLevelMaxErrorMode", s, m, w); },
      [](std::int32_t s, std::int32_t m, std::int32_t n, char* t) {
        return Text("qx38655_measOutputLevelMaxErrorMode_Q", s, m, n, t);
      },
      [](std::int32_t s, std::int32_t m, std::int16_t v) { return Set("qx38655_measOutputLevelThrStepFixed", s, m, v); },
      [](std::int32_t s, std::int32_t m, std::int16_t* v) {
        return Number("qx38655_measOutputLevelThrStepFixed_Q", s, m, v);
      },
      [](std::int32_t s, std::int32_t m, double v) { return Set("qx38655_measOutputLevelThrResolution", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) {
        return Number("qx38655_measOutputLevelThrResolution_Q", s, m, v);
      },
      [](std::int32_t s, std::int32_t m, double v) { return Set("qx38655_measOutputLevelThrRangeHigh", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) {
        return Number("qx38655_measOutputLevelThrRangeHigh_Q", s, m, v);
      },
      [](std::int32_t s, std::int32_t m, double v) { return Set("qx38655_measOutputLevelThrRangeLow", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) { return Number("qx38655_measOutputLevelThrRangeLow_Q", s, m, v); },
      Data,
  };
  return calls;
}

}  // namespace olevrecording
