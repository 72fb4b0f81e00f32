// segmentgridhost.h - what the segment grid asks of the window that holds it: the signature
// under which the grid keeps its formats in the setting profile, and opening another segment
// after a save under a new name
#pragma once

class ConditionList;
class Dstring;

class SegmentGridHost {
public:
  virtual ~SegmentGridHost() = default;
  virtual void NfyGetWinSignature(Dstring& signature) = 0;
  virtual int OpenSegment(const Dstring& segment, ConditionList& conditions) = 0;
};
