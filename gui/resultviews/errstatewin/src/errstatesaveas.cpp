// errstatesaveas.cpp - saving the shown memory as a segment: the name given, or chosen in the
// file picker with the segment editor's overwrite and name-clash questions
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/coresources.h"
#include "panelcore/fwblocker.h"
#include "panelcore/statesources.h"
#include "resultviews/errstategrid.h"
#include "segments/editor/segmentsavename.h"
#include "errstatewin/errstatewin.h"

int ErrstateErrStateWin::SaveSegmentAs(const Dstring& name, ConditionList& conditions) {
  FWBlocker blocker("ErrstateErrStateWin::SaveSegmentAs", conditions);
  if (int result = blocker.Block()) return result;
  if (!mGrid) return 0;
  Dstring shown;
  if (int result = mGrid->GetSegmentName(0, long(GetPort()), shown, conditions)) return result;
  // While the system runs the memories are being filled: nothing to save yet.
  const bool stopped = CoreSources::mSystemStateDs && CoreSources::mSystemStateDs->GetState() == SysProg;
  if (!stopped && std::string(shown.c_str()).rfind("Analyzer", 0) == 0) return 0;
  if (name.length() != 0) return mGrid->SaveSegmentAs(0, long(GetPort()), name, conditions);
  Dstring chosen;
  SaveNameChoice choice = SaveNameChoice::NothingChosen;
  if (int result = ChooseSegmentSaveName(Dstring("LocalSegments"), Dstring(""), chosen, choice, conditions))
    return result;
  if (choice != SaveNameChoice::Chosen) return 0;
  return mGrid->SaveSegmentAs(0, long(GetPort()), chosen, conditions);
}
