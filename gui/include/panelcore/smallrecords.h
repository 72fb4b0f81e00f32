// smallrecords.h - small records that several GUI windows pass around
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"
#include "containers/rwcstring.h"
#include "oikit/ndtypes.h"

class InstanceInfo;
class NDWin;
class RWOrdered;
class VyrTextLabel;

// One entry of the window table: the window's resource name ("module.window"), the procedure
// that opens it for a key, and the one that lists the keys of every instance that may exist.
class WinInfo : public RWCollectable {
public:
  using LoadProc = NDWin* (*)(InstanceInfo* key);
  using InstanceFilter = unsigned (*)(InstanceInfo* key);
  using InstanceLister = void (*)(RWOrdered& keys, InstanceFilter filter);

  void SetInfo(const RWCString& name, LoadProc load, InstanceLister lister);
  // The other entry's name, read as a regular expression, is found in this entry's name.
  bool isEqual(const RWCollectable* other) const override;
  const RWCString& GetName() const { return mName; }
  LoadProc GetLoadProc() const { return mLoad; }
  InstanceLister GetInstanceLister() const { return mLister; }

private:
  RWCString mName;
  LoadProc mLoad = nullptr;
  InstanceLister mLister = nullptr;
};

// One connector of one data-port terminal, as the trace lists of the grids need it.
class TermTraceInfo : public RWCollectable {
public:
  Dstring mTermName;
  unsigned long mTermNum = 0;
  unsigned long mClockGroup = 0;
  unsigned long mModule = 0;
  unsigned long mConnector = 0;
  unsigned long mTraceIndex = 0;  // 1, 2, ... for a terminal of several connectors, else 0
};

// One terminal of a width list; its first member is the terminal's number of traces.
struct STermInfo {
  unsigned long mTraces = 0;
};

// The terminal widths of a segment. The list owns its entries; a copy copies them.
struct S_WIDTHS {
  S_WIDTHS() = default;
  S_WIDTHS(const S_WIDTHS& other);
  S_WIDTHS& operator=(const S_WIDTHS& other);
  ~S_WIDTHS();
  void Reset();
  void AddItem(STermInfo* const& entry);  // takes ownership
  unsigned long GetTermWidth(unsigned long n) const;  // 1-based
  // The 0-based index of the last trace of terminal n; the total past the end; all bits set for 0.
  unsigned long GetStartTrace(unsigned long n) const;
  unsigned long GetPortWidth() const;

  unsigned long mValid = 0;
  unsigned long mDataWidth = 0;
  std::vector<STermInfo*> mTerms;

private:
  void ClearAndDelete();
};

// The lengths that the segment panel proposes for a segment and its block.
struct S_LENGTHS {
  S_LENGTHS() : mFirst(1), mSecond(1) {}
  unsigned long mFirst;
  unsigned long mSecond;
  unsigned long mThird;
  unsigned long mFourth;
};

// One line of the command window's history: prefix, handle, command.
class CmdHistoryEntry : public RWCollectable {
public:
  CmdHistoryEntry() = default;  // three empty texts
  CmdHistoryEntry(const Dstring& prefix, const Dstring& handle, const Dstring& command)
      : mPrefix(prefix), mHandle(handle), mCommand(command) {}
  Dstring mPrefix{""};
  Dstring mHandle{""};
  Dstring mCommand{""};
};

// What a shortened label hands to its tip window: the full text, the tip's box on the screen and
// the label. The buffer keeps its own copy of the box, so the box lives as long as the buffer.
class CTipBuffer {
public:
  CTipBuffer(const RWCString& text, const NDRect16* box, VyrTextLabel* label);  // null box: empty
  const Dstring& GetTipText() const { return mText; }
  const NDRect16* GetTipBox() const { return &mBox; }
  VyrTextLabel* GetPtr() const { return mLabel; }

private:
  Dstring mText;
  NDRect16 mBox;
  VyrTextLabel* mLabel;
};

// The properties of a segment, with the defaults of a new one.
struct SegmentProperties {
  Dstring mName;
  unsigned long mKind = 1;  // 1 memory, 2 PRBS, 3 PRWS, 4 SFI-5
  Dstring mCoding = "01";
  unsigned long mWidth = 8;
  unsigned long mLength = 80;
  Dstring mPolynomial = "2^15-1";
  unsigned long mLogic = 1;
  unsigned long mPrxsSubType = 1;
  unsigned long mErrors = 0;
  unsigned long mDensity = 3;
  unsigned long mExtendedNumber = 0;
  Dstring mSfi5Framing = "F6F62828";
  Dstring mSfi5ExpansionHeader = "AAAAAAAA";
  unsigned long mExpansionHeaderBinary = 0;
};
