// recordingmonitor.h - a GPIB Monitor that keeps every line and indicator change it is shown
#pragma once

#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "busgateway/gatewaymonitor.h"

// Filled by the engine thread under the engine's monitor mutex; read by the test under it too.
// Beeps come from the bus-event handler under the engine's bus-event lock.
class RecordingMonitor : public GatewayMonitor, public GatewayStatusPicture, public GatewayBeeper {
public:
  void AddReadLine(const Dstring& line) override { reads.emplace_back(line.c_str(), line.length()); }
  void AddWriteLine(const Dstring& line) override { writes.emplace_back(line.c_str(), line.length()); }
  void SetReadActivity(bool on) override { Note("read", on); }
  void SetWriteActivity(bool on) override { Note("write", on); }
  void SetReadError(bool on) override { Note("read error", on); }
  void SetWriteError(bool on) override { Note("write error", on); }
  void SetLastError(const Dstring& text) override { lastErrors.emplace_back(text.c_str(), text.length()); }
  void ToggleStatusPicture() override { ++toggles; }
  void Beep(int frequencyHz, int durationMs) override {
    beeps.push_back(std::to_string(frequencyHz) + " Hz " + std::to_string(durationMs) + " ms");
  }

  std::vector<std::string> reads;
  std::vector<std::string> writes;
  std::vector<std::string> indicators;
  std::vector<std::string> lastErrors;
  std::vector<std::string> beeps;
  int toggles = 0;

private:
  void Note(const char* indicator, bool on) { indicators.push_back(std::string(indicator) + (on ? " on" : " off")); }
};
