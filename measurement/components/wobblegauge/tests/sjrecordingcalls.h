// sjrecordingcalls.h - a spectral-jitter call table that records the calls it receives and
// answers what the test scripted
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "wobblegauge/qzSJCalls.h"

namespace sjrecording {

constexpr std::int32_t kRefused = -1073807343;  // a negative platform status

// What the table's functions saw, and what they answer: status 0 with the scripted values, or
// kRefused without writing anything when failing is set.
struct Recorder {
  // Filled through Record, so a refused call is listed too, in the order the calls arrive.
  std::vector<std::string> calls;
  // Depths passed to the setter, pushed before the status is decided, so refused ones are kept as
  // well. windows and offsets work the same way.
  std::vector<std::int32_t> depths;
  std::vector<std::string> windows;
  std::vector<double> offsets;
  // Block reads as (first, count); a read fills value k with first + k.
  std::vector<std::pair<std::int32_t, std::int32_t>> blocks;
  // Answer of the dataCount entry. It does not limit block reads, which fill whatever count the
  // caller asks for.
  std::int32_t dataCount = 0;
  // The status of every block read, unless failing.
  std::int32_t valueStatus = 0;
  bool failing = false;
  // Answer of the depth query. Setting a depth leaves it unchanged, so a test that wants the two
  // to agree must script it.
  std::int32_t depthAnswer = 16384;
  // Shared by the offset query and the five scalar reads; a test tells these apart by the names in
  // calls.
  double real = 0.0;
  // Not owned: the characters must outlive the calls that read them. The used ports, window list
  // and window queries all answer with it.
  const char* text = "";
};
// The table's entries are captureless lambdas and cannot carry state, so they reach the test's
// recorder through this pointer. It must point to a live Recorder before an entry is called, as
// nothing checks for null.
inline Recorder* recorder = nullptr;

inline std::int32_t Record(const char* name) {
  recorder->calls.push_back(name);
  return recorder->failing ? kRefused : 0;
}

// size counts the terminator, so a longer text is cut to fit: size 4 with "Uniform" leaves "Uni".
// The status is still 0 then.
inline std::int32_t Text(const char* name, std::int32_t size, char* text) {
  const std::int32_t status = Record(name);
  if (status == 0) std::snprintf(text, static_cast<std::size_t>(size), "%s", recorder->text);
  return status;
}

inline std::int32_t Real(const char* name, double* value) {
  const std::int32_t status = Record(name);
  if (status == 0) *value = recorder->real;
  return status;
}

inline const QzSJCalls& RecordingCalls() {
  // The entries are matched to the members of QzSJCalls by position. Several neighbours share a
  // signature, so swapping two of them would still compile and record the wrong name. The table is
  // built once and holds no test state, which is why one instance can serve different recorders.
  static const QzSJCalls calls = {
      {},
      [](std::int32_t, std::int32_t, std::int32_t, double, std::int32_t* measurement) {
        *measurement = 5;
        return Record("create");
      },
      [](std::int32_t, std::int32_t, const char*) { return Record("usedPorts"); },
      [](std::int32_t, std::int32_t, std::int32_t size, char* text) { return Text("usedPortsQuery", size, text); },
      [](std::int32_t, std::int32_t, double offset) {
        recorder->offsets.push_back(offset);
        return Record("delayOffset");
      },
      [](std::int32_t, std::int32_t, double* offset) { return Real("delayOffsetQuery", offset); },
      [](std::int32_t, std::int32_t, std::int32_t bits) {
        recorder->depths.push_back(bits);
        return Record("acquisitionDepth");
      },
      [](std::int32_t, std::int32_t, std::int32_t* bits) {
        const std::int32_t status = Record("acquisitionDepthQuery");
        if (status == 0) *bits = recorder->depthAnswer;
        return status;
      },
      [](std::int32_t, std::int32_t, std::int32_t size, char* text) { return Text("fftWindowListQuery", size, text); },
      [](std::int32_t, std::int32_t, const char* window) {
        recorder->windows.push_back(window);
        return Record("fftWindow");
      },
      [](std::int32_t, std::int32_t, std::int32_t size, char* text) { return Text("fftWindowQuery", size, text); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("resolution", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("minimum", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("maximum", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("total", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("ber", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t first, std::int32_t count,
         float* powers) {
        // Noted before the status is known, so a refused block still shows which range was asked
        // for.
        recorder->blocks.emplace_back(first, count);
        const std::int32_t status = Record("values");
        if (status != 0) return status;
        // The values continue across blocks, which exposes a block stored at the wrong place:
        // first 4 and count 3 give 4, 5, 6.
        for (std::int32_t k = 0; k < count; ++k) powers[k] = static_cast<float>(first + k);
        // Returned after the buffer is filled, so a test can script a warning or a failure that
        // arrives together with data, unlike failing, which leaves the buffer alone.
        return recorder->valueStatus;
      },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t* count, double* frequencies,
         double* powers) {
        const std::int32_t status = Record("dominant");
        if (status != 0) return status;
        // count is read as the number of entries the caller has room for and is left as it is.
        // With 3 the frequencies are 1e6, 2e6, 3e6 and the powers 1, 1/2, 1/3, strongest first.
        for (std::int32_t k = 0; k < *count; ++k) {
          frequencies[k] = 1e6 * (k + 1);
          powers[k] = 1.0 / (k + 1);
        }
        return status;
      },
      [](std::int32_t, std::int32_t, const char*, std::int32_t, std::int32_t, std::int32_t* count) {
        const std::int32_t status = Record("dataCount");
        if (status == 0) *count = recorder->dataCount;
        return status;
      },
  };
  return calls;
}

}  // namespace sjrecording
