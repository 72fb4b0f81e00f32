// editwidgetdialogs.cpp - the edit widgets' commands that open a dialog: the pattern view's
// coding conversion and the properties, which the pattern view only shows and the parameter
// view applies to the segment
#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "panelcore/smallrecords.h"
#include "segments/dataconvwin.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/gridtypes.h"
#include "segments/editor/paramedit.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "segments/vyrsegmentds.h"

int PatternEdit::EditCoding(ConditionList& conditions) {
  if (!mDs) return 0;
  FWBlocker blocker("PatternEdit::EditCoding", conditions);
  if (int result = blocker.Block()) return result;
  DataConvDataConvWin::LoadProcess(mDs);
  return 0;
}

int PatternEdit::ShowProperties(ConditionList& conditions) {
  if (!mDs) return 0;
  SegmentProperties properties;
  if (int result = mDs->GetProperties(&properties, conditions)) return result;
  DataeditSegmentPropertiesDialog::LoadProcess(&properties, DataeditSegmentPropertiesDialog::kModeExisting);
  return 0;
}

unsigned long ParamEdit::NfyGetMenuItemState(unsigned short id) { return id == griditem::kProperties ? 0x12 : 0; }

unsigned int ParamEdit::NfyItemHit(unsigned short id) {
  if (id != griditem::kProperties) return 0;
  RunGridCommand("ParamEdit::NfyItemHit", [this](ConditionList& conditions) { return EditProperties(conditions); });
  return 1;
}

// The segment's properties, changed in the dialog, go to it in one step.
int ParamEdit::EditProperties(ConditionList& conditions) {
  if (mDs)
    if (int result = mDs->GetProperties(&mProperties, conditions)) return result;
  if (!DataeditSegmentPropertiesDialog::LoadProcess(&mProperties, DataeditSegmentPropertiesDialog::kModeExisting))
    return 0;
  return mDs ? mDs->SetProperties(&mProperties, conditions) : 0;
}
