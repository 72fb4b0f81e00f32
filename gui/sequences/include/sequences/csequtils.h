// csequtils.h - the standard form of the serial tester's sequences: the test for it, the
// conversion to it, batched changes written once, and the segments of the sequence held open
#pragma once

class ConditionList;
class Dstring;
class NDWin;

// All static; they work on the GUI's sequence model (CPortInfo::GetSequence).
//   if (CSeqUtils::CheckSequenceForm() != 0) CSeqUtils::ForceStdModeSequence(conditions);
class CSeqUtils {
public:
  // The reasons a sequence is not of the standard form (one block, or a sync block and its copy,
  // the last looping forever at the top level, no branches, other loops or events), OR'ed:
  enum FormReason : int {
    kMoreThanTwoBlocks = 0x1,
    kLengthsDiffer = 0x2,
    kNotEndless = 0x4,
    kFirstWithoutSync = 0x8,
    kBranches = 0x10,
    kEvents = 0x20,
    kSegmentsDiffer = 0x40,
    kLastWithSync = 0x800,
    kOtherLoops = 0x1000,
    kNoSequence = 0x2000,
  };
  // 0 for the standard form (and for a sequence without blocks), else the reasons.
  static int CheckSequenceForm();
  // Makes the sequence standard (0 when it was): blocks after the first deleted, branches,
  // events and loops cleared, a sync block copied, the last block looping forever; when that
  // write fails, once more as a sync block and its endlessly looping copy.
  static int ForceStdModeSequence(ConditionList& conditions);
  // Opens every named segment of every block and port in an editor of ours (0 for predefined
  // kinds); when one fails the others are closed again and its result returned.
  static int OpenAllSegmentsInSequence(unsigned*& handles, unsigned long& count, ConditionList& conditions);
  static int CloseAllSegmentsInSequence(unsigned*& handles, unsigned long& count, ConditionList& conditions);
  // Changes between these two only change the model (for more than one block); the end writes
  // the sequence once unless result is a firmware error, reporting the write while window is open.
  static void BeginSequenceChange();
  static int EndSequenceChange(int result, NDWin* window);
  // The block's trigger, VXI trigger and top-level loop trigger cleared.
  static int ClearBlockTriggers(unsigned long block, ConditionList& conditions);
  // True when both names resolve to the same real path.
  static int IsSameSegment(const Dstring& a, const Dstring& b);
};
