// unrolledsequence.h - which pieces of segments and states one port plays over a vector range
#pragma once

#include <cfloat>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class DataItem;
class LispList;

// The length of a sequence that never ends.
inline constexpr double kEndlessSequenceLength = DBL_MAX;

// Data kinds, in the order of the SLISt enumeration.
enum class UnrolledDataKind { Compare = 0, Capture = 1, Error = 2, Expected = 3, Generated = 4 };

// The port the sequence is unrolled for: its index from 0 among the scheme's count of data
// ports, and the receive mode of its analyzer (empty for a generator port).
struct UnrollPort {
  unsigned long index = 0;
  unsigned long count = 0;
  Dstring receiveMode;
};

// Reads the sequence text (versions 1.0 and 2.0; any other version is refused with
// SEQ_VERSION_ERROR) and appends to pieces what the port plays in the vectors first to
// last: a block piece ("NAME", segment element as written, first vector, count), a SEQ entry
// ("SEQ", sub-lists ...) or a loop entry ("SEQ", partial pass, ("LOOP", whole passes, pass),
// partial pass), whole passes folded. total is the length of the walked range's sequence
// (kEndlessSequenceLength for an endless loop). 0, or 2 with a condition; what was appended
// before a refusal stays.
//   UnrollSequenceText(text, port, UnrolledDataKind::Generated, 0, 99, total, pieces, c);
ExState UnrollSequenceText(const Dstring& sequenceText, const UnrollPort& port,
                           UnrolledDataKind kind, double first, double last, double& total,
                           LispList& pieces, ConditionList& conditions);
// The length of one pass through the whole sequence for the port (an analyzer port when its
// receive mode is not empty).
ExState SequenceTextPortLength(const Dstring& sequenceText, const UnrollPort& port, double& total,
                              ConditionList& conditions);

// True for a segment element written as a word (a state keyword such as PAUSE0), false for a
// quoted segment name.
bool IsStateWordAtom(const DataItem& atom);

// Where the unrolled segments find the current sequence text, and whether module set-up
// found a clock group (without one the sequence plays nothing): by default the sequence
// handler of the calling thread's instrument (KESS_FUNCTION_NOT_AVAILABLE without one); tests
// put a source of their own in its place.
using SequenceTextSource = ExState (*)(Dstring& text, bool& clocked, ConditionList& conditions);
SequenceTextSource& CurrentSequenceTextSource();
