// deskewpan.h - the scrolling panel of the deskew window: one row per visible connector entry
// (label, delay entry field, measurement toggle), created, emptied and destroyed here; the
// deskew window builds the rows
#pragma once

#include <cstdint>
#include <vector>

#include "oikit/ndtypes.h"
#include "panelcore/vyrwgt.h"

class NDSb;
class NDTArea;
class NDTBut;
class VyrParEd;

// Created by the kit from a window layout that names the class "DeskewPan". Row i shows the
// entry mFirstEntryShown + i of the window's displayed list; the first mRowsBuilt slots of the
// three row arrays hold that row's widgets, which the panel owns.
class DeskewPan : public VyrKitClass<DeskewPan, VyrPanel> {
  friend class VyrKitClass<DeskewPan, VyrPanel>;

public:
  DeskewPan();
  ~DeskewPan() override;
  static void CppRegister();
  static NDPFld OiFields[];

  // Removes and deletes every row widget and empties the arrays (not in the kit's editor).
  void RemoveCompWidgets();
  // The scroll bar proposes a new first entry.
  virtual void ProposeScroll(long position);
  static int _ProposeScroll(NDRes* source, int nfy, void* data);

  void NfyEnd() override;

  NDSb* mScrollBar = nullptr;  // null when the layout has no "SbScroll": no scrolling
  std::vector<NDTArea*> mLabelAreas;
  std::vector<VyrParEd*> mDelayFields;
  std::vector<NDTBut*> mMeasureButtons;
  NDRect16 mLastBox{};
  std::uint16_t mEntryCount = 0;
  std::uint16_t mVisibleRows = 0;
  std::uint16_t mRowsBuilt = 0;
  std::uint16_t mFirstEntryShown = 0;
  int mAdjustMode = 1;  // 0 zero-delay adjustment, 1 cable-delay adjustment

protected:
  DeskewPan(NDRClas* klass, const NDResConstruct* construct);

private:
  void Construct();
};
