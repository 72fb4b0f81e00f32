// looppan.cpp - a cell of a loop column: the loop's arrow, its count at the last block, the
// loop menu and the drawing and moving of loops by dragging
#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwidgets.h"
#include "panelcore/entrypoints.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/csequence.h"
#include "sequences/loopediting.h"
#include "sequences/seqedit/seqeditlabels.h"
#include "sequences/seqedit/seqeditpanels.h"

namespace {

constexpr unsigned short kLoopNew = 64;
constexpr unsigned short kLoopProperties = 65;
constexpr unsigned short kLoopDelete = 66;
constexpr unsigned short kLoopTriggerOn = 67;
constexpr unsigned short kLoopTriggerOff = 68;

}  // namespace

namespace {

// The arrow icon fields of the cell resource, in the order of LoopPan::mIcons.
enum LoopArrowIcon { kArrFull, kArrFullTrigger, kArrHead, kArrHeadTrigger, kArrNone, kArrNoneTrigger, kArrShank, kArrTail };
const char* const kLoopArrowFields[] = {"mIconArrFull",        "mIconArrFullTrigger", "mIconArrHead",  "mIconArrHeadTrigger",
                                        "mIconArrNone",        "mIconArrNoneTrigger", "mIconArrShank", "mIconArrTail"};

}  // namespace

NDPFld LoopPan::OiFields[9] = {};

void LoopPan::CppRegister() {
  for (int i = 0; i < 8; ++i)
    OiFields[i] = {kLoopArrowFields[i], ND_FIELD_OFFSET(LoopPan, mIcons) + long(i * sizeof(NDRes*)), nd_field::kRef, 2, 0, 0};
  OiFields[8] = {nullptr, 0, nd_field::kEnd, 0, 0, 0};
  RegisterAs("LoopPan", VyrPanel::Class());
}

LoopPan::LoopPan() : LoopPan(Class(), nullptr) {}

LoopPan::LoopPan(NDRClas* klass, const NDResConstruct* construct) : VyrKitClass<LoopPan, VyrPanel>(klass, construct) {}

SequencePan* LoopPan::GetSequencePan() const { return dynamic_cast<SequencePan*>(GetParent()); }

unsigned long LoopPan::GetBlockNum() const { return GetStartBlockOffset() + mBlockNum; }

unsigned long LoopPan::GetStartBlockOffset() const {
  const SequencePan* panel = GetSequencePan();
  return panel ? panel->GetStartBlockOffset() : 0;
}

void LoopPan::NfyInit() {
  VyrPanel::NfyInit();
  ConditionList conditions;
  BuildCompWidgets(conditions);
}

void LoopPan::NfyEnd() {
  ConditionList conditions;
  DestructCompWidgets(conditions);
  VyrPanel::NfyEnd();
}

int LoopPan::BuildCompWidgets(ConditionList& conditions) {
  mLoopCount = seqedit::AddLabel(this, {{0, 36}, {26, 16}}, "Yellow", "LoopMenu");
  // A double click on the count opens the loop properties whenever that item is enabled.
  mLoopCount->SetDoubleClickAction(kLoopProperties);
  mLoopCount->SetLeftJust();
  mLoopCount->Hide();
  return Refresh(conditions);
}

int LoopPan::DestructCompWidgets(ConditionList&) {
  seqedit::RemoveLabel(this, mLoopCount);
  return 0;
}

int LoopPan::Refresh(ConditionList&) {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence || !mLoopCount) return 0;
  const unsigned long block = GetBlockNum();
  const LOOP_STATUS status = sequence->GetLoopStatus(block, mLoopLevel);
  const bool trigger = status != 0 && sequence->GetLoopTrigger(block, mLoopLevel) != 0;
  bool countShown = false;
  int icon = kArrNone;
  switch (status) {
    case LoopOnly:
      mArrow = trigger ? "full+trigger" : "full";
      icon = trigger ? kArrFullTrigger : kArrFull;
      countShown = true;
      break;
    case LoopFirst:
      mArrow = trigger ? "head+trigger" : "head";
      icon = trigger ? kArrHeadTrigger : kArrHead;
      break;
    case LoopLast:
      mArrow = "tail";
      icon = kArrTail;
      countShown = true;
      break;
    case LoopInside:
      mArrow = "shank";
      icon = kArrShank;
      break;
    default: mArrow = ""; break;
  }
  if (auto* picture = dynamic_cast<NDIArea*>(GetNamedWgt("LoopPic"))) picture->SetIcon(dynamic_cast<NDIcon*>(mIcons[icon]));
  if (!countShown) {
    mLoopCount->Hide();
    return 0;
  }
  const unsigned long iterations = sequence->GetNumIterations(block, mLoopLevel);
  Dstring text;
  if (iterations == 0)
    text = NDStrR::Load("seqedit", "StrRInfinite").c_str();
  else
    text.sprintf("%lu", iterations);
  mLoopCount->SetText(text.c_str());
  mLoopCount->Show();
  return 0;
}

namespace {

// Another client's lock ends the drag; a refused loop is only put back, and the changed
// sequence is written whatever happened.
constexpr loopediting::DragRules kCellDragRules{true, false, true};

}  // namespace

int LoopPan::DragLoop(const std::vector<LoopPan*>& cells, ConditionList& conditions) {
  std::vector<loopediting::LoopSpot> over;
  for (LoopPan* cell : cells)
    if (cell != nullptr) over.push_back({cell->GetBlockNum(), cell->GetLoopLevel()});
  return loopediting::DragLoop(*CPortInfo::GetSequence(), {GetBlockNum(), mLoopLevel}, over, kCellDragRules,
                               RedrawLoops(), conditions);
}

std::function<int(ConditionList&)> LoopPan::RedrawLoops() const {
  return [panel = GetSequencePan()](ConditionList& list) { return panel != nullptr ? panel->RefreshLoops(list) : 0; };
}

void LoopPan::NfyMouseClick(NDEventRec* event) {
  VyrPanel::NfyMouseClick(event);
  if (IsMouseHandled() || event->button != 1) return;
  MouseHandled();
  ConditionList conditions;
  FWBlocker blocker("LoopPan::NfyMouseClick", conditions);
  int result = blocker.Block();
  // A double click (the count's properties) and a read-only panel draw nothing.
  const SequencePan* panel = GetSequencePan();
  if (result == 0 && (event->clicks > 1 || panel == nullptr || panel->IsReadOnly())) return;
  if (result == 0) {
    NDPanel* grid = GetParent();
    const auto spotAt = [grid](NDPoint16& at, loopediting::LoopSpot& spot) {
      auto* cell = dynamic_cast<LoopPan*>(grid->GetWgtOnLoc(&at));
      if (cell == nullptr) return false;
      spot = {cell->GetBlockNum(), cell->GetLoopLevel()};
      return true;
    };
    result = loopediting::DragLoopByPointer(*CPortInfo::GetSequence(), {GetBlockNum(), mLoopLevel}, *this, grid, spotAt,
                                            kCellDragRules, RedrawLoops(), conditions);
  }
  seqedit::ShowFailure(result, conditions);
}

unsigned long LoopPan::NfyGetMenuItemState(unsigned short id) {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence) return 0;
  const unsigned long block = GetBlockNum();
  const bool loop = sequence->GetLoopStatus(block, mLoopLevel) != 0;
  const bool locked = CSequence::GetNumLoopLevels() == 5 && mLoopLevel == 1;
  const bool trigger = loop && sequence->GetLoopTrigger(block, mLoopLevel) != 0;
  const unsigned long base = seqedit::BaseState();
  switch (id) {
    case kLoopNew: return loop ? seqedit::kHidden : base;
    case kLoopProperties: return loop ? base : seqedit::kHidden;
    case kLoopDelete: return loop ? base : seqedit::kShownDisabled;
    case kLoopTriggerOn: return !loop || locked || trigger ? seqedit::kShownDisabled : base;
    case kLoopTriggerOff: return !loop || locked || !trigger ? seqedit::kShownDisabled : base;
    default: return 0;
  }
}

unsigned int LoopPan::NfyItemHit(unsigned short id) {
  if (id != kLoopNew && id != kLoopProperties && id != kLoopDelete && id != kLoopTriggerOn && id != kLoopTriggerOff)
    return 0;
  const SequencePan* panel = GetSequencePan();
  if (panel && panel->IsReadOnly()) return 1;
  ConditionList conditions;
  FWBlocker blocker("LoopPan::NfyItemHit", conditions);
  int result = blocker.Block();
  CSequence* sequence = CPortInfo::GetSequence();
  const unsigned long block = GetBlockNum();
  if (result == 0 && (id == kLoopNew || id == kLoopProperties)) {
    const loopediting::LoopSpot spot{block, mLoopLevel};
    result = id == kLoopNew ? loopediting::NewLoop(*sequence, spot, conditions)
                            : loopediting::EditLoop(*sequence, spot, conditions);
  } else if (result == 0) {
    NDWaitCursor wait;
    if (id == kLoopDelete)
      result = sequence->DeleteLoop(block, mLoopLevel, conditions);
    else
      result = sequence->SetLoopTrigger(block, mLoopLevel, id == kLoopTriggerOn ? 1 : 0, conditions);
  }
  // A loop trigger acts only while the trigger output follows the sequencer: the user is offered
  // that mode.
  if (result == 0 && id == kLoopTriggerOn) result = panelcore::CheckTriggerMode(conditions);
  seqedit::ShowFailure(result, conditions);
  return 1;
}
