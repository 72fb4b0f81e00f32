// waveformkeys.h - the three kinds of waveform window key and the filters that pick each kind
#pragma once

class InstanceInfo;

// A key's kind is told by its IsA() text in full: "SequenceBlockInstanceInfo",
// "PortInstanceInfo" or "InstanceInfo" (the pulse ports); any other key is none of them.
//   if (WaveformKeyKindOf(key) == WaveformKeyKind::Port) ...
enum class WaveformKeyKind { None, Block, Port, Pulses };

WaveformKeyKind WaveformKeyKindOf(const InstanceInfo* key);

// Instance filters of the waveform window's instance lister: 1 exactly for their kind.
unsigned SequenceBlockKeyFilter(InstanceInfo* key);
unsigned OutputPortKeyFilter(InstanceInfo* key);
unsigned PulseKeyFilter(InstanceInfo* key);
