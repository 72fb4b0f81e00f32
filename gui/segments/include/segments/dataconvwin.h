// dataconvwin.h - the modal dialog that converts the pattern of an open segment to another
// coding, old state by old state
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

class NDIArea;
class ScrollPan;
class VyrSegmentDs;

// Shows the segment's coding as a row of state icons, offers the new codings and sends the
// chosen coding and mapping on OK.
//   if (DataConvDataConvWin::LoadProcess(segment) == 1) ...  // converted
class DataConvDataConvWin : public NDWin {
public:
  explicit DataConvDataConvWin(VyrSegmentDs* segment);
  // 1 after a conversion, 0 after Cancel.
  static unsigned LoadProcess(VyrSegmentDs* segment);

  // The old coding as last read (empty when it could not be read).
  Dstring& GetOldStateString() { return mOldCoding; }
  // The chosen label of CBoxNewCoding.
  Dstring GetNewStateString() const { return mNewCoding; }
  ScrollPan* Panel() const;
  // The areas of the old coding's state icons, in coding order.
  const std::vector<NDIArea*>& OldStateAreas() const { return mOldStateAreas; }

  // Converts; ends the modal run with 1 on success, else shows the failure and stays.
  void HitPButOk();
  void HitPButCancel();
  void EltSelectedCBoxNewCoding(int index);

  void NfyInit() override;
  void NfyEnd() override;

private:
  // Reads the coding under a block; a failure is shown (not -19) and the text kept.
  void ReadOldCoding();

  VyrSegmentDs* mSegment;
  Dstring mOldCoding;
  Dstring mNewCoding;
  std::vector<NDIArea*> mOldStateAreas;
};
