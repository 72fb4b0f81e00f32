// smseqeditkinds.h - the segment kinds of the serial tester's standard editor: their labels,
// the ones a port is offered in a measurement configuration, and their sequence kinds
#pragma once

class Dstring;

namespace smseqedit {

// The kinds as a segment column knows them (5 is not used).
enum PanelSegType : int {
  kUnknown = 0, kMemory = 1, kPrbs = 2, kPrws = 3, kSfi5 = 4, kPause = 6, kPause0 = 7, kPause1 = 8,
  kAcquire = 9, kExpected0 = 10, kExpected1 = 11, kDontCare = 12,
};

// "Memory", "PRBS", ... ; null for 0, 5 and values beyond 12.
const char* KindLabel(int kind);
// The configuration bit of a ":SGEN:GLOB:CONF?" answer: 4 "ECO", 8 "CAPT", 16 "ECAP", 32 "CCAP"
// (each after a double quote), 64 for any other answer.
unsigned ConfigurationBit(const Dstring& answer);
// Whether a port (input or not) is offered the kind in the configuration.
bool IsKindOffered(int kind, bool inputPort, unsigned configurationBit);
// The sequence model's kind: 0 for the named kinds, the kind minus 5 for the predefined ones.
int SequenceKind(int kind);
// A column's state for the kind: 0 nothing, 1 Memory, 2 PRxS, 4 predefined.
int StateOfKind(int kind);

}  // namespace smseqedit
