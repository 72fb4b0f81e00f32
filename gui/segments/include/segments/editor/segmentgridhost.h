// segmentgridhost.h - what the segment grid asks of the window that holds it: the signature
// under which the grid keeps its formats in the setting profile, opening another segment after
// a save under a new name, and the window's own menu items (saving) that the grid's menu shows
#pragma once

class ConditionList;
class Dstring;

class SegmentGridHost {
public:
  virtual ~SegmentGridHost() = default;
  virtual void NfyGetWinSignature(Dstring& signature) = 0;
  virtual int OpenSegment(const Dstring& segment, ConditionList& conditions) = 0;
  // The state of a menu item that is the window's, not the grid's; 0 for an item it does not know.
  virtual unsigned long NfyGetHostItemState(unsigned short) { return 0; }
  // Runs such an item; 1 when it was the window's.
  virtual unsigned NfyHostItemHit(unsigned short) { return 0; }
};
