// blockpan.cpp - a row of the sequence editor's grid: a block's number, length, label and
// markers, its segment cells, the block menu and the drag of the block to another place
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndevent.h"
#include "oikit/ndres.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/blockbranchtip.h"
#include "sequences/blockmenucommands.h"
#include "sequences/blockmenuhelpers.h"
#include "sequences/csequence.h"
#include "sequences/cutils.h"
#include "sequences/seqedit/seqeditlabels.h"
#include "sequences/seqedit/seqeditpanels.h"
#include "sequences/syncavailable.h"

namespace {

// The block's sync indicators, one per sync mode; at most one is shown.
constexpr const char* kSyncIndicators[] = {"BlockSyncAutoBitSync", "BlockSyncFastBitSync", "BlockSyncAutoDelayAdjust"};

}  // namespace

NDPFld BlockPan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void BlockPan::CppRegister() { RegisterAs("BlockPan", VyrPanel::Class()); }

BlockPan::BlockPan() : BlockPan(Class(), nullptr) {}

BlockPan::BlockPan(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<BlockPan, VyrPanel>(klass, construct), mTip(std::make_unique<BlockBranchTip>()) {}

BlockPan::~BlockPan() {
  // A row the layout deletes without ending it still listens to the sync mode.
  StopListening();
}

void BlockPan::StopListening() {
  if (mSyncAvailable) Dte::UnregisterProc(SyncModeHeader(), _NfyViewDataUpdatedSyncMode, this);
  mSyncAvailable = 0;
}

SequencePan* BlockPan::GetSequencePan() const { return dynamic_cast<SequencePan*>(GetParent()); }

unsigned long BlockPan::GetBlockNum() const { return GetStartBlockOffset() + mBlockNum; }

unsigned long BlockPan::GetStartBlockOffset() const {
  const SequencePan* panel = GetSequencePan();
  return panel ? panel->GetStartBlockOffset() : 0;
}

void BlockPan::NfyInit() {
  VyrPanel::NfyInit();
  ConditionList conditions;
  int result = 0;
  mSyncAvailable = IsSyncAvailable(result, conditions);
  if (mSyncAvailable) Dte::RegisterProc(SyncModeHeader(), _NfyViewDataUpdatedSyncMode, this, 0);
  if (result == 0) BuildCompWidgets(conditions);
}

void BlockPan::NfyEnd() {
  StopListening();
  ConditionList conditions;
  DestructCompWidgets(conditions);
  VyrPanel::NfyEnd();
}

int BlockPan::_NfyViewDataUpdatedSyncMode(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<BlockPan*>(client)->NfyViewDataUpdatedSyncMode(conditions);
}

int BlockPan::NfyViewDataUpdatedSyncMode(ConditionList& conditions) {
  const CSequence* sequence = CPortInfo::GetSequence();
  mSyncRed = false;
  Dstring mode;
  int result = 0;
  const bool synced = sequence != nullptr && sequence->GetBlockSync(GetBlockNum()) != 0;
  if (synced) result = ReadSyncMode(mode, conditions);
  const int shown = !synced ? -1 : mode == "BSYN" ? 0 : mode == "FBSY" ? 1 : mode == "DAL" ? 2 : -1;
  for (int i = 0; i < 3; ++i) CUtils::NDWgtShow(GetNamedWgt(kSyncIndicators[i]), i == shown);
  if (shown == 1) {
    // Fast bit synchronisation needs an output port: without one the indicator warns in red.
    static NDColor red(NDColor::Stock("Red"));
    static NDColor yellow(NDColor::Stock("Yellow"));
    mSyncRed = !mFastBitSyncAllowed;
    if (NDWgt* indicator = GetNamedWgt(kSyncIndicators[1])) indicator->SetBgColor(mSyncRed ? &red : &yellow);
  }
  return result;
}

int BlockPan::BuildCompWidgets(ConditionList& conditions) {
  mBlockLabel = seqedit::AddLabel(this, {{5, 5}, {100, 16}}, "MswLightBlue", "BlockMenu");
  const SequencePan* panel = GetSequencePan();
  const unsigned long ports = panel ? panel->GetNumDispPorts() : 0;
  for (unsigned long i = 0; i < ports; ++i) {
    auto* cell = dynamic_cast<SegPan*>(NDRes::LoadDetach("seqedit", "SegPan"));
    if (cell == nullptr) break;
    NDRect16 box = cell->GetResBox();
    box.ori.x = static_cast<short>(box.ori.x + SequencePan::kColumnPitch * static_cast<int>(i));
    cell->SetBox(&box);
    cell->SetResBox(&box);
    cell->SetPortNum(i + 1);
    AddWgtAtIndex(cell, GetWgtCount());
    mSegPans.push_back(cell);
  }
  mFastBitSyncAllowed = 0;
  const CSequence* sequence = CPortInfo::GetSequence();
  for (unsigned long port = 1; sequence && port <= sequence->GetNumPorts() && !mFastBitSyncAllowed; ++port)
    if (int result = BlockMenuFastBitSyncAllowed(port, mFastBitSyncAllowed, conditions)) return result;
  const int result = NfyViewDataUpdatedSyncMode(conditions);
  const short markerX = static_cast<short>(ports * SequencePan::kColumnPitch + 144);
  const short indicatorX = static_cast<short>(ports * SequencePan::kColumnPitch + 110);
  for (const char* name : {"BlockTrigger", "BlockBranches", "BlockMeasure"})
    MoveTo(GetNamedWgt(name), markerX);
  for (const char* name : kSyncIndicators) MoveTo(GetNamedWgt(name), indicatorX);
  ShowTexts();
  return result;
}

void BlockPan::MoveTo(NDWgt* widget, short x) {
  if (widget == nullptr) return;
  NDRect16 box = widget->GetBox();
  box.ori.x = x;
  widget->SetBox(&box);
}

int BlockPan::DestructCompWidgets(ConditionList&) {
  for (SegPan* cell : mSegPans) {
    RemoveWgt(cell);
    NDResDelete(cell);
  }
  mSegPans.clear();
  seqedit::RemoveLabel(this, mBlockLabel);
  return 0;
}

void BlockPan::ShowTexts() {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence) return;
  const unsigned long block = GetBlockNum();
  Dstring text;
  text.sprintf("%lu", block);
  if (NDWgt* number = GetNamedWgt("BlockNumber")) number->SetLabel(text.c_str());
  text.sprintf("%lu", sequence->GetBlockLength(block));
  if (NDWgt* length = GetNamedWgt("BlockLength")) length->SetLabel(text.c_str());
  if (mBlockLabel) {
    mBlockLabel->SetText(sequence->GetLabel(block).c_str());
    CUtils::NDWgtShow(mBlockLabel, sequence->GetLabel(block).length() != 0);
  }
  CUtils::NDWgtShow(GetNamedWgt("BlockTrigger"), sequence->GetBlockTrigger(block) != 0);
  CUtils::NDWgtShow(GetNamedWgt("BlockBranches"), sequence->GetBlockNumBranches(block) > 0);
  CUtils::NDWgtShow(GetNamedWgt("BlockMeasure"), sequence->GetBlockMeasurementStart(block) != 0);
}

int BlockPan::Refresh(ConditionList& conditions) {
  FWBlocker blocker("BlockPan::Refresh", conditions);
  if (int result = blocker.Block()) return result;
  ShowTexts();
  for (SegPan* cell : mSegPans)
    if (int result = cell->Refresh(conditions)) return result;
  return NfyViewDataUpdatedSyncMode(conditions);
}

unsigned long BlockPan::NfyGetMenuItemState(unsigned short id) {
  return blockmenu::ItemState(id, GetBlockNum(), seqedit::BaseState());
}

unsigned int BlockPan::NfyItemHit(unsigned short id) {
  if (!blockmenu::IsItem(id)) return 0;
  const SequencePan* panel = GetSequencePan();
  using namespace blockmenu;
  const bool guarded = id != kCopy && id != kBranchTable && id != kModuleEvents && id != kModuleSync && id != kWaveform;
  if (guarded && panel && panel->IsReadOnly()) return 1;
  ConditionList conditions;
  FWBlocker blocker("BlockPan::NfyItemHit", conditions);
  int result = blocker.Block();
  constexpr Rules kRules{true, true, false};
  if (result == 0) result = Run(id, GetBlockNum(), mFastBitSyncAllowed, kRules, conditions);
  seqedit::ShowFailure(result, conditions);
  return 1;
}

int BlockPan::MoveBy(long distance, ConditionList& conditions) {
  if (distance == 0) return 0;
  NDWaitCursor wait;
  return blockmenu::MoveBlock(GetBlockNum(), distance, conditions);
}

void BlockPan::NfyMouseMove(NDEventRec* event) {
  VyrPanel::NfyMouseMove(event);
  MouseHandled();
  ConditionList conditions;
  int result = mTip->OpenOnMark(*this, GetNamedWgt("BlockBranches"), event->loc, GetBlockNum(), "BlockPan::NfyMouseMove",
                                conditions);
  seqedit::ShowFailure(result, conditions);
}

void BlockPan::EndTip() {
  if (!mTip->IsOpen()) return;
  mTip->End();
  NDEvent::ProcessPending();
}

void BlockPan::NfyMouseClick(NDEventRec* event) {
  EndTip();
  VyrPanel::NfyMouseClick(event);
  if (IsMouseHandled() || event->button != 1) return;
  MouseHandled();
  SetFocus();
  // Only a single press of the first button drags the block.
  SequencePan* panel = GetSequencePan();
  if (event->clicks > 1 || panel == nullptr || panel->IsReadOnly()) return;
  ConditionList conditions;
  FWBlocker blocker("BlockPan::NfyMouseClick", conditions);
  int result = blocker.Block();
  if (result == 0) result = MoveBy(panel->MoveBlockPanel(GetBlockNum()), conditions);
  seqedit::ShowFailure(result, conditions);
}
