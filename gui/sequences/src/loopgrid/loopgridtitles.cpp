// loopgridtitles.cpp - the port and block titles and the loop marks of the loop grid
#include "sequences/loopgrid/loopgridtitles.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "display/canvas.h"
#include "display/image.h"
#include "oikit/ndevent.h"
#include "oikit/ndfield.h"
#include "oikit/ndres.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrtextlabel.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/entrypoints.h"
#include "segments/editor/gridcolumns.h"
#include "sequences/blockbranchtip.h"
#include "sequences/blockmenucommands.h"
#include "sequences/blockmenuhelpers.h"
#include "sequences/csequence.h"
#include "sequences/loopediting.h"
#include "sequences/loopgrid/loopgridmanager.h"
#include "sequences/syncavailable.h"

NDPFld PortLabel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void PortLabel::CppRegister() { RegisterAs("PortLabel", VyrPanel::Class()); }

PortLabel::PortLabel() : PortLabel(Class(), nullptr) {}

PortLabel::PortLabel(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<PortLabel, VyrPanel>(klass, construct) {}

PortLabel::PortLabel(const char* module, const char* name) : VyrKitClass<PortLabel, VyrPanel>(module, name) {
  ApplyLayoutFields(Class());
}

namespace {

// The number area of a title shows "%li:".
void ShowNumber(NDWgt* area, long number) {
  if (!area) return;
  Dstring text;
  text.sprintf("%li:", number);
  area->SetLabel(text.c_str());
}

}  // namespace

int PortLabel::HookOn(long port, ConditionList&) {
  mPort = port;
  ShowNumber(GetNamedWgt("TAreaPortNumber"), port);
  return 0;
}

void PortLabel::SetPortName(const Dstring& name) {
  if (VyrTextLabel* label = GetNameLabel()) label->SetText(name.c_str());
}

VyrTextLabel* PortLabel::GetNameLabel() const { return dynamic_cast<VyrTextLabel*>(GetNamedWgt("VyrTextLabelName")); }

NDPFld BlockLabel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void BlockLabel::CppRegister() { RegisterAs("BlockLabel", VyrPanel::Class()); }

BlockLabel::BlockLabel() : BlockLabel(Class(), nullptr) {}

BlockLabel::BlockLabel(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<BlockLabel, VyrPanel>(klass, construct), mTip(std::make_unique<BlockBranchTip>()) {}

BlockLabel::BlockLabel(const char* module, const char* name)
    : VyrKitClass<BlockLabel, VyrPanel>(module, name), mTip(std::make_unique<BlockBranchTip>()) {
  ApplyLayoutFields(Class());
}

BlockLabel::~BlockLabel() = default;

void BlockLabel::NfyMouseMove(NDEventRec* event) {
  VyrPanel::NfyMouseMove(event);
  MouseHandled();
  ConditionList conditions;
  if (int result = mTip->OpenOnMark(*this, GetNamedWgt("IAreaBranches"), event->loc, static_cast<unsigned long>(mBlock),
                                    "BlockLabel::NfyMouseMove", conditions))
    ShowGridFailure(result, conditions);
}

void BlockLabel::EndTip() {
  if (!mTip->IsOpen()) return;
  mTip->End();
  NDEvent::ProcessPending();
}

int BlockLabel::HookOn(long block, ConditionList&) {
  mBlock = block;
  ShowNumber(GetNamedWgt("TAreaBlockNumber"), block);
  return 0;
}

VyrTextLabel* BlockLabel::GetLabelLabel() const {
  return dynamic_cast<VyrTextLabel*>(GetNamedWgt("VyrTextLabelLabel"));
}

void BlockLabel::ShowMark(const char* name, unsigned long shown) {
  NDWgt* mark = GetNamedWgt(name);
  if (!mark) return;
  if (shown)
    mark->Show();
  else
    mark->Hide();
}

void BlockLabel::Refresh() {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence || mBlock < 1 || static_cast<unsigned long>(mBlock) > sequence->GetNumBlocks()) return;
  const auto b = static_cast<unsigned long>(mBlock);
  if (VyrTextLabel* label = GetLabelLabel()) label->SetText(sequence->GetLabel(b).c_str());
  ShowMark("IAreaTrigger", sequence->GetBlockTrigger(b));
  ShowMark("IAreaMeasure", sequence->GetBlockMeasurementStart(b));
  ShowMark("IAreaBranches", sequence->GetBlockNumBranches(b));
  ShowMark("IAreaSync", sequence->GetBlockSync(b));
}

void BlockLabel::NfyFocusGained() {
  VyrPanel::NfyFocusGained();
  ConditionList conditions;
  if (auto* grid = dynamic_cast<LoopGridManager*>(GetParent())) grid->ResetSelection(conditions);
}

void BlockLabel::NfyInit() {
  VyrPanel::NfyInit();
  if (CSequence* sequence = CPortInfo::GetSequence()) sequence->RegisterProc(_NfyViewDataUpdatedSequence, this);
  ConditionList conditions;
  UpdateSyncIndicator(conditions);
}

void BlockLabel::NfyEnd() {
  if (CSequence* sequence = CPortInfo::GetSequence()) sequence->UnregisterProc(_NfyViewDataUpdatedSequence, this);
  VyrPanel::NfyEnd();
}

int BlockLabel::_NfyViewDataUpdatedSequence(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<BlockLabel*>(client)->NfyViewDataUpdatedSequence(conditions);
}

int BlockLabel::NfyViewDataUpdatedSequence(ConditionList& conditions) {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence) return 0;
  switch (sequence->GetLastModification()) {
    case SeqModSegment: return UpdateSyncIndicator(conditions);
    case SeqModOneBranch:
    case SeqModNoBranch:
      if (sequence->GetDsNfyData()->block == static_cast<unsigned long>(mBlock))
        ShowMark("IAreaBranches", sequence->GetLastModification() == SeqModOneBranch);
      return 0;
    default: return 0;
  }
}

int BlockLabel::UpdateSyncIndicator(ConditionList& conditions) {
  int result = 0;
  if (!IsSyncAvailable(result, conditions)) return result;
  const CSequence* sequence = CPortInfo::GetSequence();
  mFastBitSyncAllowed = 0;
  for (unsigned long port = 1; sequence && port <= sequence->GetNumPorts() && !mFastBitSyncAllowed; ++port)
    if (int failed = BlockMenuFastBitSyncAllowed(port, mFastBitSyncAllowed, conditions)) return failed;
  Dstring mode;
  result = ReadSyncMode(mode, conditions);
  // Fast bit synchronisation needs an output port: without one the mark warns in red.
  static NDColor red(NDColor::Stock("Red"));
  static NDColor yellow(NDColor::Stock("Yellow"));
  mSyncRed = mode == "FBSY" && !mFastBitSyncAllowed;
  if (NDWgt* mark = GetNamedWgt("IAreaSync")) {
    mark->SetBgColor(mSyncRed ? &red : &yellow);
    mark->Invalidate();
  }
  return result;
}

unsigned long BlockLabel::NfyGetMenuItemState(unsigned short id) {
  if (mBlock < 1) return 0;
  return blockmenu::ItemState(id, static_cast<unsigned long>(mBlock), blockmenu::kShownEnabled);
}

unsigned int BlockLabel::NfyItemHit(unsigned short id) {
  if (NfyGetMenuItemState(id) != blockmenu::kShownEnabled) return 0;
  RunGridCommand("BlockLabel::NfyItemHit", [&](ConditionList& conditions) {
    constexpr blockmenu::Rules kRules{false, false, true};
    return blockmenu::Run(id, static_cast<unsigned long>(mBlock), mFastBitSyncAllowed, kRules, conditions);
  });
  return 1;
}

NDPFld LoopPanel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void LoopPanel::CppRegister() { RegisterAs("LoopPanel", VyrPanel::Class()); }

LoopPanel::LoopPanel() : LoopPanel(Class(), nullptr) {}

LoopPanel::LoopPanel(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<LoopPanel, VyrPanel>(klass, construct) {}

LoopPanel::LoopPanel(const char* module, const char* name) : VyrKitClass<LoopPanel, VyrPanel>(module, name) {
  ApplyLayoutFields(Class());
}

int LoopPanel::HookOn(long block, long level, ConditionList& conditions) {
  mBlock = block;
  mLevel = level;
  return Update(conditions);
}

namespace {

const NDIcon* LoopIcon(const char* name) { return dynamic_cast<const NDIcon*>(NDRLib::Find("LoopGridEdit", name)); }

int IconHeight(const NDIcon* icon) { return icon ? icon->Image().height : 0; }

}  // namespace

VyrTextLabel* LoopPanel::IterationLabel() const {
  return dynamic_cast<VyrTextLabel*>(GetNamedWgt("VyrTextLabelIterations"));
}

int LoopPanel::Update(ConditionList&) {
  const CSequence* sequence = CPortInfo::GetSequence();
  mStatus = LoopNone;
  bool ends = false;
  if (sequence && mBlock >= 1 && static_cast<unsigned long>(mBlock) <= sequence->GetNumBlocks()) {
    const auto b = static_cast<unsigned long>(mBlock), l = static_cast<unsigned long>(mLevel);
    mStatus = sequence->GetLoopStatus(b, l);
    ends = (mStatus == LoopLast || mStatus == LoopOnly) && sequence->GetLoopEnd(b, l) == b;
  }
  if (ends)
    SetIterations();
  else
    RemoveIterations();
  Invalidate();
  return 0;
}

int LoopPanel::Refresh(ConditionList&) {
  Invalidate();
  return 0;
}

void LoopPanel::PlaceIterations(bool out) {
  VyrTextLabel* label = IterationLabel();
  if (!label) return;
  NDRect16 box = label->GetBox();
  const int y = GetBox().ext.y - IconHeight(LoopIcon("IconLoopTail")) - box.ext.y - 1;
  box.ori.y = static_cast<std::int16_t>(std::max(0, y));
  if (out) box.ori.x = GetBox().ext.x;
  label->SetBox(&box);
}

void LoopPanel::SetIterations() {
  VyrTextLabel* label = IterationLabel();
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!label || !sequence) return;
  const unsigned long iterations =
      sequence->GetNumIterations(static_cast<unsigned long>(mBlock), static_cast<unsigned long>(mLevel));
  label->SetText(iterations == 0 ? "INF" : std::to_string(iterations).c_str());
  PlaceIterations(false);
  NDRect16 box = label->GetBox();
  box.ori.x = 0;
  label->SetBox(&box);
}

void LoopPanel::RemoveIterations() { PlaceIterations(true); }

void LoopPanel::NfyResize() {
  VyrPanel::NfyResize();
  const VyrTextLabel* label = IterationLabel();
  PlaceIterations(label && label->GetBox().ori.x >= GetBox().ext.x);
}

const char* LoopPanel::GetIterationsText() const {
  const VyrTextLabel* label = IterationLabel();
  return label && label->GetBox().ori.x < GetBox().ext.x ? label->GetText() : "";
}

void LoopPanel::NfyRedraw(display::Canvas& canvas) {
  VyrPanel::NfyRedraw(canvas);
  const CSequence* sequence = CPortInfo::GetSequence();
  if (mStatus == LoopNone || !sequence) return;
  const auto b = static_cast<unsigned long>(mBlock), l = static_cast<unsigned long>(mLevel);
  const NDIcon* headIcon = LoopIcon(sequence->GetLoopTrigger(b, l) ? "IconLoopHeadTrigger" : "IconLoopHead");
  const NDIcon* tailIcon = LoopIcon("IconLoopTail");
  const NDIcon* bodyIcon = LoopIcon(sequence->GetNumIterations(b, l) == 1 ? "IconLoopBodySingle" : "IconLoopBody");
  const int height = GetBox().ext.y;
  const bool head = mStatus == LoopFirst || mStatus == LoopOnly;
  const bool tail = mStatus == LoopLast || mStatus == LoopOnly;
  const int headBottom = 1 + (head ? IconHeight(headIcon) : 0);
  const int tailTop = tail ? height - IconHeight(tailIcon) - 1 : height - 1;
  const auto draw = [&canvas](const NDIcon* icon, int y) {
    if (icon) canvas.DrawImage({1, y, icon->Image().width, icon->Image().height}, icon->Image());
  };
  if (tail) draw(tailIcon, tailTop);
  if (bodyIcon && IconHeight(bodyIcon) > 0 && tailTop > headBottom) {
    // The body's copies run down the space between head and tail, the last one cut.
    canvas.SetClip({1, headBottom, bodyIcon->Image().width, tailTop - headBottom});
    for (int y = headBottom; y < tailTop; y += IconHeight(bodyIcon)) draw(bodyIcon, y);
    canvas.ClearClip();
  }
  if (head) draw(headIcon, 1);
}

namespace {

constexpr unsigned short kPanelLoopNew = 64;
constexpr unsigned short kPanelLoopDelete = 66;
constexpr unsigned short kPanelLoopTriggerOn = 241;
constexpr unsigned short kPanelLoopTriggerOff = 242;
constexpr unsigned short kPanelLoopProperties = 299;

}  // namespace

void LoopPanel::NfyFocusGained() {
  VyrPanel::NfyFocusGained();
  ConditionList conditions;
  if (auto* grid = dynamic_cast<LoopGridManager*>(GetParent())) grid->ResetSelection(conditions);
}

namespace {

// A refused loop with no earlier one to put back ends the drag, and a drag with a failed step
// writes nothing.
constexpr loopediting::DragRules kPanelDragRules{false, true, false};

}  // namespace

std::function<int(ConditionList&)> LoopPanel::RedrawLoops() const {
  return [grid = dynamic_cast<LoopGridManager*>(GetParent())](ConditionList& list) {
    return grid != nullptr ? grid->NfyUpdateLoops(list) : 0;
  };
}

int LoopPanel::DragLoop(const std::vector<LoopPanel*>& panels, ConditionList& conditions) {
  std::vector<loopediting::LoopSpot> over;
  for (LoopPanel* panel : panels)
    if (panel != nullptr) over.push_back({static_cast<unsigned long>(panel->GetBlock()),
                                          static_cast<unsigned long>(panel->GetLevel())});
  return loopediting::DragLoop(*CPortInfo::GetSequence(),
                               {static_cast<unsigned long>(mBlock), static_cast<unsigned long>(mLevel)}, over,
                               kPanelDragRules, RedrawLoops(), conditions);
}

void LoopPanel::NfyMouseClick(NDEventRec* event) {
  VyrPanel::NfyMouseClick(event);
  if (IsMouseHandled() || event->button != 1 || event->clicks > 1 || !CPortInfo::GetSequence()) return;
  MouseHandled();
  auto* grid = dynamic_cast<VyrPanel*>(GetParent());
  if (grid == nullptr) return;
  RunGridCommand("LoopPanel::NfyMouseClick", [&](ConditionList& conditions) {
    const auto spotAt = [grid](NDPoint16& at, loopediting::LoopSpot& spot) {
      auto* panel = dynamic_cast<LoopPanel*>(grid->GetCompoWgtOnLoc(&at, 0));
      if (panel == nullptr) return false;
      spot = {static_cast<unsigned long>(panel->GetBlock()), static_cast<unsigned long>(panel->GetLevel())};
      return true;
    };
    return loopediting::DragLoopByPointer(*CPortInfo::GetSequence(),
                                          {static_cast<unsigned long>(mBlock), static_cast<unsigned long>(mLevel)},
                                          *this, grid, spotAt, kPanelDragRules, RedrawLoops(), conditions);
  });
}

unsigned long LoopPanel::NfyGetMenuItemState(unsigned short id) {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence || mBlock < 1 || static_cast<unsigned long>(mBlock) > sequence->GetNumBlocks()) return 0;
  const auto b = static_cast<unsigned long>(mBlock), l = static_cast<unsigned long>(mLevel);
  const bool loop = sequence->GetLoopStatus(b, l) != LoopNone;
  // With five loop levels the outermost loop's trigger is not the user's to change.
  const bool locked = !loop || (CSequence::GetNumLoopLevels() == 5 && l == 1);
  const bool trigger = loop && sequence->GetLoopTrigger(b, l) != 0;
  switch (id) {
    case kPanelLoopNew: return loop ? blockmenu::kHidden : blockmenu::kShownEnabled;
    case kPanelLoopDelete: return loop ? blockmenu::kShownEnabled : blockmenu::kShownDisabled;
    case kPanelLoopTriggerOn: return locked || trigger ? blockmenu::kShownDisabled : blockmenu::kShownEnabled;
    case kPanelLoopTriggerOff: return locked || !trigger ? blockmenu::kShownDisabled : blockmenu::kShownEnabled;
    case kPanelLoopProperties: return loop ? blockmenu::kShownEnabled : blockmenu::kHidden;
    default: return 0;
  }
}

unsigned int LoopPanel::NfyItemHit(unsigned short id) {
  if (id != kPanelLoopNew && id != kPanelLoopDelete && id != kPanelLoopTriggerOn && id != kPanelLoopTriggerOff && id != kPanelLoopProperties)
    return 0;
  CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence) return 1;
  const loopediting::LoopSpot spot{static_cast<unsigned long>(mBlock), static_cast<unsigned long>(mLevel)};
  RunGridCommand("LoopPanel::NfyItemHit", [&](ConditionList& conditions) {
    switch (id) {
      case kPanelLoopNew: return loopediting::NewLoop(*sequence, spot, conditions);
      case kPanelLoopProperties: return loopediting::EditLoop(*sequence, spot, conditions);
      default: break;
    }
    NDWaitCursor wait;
    if (id == kPanelLoopDelete) return sequence->DeleteLoop(spot.block, spot.level, conditions);
    if (int result = sequence->SetLoopTrigger(spot.block, spot.level, id == kPanelLoopTriggerOn ? 1 : 0, conditions))
      return result;
    return id == kPanelLoopTriggerOn ? panelcore::CheckTriggerMode(conditions) : 0;
  });
  return 1;
}
