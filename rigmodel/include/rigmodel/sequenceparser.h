// sequenceparser.h - the sequence handler as the run-state sequences call it
#pragma once

#include "rigmodel/kessadmtransactionhdlg.h"

// The handler of the sequence commands. Before the model starts the system it prepares the
// run: it checks the clock source against the modules that need a special one, rewires the
// demultiplexers when rewiring is in use and compiles the sequence when it changed. A state
// of 2 or more stops the start; the handler that serves the sequence commands supplies it.
class SequenceParser : public KessAdmTransActionHdlg {
public:
  virtual ExState PrepareRun(ConditionList& conditions) = 0;
};
