// portinfo.cpp - the terminal records of one port and the widths computed from them
#include "rigmodel/sequences/portinfo.h"

#include <cstdio>

PortInfo::PortInfo(unsigned terminals, const Dstring& typeText)
    : records_(terminals), typeText_(typeText) {}

// The range test must come first; a terminal beyond the records reads as not connected.
bool PortInfo::IsConnected(unsigned t) const {
  return t < records_.size() && records_[t].group != kNotConnected;
}

void PortInfo::GetPinNumbers(unsigned t, int& group, int& module, int& connector) const {
  const TerminalRecord record = t < records_.size() ? records_[t] : TerminalRecord{};
  group = record.group;
  module = record.module;
  connector = record.connector;
}

int PortInfo::GetWidth(unsigned t) const { return t < records_.size() ? records_[t].width : 0; }

void PortInfo::SetTerminalPin(unsigned t, const Dstring& pin) {
  if (t >= records_.size()) return;
  TerminalRecord& record = records_[t];
  int group = 0, module = 0, connector = 0;
  // Two digits of group, two of module and three of connector: "0102003" gives 1, 2 and 3. Text
  // that does not yield all three marks the terminal as not connected and leaves its old module
  // and connector in place.
  if (pin.length() == 0 || std::sscanf(pin.c_str(), "%02d%02d%03d", &group, &module, &connector) != 3) {
    record.group = kNotConnected;
  } else {
    record.group = group;
    record.module = module;
    record.connector = connector;
  }
  // Zero means not yet computed, so both setters clear both cached values.
  totalWidth_ = 0;
  uniformProduct_ = 0;
}

void PortInfo::SetTerminalWidth(unsigned t, int width) {
  if (t >= records_.size()) return;
  records_[t].width = width;
  totalWidth_ = 0;
  uniformProduct_ = 0;
}

// This is the highest connected terminal plus one, not the number of connected ones: with only 0
// and 3 connected it returns 4.
unsigned PortInfo::ConnectedCount() const {
  for (unsigned t = TerminalCount(); t > 0; --t)
    if (IsConnected(t - 1)) return t;
  return 0;
}

unsigned PortInfo::TotalWidth() const {
  if (totalWidth_ != 0) return totalWidth_;
  unsigned total = 0;
  // A gap below the last connected terminal counts as width 1: terminals 0 and 2 of width 8 give 8
  // + 1 + 8 = 17.
  for (unsigned t = 0; t < ConnectedCount(); ++t)
    total += IsConnected(t) ? static_cast<unsigned>(records_[t].width) : 1u;
  totalWidth_ = total;
  return total;
}

int PortInfo::UniformWidthProduct() const {
  if (uniformProduct_ != 0) return uniformProduct_;
  const unsigned count = ConnectedCount();
  int width = 0;
  bool seen = false;
  for (unsigned t = 0; t < count; ++t) {
    if (!IsConnected(t)) continue;
    // Differing widths give -1, which is not cached.
    if (seen && records_[t].width != width) return -1;
    width = records_[t].width;
    seen = true;
  }
  // Gaps count here too: terminals 0 and 2 of width 8 give 3 * 8 = 24.
  uniformProduct_ = static_cast<int>(count) * width;
  return uniformProduct_;
}
