// pseudosegmentpaths.h - analyzer and unrolled pseudo-segment paths: kinds, ports, existence
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;

// The data a pseudo segment shows; the numbers are the editor's kind codes.
enum class PseudoKind { Generated = 0, Expected = 1, Capture = 2, Compare = 3, ErrMem = 4 };

// A path such as "Analyzer/Capture.2" taken apart: the kind, the port number (from 1) and
// whether the data exists now; receiveMode is the port's first connector's mode when read.
struct PseudoSegmentPath {
  PseudoKind kind = PseudoKind::Generated;
  unsigned long port = 0;
  bool exists = false;
  Dstring receiveMode;
};

// A path outside the folder answers exists false with 0; an unknown word or a port that is
// not all decimal digits (or beyond 32 bits) gives 2 with a condition.
ExState ClassifyAnalyzerPath(const Dstring& path, PseudoSegmentPath& classified,
                             ConditionList& conditions);
ExState ClassifyUnrolledPath(const Dstring& path, PseudoSegmentPath& classified,
                             ConditionList& conditions);

// The first connected pin of data port `port` (empty when none): 0, or 2 with
// VECTOR_EDITOR_ERROR_FINDING_CONNECTOR_NAMES.
ExState FirstPortPin(unsigned long port, Dstring& pin, ConditionList& conditions);
// The receive mode of an analyzer pin; the firmware's state.
ExState ReadReceiveMode(const Dstring& pin, Dstring& mode, ConditionList& conditions);
// True while the environment variable Unrolled is set (any value).
bool UnrolledFolderSwitchedOn();
// True while the analyzer memory is switched away from the user's data.
bool MemorySwitched();
