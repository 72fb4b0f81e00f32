// waveformkeys.cpp - the kind of a waveform window key, told by its class name
#include "resultviews/waveformkeys.h"

#include <cstring>

#include "panelcore/instanceinfo.h"

WaveformKeyKind WaveformKeyKindOf(const InstanceInfo* key) {
  if (!key) return WaveformKeyKind::None;
  if (std::strcmp(key->IsA(), "SequenceBlockInstanceInfo") == 0) return WaveformKeyKind::Block;
  if (std::strcmp(key->IsA(), "PortInstanceInfo") == 0) return WaveformKeyKind::Port;
  if (std::strcmp(key->IsA(), "InstanceInfo") == 0) return WaveformKeyKind::Pulses;
  return WaveformKeyKind::None;
}

unsigned SequenceBlockKeyFilter(InstanceInfo* key) { return WaveformKeyKindOf(key) == WaveformKeyKind::Block; }
unsigned OutputPortKeyFilter(InstanceInfo* key) { return WaveformKeyKindOf(key) == WaveformKeyKind::Port; }
unsigned PulseKeyFilter(InstanceInfo* key) { return WaveformKeyKindOf(key) == WaveformKeyKind::Pulses; }
