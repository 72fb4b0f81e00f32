// blockmenucommands.cpp - the block menu's item states and commands, shared by the sequence
// editor's block rows and the loop grid's block titles
#include "sequences/blockmenucommands.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "containers/rwordered.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwin.h"
#include "panelcore/entrypoints.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "resultviews/waveformkeys.h"
#include "sequences/branchtabledlg.h"
#include "sequences/csequence.h"
#include "sequences/moduleeventsdlg.h"
#include "sequences/modulesyncdlg.h"
#include "sequences/seqeditproperties.h"
#include "sequences/syncavailable.h"

namespace blockmenu {
namespace {

constexpr int kWarningOk = 4;
constexpr char kWaveformWindow[] = "wavewin.WaveWin";

// The warning of the "seqedit" string; true on OK.
bool WarningAccepted(const char* string) {
  return NDAlrtW::ShowWarning(NDStrR::Load("seqedit", string).c_str()) == kWarningOk;
}

bool IsResearchUser() { return VYREnvironment::GetEnv(VYRKESSUSERLEVEL) == "R&D"; }

// The waveform window's key of the block among the instances its registered lister offers;
// null when it offers none or the window is not registered. The caller deletes the key.
InstanceInfo* WaveformKey(unsigned long block) {
  const WinInfo* info = NDTools::GetWinInfoByName(kWaveformWindow);
  if (info == nullptr || info->GetInstanceLister() == nullptr) return nullptr;
  RWOrdered keys;
  info->GetInstanceLister()(keys, SequenceBlockKeyFilter);
  InstanceInfo* found = nullptr;
  for (std::size_t i = 0; i < keys.entries(); ++i) {
    auto* key = static_cast<InstanceInfo*>(keys[i]);
    auto* blockKey = dynamic_cast<SequenceBlockInstanceInfo*>(key);
    if (found == nullptr && blockKey != nullptr && Dstring(key->IsA()) == "SequenceBlockInstanceInfo" &&
        blockKey->GetBlockNum() == block)
      found = key;
    else
      delete key;
  }
  return found;
}

int OpenWaveform(unsigned long block) {
  InstanceInfo* key = WaveformKey(block);
  if (key == nullptr) return 0;
  NDWaitCursor wait;
  if (NDWin* window = NDTools::CreateWinByName(kWaveformWindow, key, 0, nullptr)) window->Show();
  delete key;
  return 0;
}

// Runs the step with the sequence text kept, and puts the text back when the model refuses.
template <class Step>
int KeepingText(CSequence& sequence, ConditionList& conditions, Step step) {
  Dstring kept;
  if (int result = sequence.asExpression(kept, conditions)) return result;
  const int result = step();
  if (result != 0) {
    ConditionList ignored;
    sequence.fromExpression(kept, ignored);
  }
  return result;
}

// Applies the dialog's values: synchronisation first (over branches only after the warning),
// then label, length, trigger and VXI text, each after the previous succeeded. Written once,
// only changed values are set and the sequence goes out in one text.
int ApplyProperties(CSequence& sequence, unsigned long block, const SeqeditBlockPropertiesTransferBuffer& buffer,
                    bool writtenOnce, ConditionList& conditions) {
  NDWaitCursor wait;
  const bool trigger = sequence.GetBlockTrigger(block) != 0;
  if (writtenOnce) sequence.DisableUpdate();
  int result = 0;
  if (!buffer.mSync || sequence.GetBlockNumBranches(block) == 0 || WarningAccepted("StrRBranchOverwrite"))
    result = sequence.SetBlockSync(block, buffer.mSync, conditions);
  if (result == 0 && (!writtenOnce || buffer.mLabel != sequence.GetLabel(block)))
    result = sequence.SetLabel(block, buffer.mLabel, conditions);
  if (result == 0 && (!writtenOnce || buffer.mLength != sequence.GetBlockLength(block)))
    result = sequence.SetBlockLength(block, buffer.mLength, conditions);
  const bool triggerChanged = (buffer.mTrigger != 0) != trigger;
  if (result == 0 && (!writtenOnce || triggerChanged)) {
    result = sequence.SetBlockTrigger(block, buffer.mTrigger, conditions);
    if (result == 0 && buffer.mTrigger) result = panelcore::CheckTriggerMode(conditions);
  }
  if (result == 0 && (!writtenOnce || buffer.mVxi != sequence.GetBlockVXITrigger(block)))
    result = sequence.SetBlockVXITrigger(block, buffer.mVxi, conditions);
  if (!writtenOnce) return result;
  sequence.EnableUpdate();
  const int written = sequence.WriteSequence(conditions);
  return result != 0 ? result : written;
}

int EditProperties(CSequence& sequence, unsigned long block, bool writtenOnce, ConditionList& conditions) {
  SeqeditBlockPropertiesTransferBuffer buffer;
  buffer.mLabel = sequence.GetLabel(block);
  buffer.mLength = sequence.GetBlockLength(block);
  buffer.mSync = sequence.GetBlockSync(block) != 0 ? 1 : 0;
  buffer.mTrigger = sequence.GetBlockTrigger(block) != 0 ? 1 : 0;
  buffer.mVxi = sequence.GetBlockVXITrigger(block);
  if (SeqeditBlockPropertiesDialog::LoadProcess(&buffer) == nullptr) return 0;
  return ApplyProperties(sequence, block, buffer, writtenOnce, conditions);
}

}  // namespace

bool IsItem(unsigned short id) {
  switch (id) {
    case kCut: case kCopy: case kPasteBefore: case kPasteAfter: case kTriggerOn: case kTriggerOff:
    case kModuleEvents: case kBranchTable: case kSyncOn: case kSyncOff: case kModuleSync: case kStartLabel:
    case kAddBefore: case kAddAfter: case kMeasureOn: case kMeasureOff: case kProperties: case kWaveform:
      return true;
    default: return false;
  }
}

unsigned long ItemState(unsigned short id, unsigned long block, unsigned long enabled) {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (sequence == nullptr || !IsItem(id)) return 0;
  const auto shownIf = [enabled](bool shown) { return shown ? enabled : kHidden; };
  switch (id) {
    case kCut: return shownIf(sequence->GetNumBlocks() >= 2);
    case kPasteBefore:
    case kPasteAfter: return CSequence::IsPasteBlockPossible() ? enabled : kShownDisabled;
    case kTriggerOn: return shownIf(sequence->GetBlockTrigger(block) == 0);
    case kTriggerOff: return shownIf(sequence->GetBlockTrigger(block) != 0);
    case kModuleEvents: {
      ConditionList conditions;
      unsigned central = 0;
      return shownIf(CPortInfo::HasCentral(central, conditions) == 0 && central);
    }
    case kSyncOn:
    case kSyncOff:
    case kModuleSync: {
      ConditionList conditions;
      int ignored = 0;
      if (!IsSyncAvailable(ignored, conditions)) return kHidden;
      if (id == kModuleSync) return enabled;
      return shownIf((sequence->GetBlockSync(block) != 0) == (id == kSyncOff));
    }
    case kMeasureOn:
    case kMeasureOff:
      return shownIf(IsResearchUser() && (sequence->GetBlockMeasurementStart(block) != 0) == (id == kMeasureOff));
    case kWaveform: {
      InstanceInfo* key = WaveformKey(block);
      delete key;
      return key != nullptr ? enabled : kShownDisabled;
    }
    default: return enabled;
  }
}

int Run(unsigned short id, unsigned long block, unsigned fastBitSyncAllowed, const Rules& rules,
        ConditionList& conditions) {
  CSequence* sequence = CPortInfo::GetSequence();
  if (sequence == nullptr) return 0;
  switch (id) {
    case kModuleEvents: EventWinModuleEventsDlg::LoadProcess(); return 0;
    case kModuleSync: SynceditModuleSyncDlg::LoadProcess(fastBitSyncAllowed, nullptr); return 0;
    case kBranchTable:
      if (sequence->GetBlockSync(block) != 0 && !WarningAccepted("StrRSyncOverwrite")) return 0;
      EventWinBranchTableDlg::LoadProcess(static_cast<unsigned>(block));
      return 0;
    case kProperties: return EditProperties(*sequence, block, rules.propertiesWrittenOnce, conditions);
    case kWaveform: return OpenWaveform(block);
    case kSyncOn:
      if (sequence->GetBlockNumBranches(block) != 0 && !WarningAccepted("StrRBranchOverwrite")) return 0;
      break;
    default: break;
  }
  NDWaitCursor wait;
  switch (id) {
    case kCut:
      if (rules.cutKeepsText) return KeepingText(*sequence, conditions, [&] { return sequence->CutBlock(block, conditions); });
      return sequence->CutBlock(block, conditions);
    case kCopy: return sequence->CopyBlock(block, conditions);
    case kPasteBefore: return sequence->PasteBlockBefore(block, conditions);
    case kPasteAfter: return sequence->PasteBlockAfter(block, conditions);
    case kTriggerOn:
      if (int result = sequence->SetBlockTrigger(block, 1, conditions)) return result;
      return panelcore::CheckTriggerMode(conditions);
    case kTriggerOff: return sequence->SetBlockTrigger(block, 0, conditions);
    case kSyncOn: return sequence->SetBlockSync(block, 1, conditions);
    case kSyncOff: {
      const int result = sequence->SetBlockSync(block, 0, conditions);
      if (result != 0 && rules.syncOffRestores) {
        ConditionList ignored;
        sequence->SetBlockSync(block, 1, ignored);
      }
      return result;
    }
    case kStartLabel:
      if (int result = sequence->ClearExistingStartLabel(conditions)) return result;
      return sequence->SetLabel(block, Dstring("START"), conditions);
    case kAddBefore: return sequence->AddBlockBefore(block, conditions);
    case kAddAfter: return sequence->AddBlockAfter(block, conditions);
    case kMeasureOn:
    case kMeasureOff: return sequence->SetBlockMeasurementStart(block, id == kMeasureOn ? 1 : 0, conditions);
    default: return 0;
  }
}

int MoveBlock(unsigned long block, long distance, ConditionList& conditions) {
  CSequence* sequence = CPortInfo::GetSequence();
  if (sequence == nullptr) return 0;
  return KeepingText(*sequence, conditions, [&] { return sequence->MoveBlock(block, distance, conditions); });
}

}  // namespace blockmenu
