// segmentsaveas.cpp - saving the window's segment under another name: the name chosen in the file
// picker with the overwrite and name-clash questions, then the grid's save
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/fwblocker.h"
#include "panelcore/startupchoice.h"
#include "segments/editor/segmentgridmanager.h"
#include "segments/editor/segmentsavename.h"
#include "segmentwin/segmenteditwin.h"

namespace {

constexpr const char* kLocal = "LocalSegments";
constexpr const char* kGlobal = "GlobalSegments";

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

int DataeditSegmentEditWin::SaveSegmentAs(const Dstring& name, ConditionList& conditions) {
  FWBlocker blocker("DataeditSegmentEditWin::SaveSegmentAs", conditions);
  if (int result = blocker.Block()) return result;
  if (!mGrid) return 0;
  if (name.length() != 0) return mGrid->SaveSegmentAs(GetBlock(), GetPort(), name, conditions);
  Dstring current;
  if (int result = mGrid->GetSegmentName(GetBlock(), GetPort(), current, conditions)) return result;
  // The picker opens in the segment's own directory with its plain name preset.
  const std::string segment = current.c_str();
  const bool global = StartsWith(segment, kGlobal);
  const bool inDirectory = global || StartsWith(segment, kLocal);
  const Dstring plain = inDirectory ? PlainSegmentName(current) : current;
  Dstring chosen;
  SaveNameChoice choice = SaveNameChoice::NothingChosen;
  if (int result = ChooseSegmentSaveName(global ? kGlobal : kLocal, plain, chosen, choice, conditions))
    return result;
  if (choice == SaveNameChoice::UserCancelled) return panelcore::kCancelledByUser;
  if (choice != SaveNameChoice::Chosen) return 0;
  return mGrid->SaveSegmentAs(GetBlock(), GetPort(), chosen, conditions);
}
