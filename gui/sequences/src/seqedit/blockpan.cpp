// blockpan.cpp - a row of the sequence editor's grid: a block's number, length, label and
// markers, its segment cells, the block menu and the drag of the block to another place
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndres.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/entrypoints.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/blockmenuhelpers.h"
#include "sequences/branchtabledlg.h"
#include "sequences/moduleeventsdlg.h"
#include "sequences/modulesyncdlg.h"
#include "sequences/syncavailable.h"
#include "sequences/csequence.h"
#include "sequences/seqedit/seqeditlabels.h"
#include "sequences/seqedit/seqeditpanels.h"
#include "sequences/seqeditproperties.h"

namespace {

constexpr unsigned short kCut = 201;
constexpr unsigned short kCopy = 202;
constexpr unsigned short kPasteBefore = 204;
constexpr unsigned short kPasteAfter = 205;
constexpr unsigned short kTriggerOn = 241;
constexpr unsigned short kTriggerOff = 242;
constexpr unsigned short kStartLabel = 250;
constexpr unsigned short kAddBefore = 260;
constexpr unsigned short kAddAfter = 261;
constexpr unsigned short kModuleEvents = 244;
constexpr unsigned short kBranchTable = 245;
constexpr unsigned short kSyncOn = 247;
constexpr unsigned short kSyncOff = 248;
constexpr unsigned short kModuleSync = 249;
constexpr unsigned short kProperties = 299;
constexpr int kWarningOk = 4;

// The warning of the "seqedit" string; true on OK.
bool WarningAccepted(const char* string) {
  return NDAlrtW::ShowWarning(NDStrR::Load("seqedit", string).c_str()) == kWarningOk;
}

// Runs the change with the sequence text kept, and puts the text back when the model refuses.
template <class Change>
int KeepingText(ConditionList& conditions, Change change) {
  CSequence* sequence = CPortInfo::GetSequence();
  Dstring kept;
  if (int result = sequence->asExpression(kept, conditions)) return result;
  const int result = change();
  if (result != 0) {
    ConditionList ignored;
    sequence->fromExpression(kept, ignored);
  }
  return result;
}

}  // namespace

NDPFld BlockPan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void BlockPan::CppRegister() { RegisterAs("BlockPan", VyrPanel::Class()); }

BlockPan::BlockPan() : BlockPan(Class(), nullptr) {}

BlockPan::BlockPan(NDRClas* klass, const NDResConstruct* construct) : VyrKitClass<BlockPan, VyrPanel>(klass, construct) {}

SequencePan* BlockPan::GetSequencePan() const { return dynamic_cast<SequencePan*>(GetParent()); }

unsigned long BlockPan::GetBlockNum() const {
  const SequencePan* panel = GetSequencePan();
  return (panel ? panel->GetStartBlockOffset() : 0) + mBlockNum;
}

void BlockPan::NfyInit() {
  VyrPanel::NfyInit();
  ConditionList conditions;
  BuildCompWidgets(conditions);
}

void BlockPan::NfyEnd() {
  ConditionList conditions;
  DestructCompWidgets(conditions);
  VyrPanel::NfyEnd();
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
  const short markerX = static_cast<short>(ports * SequencePan::kColumnPitch + 144);
  for (const char* name : {"BlockTrigger", "BlockBranches", "BlockMeasure"})
    if (NDWgt* marker = GetNamedWgt(name)) {
      NDRect16 box = marker->GetBox();
      box.ori.x = markerX;
      marker->SetBox(&box);
    }
  ShowTexts();
  return 0;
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
  return 0;
}

unsigned long BlockPan::NfyGetMenuItemState(unsigned short id) {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence) return 0;
  const unsigned long block = GetBlockNum();
  const unsigned long base = seqedit::BaseState();
  switch (id) {
    case kCut: return sequence->GetNumBlocks() < 2 ? seqedit::kHidden : base;
    case kCopy:
    case kBranchTable:
    case kProperties:
    case kStartLabel:
    case kAddBefore:
    case kAddAfter: return base;
    case kPasteBefore:
    case kPasteAfter: return CSequence::IsPasteBlockPossible() ? base : seqedit::kShownDisabled;
    case kTriggerOn: return sequence->GetBlockTrigger(block) ? seqedit::kHidden : base;
    case kModuleEvents: {
      ConditionList conditions;
      unsigned central = 0;
      return CPortInfo::HasCentral(central, conditions) == 0 && central ? base : seqedit::kHidden;
    }
    case kSyncOn:
    case kSyncOff:
    case kModuleSync: {
      ConditionList conditions;
      int ignored = 0;
      if (!IsSyncAvailable(ignored, conditions)) return seqedit::kHidden;
      if (id == kModuleSync) return base;
      return (sequence->GetBlockSync(block) != 0) == (id == kSyncOff) ? base : seqedit::kHidden;
    }
    case kTriggerOff: return sequence->GetBlockTrigger(block) ? base : seqedit::kHidden;
    default: return 0;
  }
}

int BlockPan::RunCommand(unsigned short id, ConditionList& conditions) {
  CSequence* sequence = CPortInfo::GetSequence();
  const unsigned long block = GetBlockNum();
  // The dialogs show without the wait cursor.
  switch (id) {
    case kModuleEvents: EventWinModuleEventsDlg::LoadProcess(); return 0;
    case kModuleSync: SynceditModuleSyncDlg::LoadProcess(mFastBitSyncAllowed, nullptr); return 0;
    case kBranchTable:
      if (sequence->GetBlockSync(block) != 0 && !WarningAccepted("StrRSyncOverwrite")) return 0;
      EventWinBranchTableDlg::LoadProcess(static_cast<unsigned>(block));
      return 0;
    case kProperties: return EditProperties(conditions);
    default: break;
  }
  NDWaitCursor wait;
  switch (id) {
    case kCut: return KeepingText(conditions, [&] { return sequence->CutBlock(block, conditions); });
    case kCopy: return sequence->CopyBlock(block, conditions);
    case kPasteBefore: return sequence->PasteBlockBefore(block, conditions);
    case kPasteAfter: return sequence->PasteBlockAfter(block, conditions);
    case kTriggerOn:
      if (int result = sequence->SetBlockTrigger(block, 1, conditions)) return result;
      return panelcore::CheckTriggerMode(conditions);
    case kSyncOn:
      if (sequence->GetBlockNumBranches(block) != 0 && !WarningAccepted("StrRBranchOverwrite")) return 0;
      return sequence->SetBlockSync(block, 1, conditions);
    case kSyncOff: {
      const int result = sequence->SetBlockSync(block, 0, conditions);
      if (result != 0) {
        ConditionList ignored;
        sequence->SetBlockSync(block, 1, ignored);
      }
      return result;
    }
    case kTriggerOff: return sequence->SetBlockTrigger(block, 0, conditions);
    case kStartLabel:
      if (int result = sequence->ClearExistingStartLabel(conditions)) return result;
      return sequence->SetLabel(block, "START", conditions);
    case kAddBefore: return sequence->AddBlockBefore(block, conditions);
    default: return sequence->AddBlockAfter(block, conditions);
  }
}

unsigned int BlockPan::NfyItemHit(unsigned short id) {
  switch (id) {
    case kCut:
    case kCopy:
    case kPasteBefore:
    case kPasteAfter:
    case kTriggerOn:
    case kTriggerOff:
    case kStartLabel:
    case kAddBefore:
    case kAddAfter:
    case kBranchTable:
    case kProperties:
    case kModuleEvents:
    case kSyncOn:
    case kSyncOff:
    case kModuleSync: break;
    default: return 0;
  }
  const SequencePan* panel = GetSequencePan();
  const bool guarded = id != kCopy && id != kBranchTable && id != kModuleEvents && id != kModuleSync;
  if (guarded && panel && panel->IsReadOnly()) return 1;
  ConditionList conditions;
  FWBlocker blocker("BlockPan::NfyItemHit", conditions);
  int result = blocker.Block();
  if (result == 0) result = RunCommand(id, conditions);
  seqedit::ShowFailure(result, conditions);
  return 1;
}

int BlockPan::EditProperties(ConditionList& conditions) {
  CSequence* sequence = CPortInfo::GetSequence();
  const unsigned long block = GetBlockNum();
  SeqeditBlockPropertiesTransferBuffer buffer;
  buffer.mLabel = sequence->GetLabel(block);
  buffer.mLength = sequence->GetBlockLength(block);
  buffer.mSync = sequence->GetBlockSync(block) != 0 ? 1 : 0;
  buffer.mTrigger = sequence->GetBlockTrigger(block) != 0 ? 1 : 0;
  buffer.mVxi = sequence->GetBlockVXITrigger(block);
  if (SeqeditBlockPropertiesDialog::LoadProcess(&buffer) == nullptr) return 0;
  NDWaitCursor wait;
  int result = 0;
  // Synchronisation replaces the branches: asked first; declined, the other values still apply.
  if (!buffer.mSync || sequence->GetBlockNumBranches(block) == 0 || WarningAccepted("StrRBranchOverwrite"))
    result = sequence->SetBlockSync(block, buffer.mSync, conditions);
  if (result == 0) result = sequence->SetLabel(block, buffer.mLabel, conditions);
  if (result == 0) result = sequence->SetBlockLength(block, buffer.mLength, conditions);
  if (result == 0) result = sequence->SetBlockTrigger(block, buffer.mTrigger, conditions);
  if (result == 0) result = sequence->SetBlockVXITrigger(block, buffer.mVxi, conditions);
  if (result == 0 && buffer.mTrigger) result = panelcore::CheckTriggerMode(conditions);
  return result;
}

int BlockPan::MoveBy(long distance, ConditionList& conditions) {
  if (distance == 0) return 0;
  CSequence* sequence = CPortInfo::GetSequence();
  NDWaitCursor wait;
  return KeepingText(conditions, [&] { return sequence->MoveBlock(GetBlockNum(), distance, conditions); });
}

void BlockPan::NfyMouseClick(NDEventRec* event) {
  VyrPanel::NfyMouseClick(event);
  if (IsMouseHandled()) return;
  MouseHandled();
  SetFocus();
  SequencePan* panel = GetSequencePan();
  if (panel == nullptr || panel->IsReadOnly()) return;
  ConditionList conditions;
  FWBlocker blocker("BlockPan::NfyMouseClick", conditions);
  int result = blocker.Block();
  if (result == 0) result = MoveBy(panel->MoveBlockPanel(GetBlockNum()), conditions);
  seqedit::ShowFailure(result, conditions);
}
