// lumipanel.cpp - the in-memory front panel behind the panel calls
#include "lumipanel/lumipanel.h"

#include <deque>
#include <mutex>
#include <set>

namespace {

struct Panel {
  std::mutex mutex;
  std::vector<bool> leds = std::vector<bool>(lumipanel::kLedCount, false);
  signed char knobs[lumipanel::kKnobCount] = {};
  std::deque<unsigned char> keys;
  int openFailure = 0;
  int ledFailure = 0;
  int ledFailureAfter = 0;
  int readFailure = 0;
  std::set<PanelHandle> open;
  PanelHandle next = 1;
};

Panel& ThePanel() {
  static Panel panel;
  return panel;
}

}  // namespace

PanelHandle USB_OpenDevice(int, int* status) {
  Panel& panel = ThePanel();
  std::lock_guard<std::mutex> hold(panel.mutex);
  if (status != nullptr) *status = panel.openFailure;
  if (panel.openFailure != 0) return 0;
  const PanelHandle handle = panel.next++;
  panel.open.insert(handle);
  return handle;
}

int USB_SetLED(PanelHandle handle, const unsigned char request[3]) {
  Panel& panel = ThePanel();
  std::lock_guard<std::mutex> hold(panel.mutex);
  if (panel.open.count(handle) == 0 || request == nullptr) return -1;
  if (panel.ledFailure != 0) {
    if (panel.ledFailureAfter == 0) return panel.ledFailure;
    --panel.ledFailureAfter;
  }
  if (request[0] != 0 || request[1] >= lumipanel::kLedCount) return -2;
  panel.leds[request[1]] = request[2] != 0;
  return 0;
}

int USB_ReadRPGs(PanelHandle handle, unsigned char* buffer) {
  Panel& panel = ThePanel();
  std::lock_guard<std::mutex> hold(panel.mutex);
  if (panel.open.count(handle) == 0 || buffer == nullptr) return -1;
  if (panel.readFailure != 0) return panel.readFailure;
  for (int knob = 0; knob < lumipanel::kKnobCount; ++knob)
    buffer[knob] = static_cast<unsigned char>(panel.knobs[knob]);
  buffer[8] = static_cast<unsigned char>(panel.keys.size());
  for (std::size_t i = 0; i < panel.keys.size(); ++i) buffer[9 + i] = panel.keys[i];
  panel.keys.clear();
  return 0;
}

int USB_CloseHandle(PanelHandle handle) {
  Panel& panel = ThePanel();
  std::lock_guard<std::mutex> hold(panel.mutex);
  return panel.open.erase(handle) == 1 ? 0 : -1;
}

namespace lumipanel {

void Reset() {
  Panel& panel = ThePanel();
  std::lock_guard<std::mutex> hold(panel.mutex);
  panel.leds.assign(kLedCount, false);
  for (signed char& knob : panel.knobs) knob = 0;
  panel.keys.clear();
  panel.openFailure = panel.ledFailure = panel.ledFailureAfter = panel.readFailure = 0;
  panel.open.clear();
}

std::vector<bool> Leds() {
  std::lock_guard<std::mutex> hold(ThePanel().mutex);
  return ThePanel().leds;
}

void SetKnob(int knob, signed char value) {
  std::lock_guard<std::mutex> hold(ThePanel().mutex);
  if (knob >= 0 && knob < kKnobCount) ThePanel().knobs[knob] = value;
}

void PressKey(unsigned char code) {
  std::lock_guard<std::mutex> hold(ThePanel().mutex);
  if (ThePanel().keys.size() < static_cast<std::size_t>(kMaxKeys)) ThePanel().keys.push_back(code);
}

void FailOpen(int status) {
  std::lock_guard<std::mutex> hold(ThePanel().mutex);
  ThePanel().openFailure = status;
}

void FailSetLed(int result, int after) {
  std::lock_guard<std::mutex> hold(ThePanel().mutex);
  ThePanel().ledFailure = result;
  ThePanel().ledFailureAfter = after;
}

void FailRead(int result) {
  std::lock_guard<std::mutex> hold(ThePanel().mutex);
  ThePanel().readFailure = result;
}

int OpenHandles() {
  std::lock_guard<std::mutex> hold(ThePanel().mutex);
  return static_cast<int>(ThePanel().open.size());
}

}  // namespace lumipanel
