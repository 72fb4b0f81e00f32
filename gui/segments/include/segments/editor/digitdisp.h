// digitdisp.h - the digit header above a grid's columns: digit numbers, or the terminal numbers
// of the port's traces with their entry texts or connections above them; selects whole digit
// columns and offers insert, delete, the data notation and the header mode
#pragma once

#include <cstdint>
#include <optional>

#include "containers/rwcollectable.h"
#include "containers/rwordered.h"
#include "oikit/ndtypes.h"
#include "panelcore/vyrwgt.h"
#include "segments/dataformat.h"
#include "segments/editor/gridgeometry.h"
#include "segments/segmentranges.h"

class ConditionList;
class GridManager;
class TermTraceInfo;

// Offsets, counts, formats and commands belong to the grid, which it asks with its port.
class DigitDisp : public VyrKitClass<DigitDisp, VyrWgt>, public RWCollectable {
  friend class VyrKitClass<DigitDisp, VyrWgt>;

public:
  // Port events that re-read the trace rows: terminal appended, terminals deleted, connectors
  // connected, connections removed, output coupling changed.
  static constexpr unsigned long kPortEvents = 0x998;

  DigitDisp();
  ~DigitDisp() override;
  DigitDisp(const DigitDisp& other);
  DigitDisp& operator=(const DigitDisp& other);
  static void CppRegister();
  static NDPFld OiFields[];

  GridManager* GetManager() const;
  int HookOn(long port, ConditionList& conditions);
  void SetPort(long port) { mPort = port; }
  long GetPort() const { return mPort; }
  // Reads the port's trace rows again; 0 without a port.
  int Refresh(ConditionList& conditions);
  std::int16_t GetSepY() const { return mSepY; }
  bool IsInSelection(long digit);
  const std::optional<TraceRange>& Selection() const { return mSelection; }
  DataFormat GetDataFormat();
  DigitDispMode GetDispMode();
  // The trace row shown for a digit; null past the rows.
  const TermTraceInfo* TraceRow(long digit) const;

  // The cell of the i-th shown column (i left of the first shown digit).
  NDRect16 GetDispGadget(long column) const;
  int ConvertWgtPntToDigit(const NDPoint16* point, long* digit, ConditionList& conditions, ConversionClipping clip);
  int ScrollDigitVisible(long digit, ConditionList& conditions);

  virtual int NfyResetSelection(ConditionList& conditions);
  virtual int NfySetDigitSelection(long a, long b, ConditionList& conditions);
  virtual int NfySetSegmentSelection(ConditionList& conditions);
  virtual int NfySetDigitOffset(ConditionList& conditions);
  virtual int NfySetDataFormat(ConditionList&) { return 0; }
  virtual int NfyPortInfo(unsigned long events, ConditionList& conditions);
  static int _NfyPortInfo(void* client, unsigned long events, ConditionList& conditions);

  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;
  void NfySetCursor(NDEventRec* event) override;
  void NfyInit() override;
  void NfyEnd() override;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;

protected:
  DigitDisp(NDRClas* klass, const NDResConstruct* construct);

private:
  int RunCommand(unsigned short id, ConditionList& conditions);
  int TrackSelection(NDPoint16 at, int modifiers, ConditionList& conditions);
  void DrawColumnTexts(display::Canvas& canvas, const NDRect16& cell, long digit, DigitDispMode mode);
  void CopyRows(const RWOrdered& rows);

  std::int16_t mOffY = 0;       // a vertical name's lowest character stands on H - offy - 1
  std::int16_t mFOffX = 0;      // the cells' offset from the grid's column origin
  std::int16_t mSepY = 0;       // height of the number row
  std::int16_t mSepYChAdd = 0;  // height of the connection-letter strip
  RWOrdered mRows{64};          // TermTraceInfo rows, owned
  std::optional<TraceRange> mSelection;
  long mPort = 0;
};
