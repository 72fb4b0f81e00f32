// namedisp.cpp - the grid's name label: a click selects the whole segment
#include "segments/editor/namedisp.h"

#include "basetypes/conditionlist.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/gridmanager.h"

// Turns a click on the name label into a selection of the whole segment in the parent grid. HookOn
// stores the block and port that SelectSegment later passes on, so it has to run before a click
// can reach the right segment.
NDPFld NameDisp::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void NameDisp::CppRegister() { RegisterAs("NameDisp", VyrTextLabel::Class()); }

NameDisp::NameDisp() : NameDisp(Class(), nullptr) {}

NameDisp::NameDisp(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<NameDisp, VyrTextLabel>(klass, construct) {}

// Gives null when the parent is not a GridManager; SelectSegment then does nothing.
GridManager* NameDisp::GetManager() const { return dynamic_cast<GridManager*>(GetParent()); }

int NameDisp::HookOn(long block, long port, ConditionList&) {
  mBlock = block;
  mPort = port;
  return 0;
}

void NameDisp::SelectSegment() {
  GridManager* grid = GetManager();
  if (!grid) return;
  RunGridCommand("NameDisp::NfyMouseClick", [this, grid](ConditionList& conditions) {
    return grid->SetSegmentSelection(mBlock, mPort, conditions);
  });
}

void NameDisp::NfyMouseClick(NDEventRec* event) {
  VyrTextLabel::NfyMouseClick(event);
  // The base handler runs first and may claim the event, in which case the selection stays as it
  // is.
  if (IsMouseHandled() || event->button != 1) return;
  MouseHandled();
  SelectSegment();
}

void NameDisp::NfyTipMouseClick() { SelectSegment(); }
