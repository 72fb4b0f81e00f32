// sequenceparser.h - the sequence handler as the run-state sequences and the port setups call it
#pragma once

#include "rigmodel/kessadmtransactionhdlg.h"

// The handler of the sequence commands. Before the model starts the system it prepares the
// run: it checks the clock source against the modules that need a special one, rewires the
// demultiplexers when rewiring is in use and compiles the sequence when it changed. A state
// of 2 or more stops the start; the handler that serves the sequence commands supplies it.
class SequenceParser : public KessAdmTransActionHdlg {
public:
  virtual ExState PrepareRun(ConditionList& conditions) = 0;

  // What the default port setups and the use-case switches of the instrument application
  // use. The text becomes the current sequence, which is parsed anew.
  virtual ExState SetSequenceText(const Dstring& text, ConditionList& conditions) = 0;
  // The sequence text follows the data ports: a port appended with the number given, and
  // the port that the queued delete item removes. Nothing here.
  virtual ExState AddPortToSequence(unsigned, ConditionList&) { return 0; }
  virtual ExState RemovePortFromSequence(TransActionItem*, ConditionList&) { return 0; }
  // Set by the demultiplexer's default port setup.
  void SetDemuxMode(bool on) { demuxMode_ = on; }
  bool InDemuxMode() const { return demuxMode_; }
  // The four demultiplexer words (0 to 3): the predefined-setup lock, rewiring check,
  // rewiring mode and rewiring usage.
  enum { kDemuxWords = 4 };
  unsigned GetDemuxWord(int index) const { return demuxWords_[index]; }
  void SetDemuxWord(int index, unsigned value) { demuxWords_[index] = value; }

private:
  bool demuxMode_ = false;
  unsigned demuxWords_[kDemuxWords] = {0, 0, 2, 0};
};
