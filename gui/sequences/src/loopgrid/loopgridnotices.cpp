// loopgridnotices.cpp - the loop grid following the sequence model's and the port list's notices:
// each kind of change handled by its own handler
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridmanager.h"
#include "sequences/loopgrid/loopgridtitles.h"

void LoopGridManager::NfyReset() {
  ConditionList conditions;
  FWBlocker blocker("LoopGridManager::NfyReset", conditions);
  if (blocker.Block()) return;
  if (TearDown(conditions) == 0 && Build(conditions) == 0) DoResize(conditions);
}

int LoopGridManager::NfySequence(ConditionList& conditions) {
  if (mInNfySequence) return 0;
  FWBlocker blocker("LoopGridManager::NfySequence", conditions);
  if (int result = blocker.Block()) return result;
  CSequence* sequence = CPortInfo::GetSequence();
  mInNfySequence = 1;
  const SequenceNfyData& data = *sequence->GetDsNfyData();
  const long block = long(data.block);
  const long first = long(data.loop[0]), from = long(data.loop[1]), to = long(data.loop[2]);
  const long level = long(data.loop[3]);
  int result = 0;
  switch (sequence->GetLastModification()) {
    case SeqModBlockInserted: result = NfyBlockInserted(block, conditions); break;
    case SeqModBlockDeleted: result = NfyBlockDeleted(block, conditions); break;
    case SeqModSegment: result = NfySegmentChanged(long(data.segment[0]), long(data.segment[1]), conditions); break;
    case SeqModBlockLength: result = NfyBlockLengthChanged(block, conditions); break;
    case SeqModBlockLabel: result = NfyBlockLabelChanged(block, conditions); break;
    case SeqModBlockTrigger: result = NfyBlockTriggerChanged(block, conditions); break;
    case SeqModBlockSync: result = NfyBlockSyncChanged(block, conditions); break;
    case SeqModBlockMeasStart: result = NfyBlockMeasureChanged(block, conditions); break;
    case SeqModLoopInserted: result = NfyLoopInserted(first, level, from, to, conditions); break;
    case SeqModLoopDeleted: result = NfyLoopDeleted(first, level, from, to, conditions); break;
    case SeqModLoopIterations: result = NfyLoopIterationsChanged(first, level, from, to, conditions); break;
    case SeqModLoopTrigger: result = NfyLoopTriggerChanged(first, level, from, to, conditions); break;
    case SeqModLoopVxi: result = NfyLoopVXITriggerChanged(first, level, from, to, conditions); break;
    case SeqModLoopOther: result = NfyUpdateLoops(conditions); break;
    case SeqModEverything: SendNfyReset(); break;
    default: break;
  }
  mInNfySequence = 0;
  return result;
}

int LoopGridManager::NfyBlockInserted(long block, ConditionList& conditions) {
  return ChangeBlock("LoopGridManager::NfyBlockInserted", block, true, conditions);
}

int LoopGridManager::NfyBlockDeleted(long block, ConditionList& conditions) {
  return ChangeBlock("LoopGridManager::NfyBlockDeleted", block, false, conditions);
}

int LoopGridManager::ChangeBlock(const char* caller, long block, bool insert, ConditionList& conditions) {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ResetSelection(conditions)) return result;
  if (int result = insert ? InsertBlock(block, conditions, 0) : DeleteBlock(block, conditions, 1)) return result;
  return DoResize(conditions);
}

int LoopGridManager::NfyBlockLengthChanged(long block, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::NfyBlockLengthChanged", conditions);
  if (int result = blocker.Block()) return result;
  SequenceBlockInfo& info = Block(block);
  info.NumVectors = long(CPortInfo::GetSequence()->GetBlockLength(static_cast<unsigned long>(block)));
  info.NumDispVectors = std::min(info.NumDispVectors, info.NumVectors);
  // The address column re-reads its block's length, so that a grown block's new rows show.
  if (info.Addr)
    if (int result = info.Addr->Refresh(conditions)) return result;
  return DoResize(conditions);
}

// The title shows the model's label and marks; each of these changes needs no instrument call.
int LoopGridManager::NfyBlockLabelChanged(long block, ConditionList&) {
  if (BlockLabel* label = Block(block).Label) label->Refresh();
  return 0;
}

int LoopGridManager::NfyBlockTriggerChanged(long block, ConditionList& conditions) {
  return NfyBlockLabelChanged(block, conditions);
}

int LoopGridManager::NfyBlockSyncChanged(long block, ConditionList& conditions) {
  return NfyBlockLabelChanged(block, conditions);
}

int LoopGridManager::NfyBlockMeasureChanged(long block, ConditionList& conditions) {
  return NfyBlockLabelChanged(block, conditions);
}

int LoopGridManager::UpdateLoopPanels(const char* caller, long level, long from, long to, ConditionList& conditions) {
  FWBlocker blocker(caller ? caller : "", conditions);
  if (caller)
    if (int result = blocker.Block()) return result;
  if (level < 1) return 0;
  for (long b = std::max(from, 1L); b <= std::min(to, GetNumBlocks()); ++b)
    if (std::size_t(level) <= Block(b).LoopPanels.size())
      if (LoopPanel* panel = Block(b).LoopPanels[std::size_t(level - 1)])
        if (int result = panel->Update(conditions)) return result;
  return 0;
}

int LoopGridManager::NfyLoopInserted(long, long level, long from, long to, ConditionList& conditions) {
  return UpdateLoopPanels("LoopGridManager::NfyLoopInserted", level, from, to, conditions);
}

// The panels read the model again, so the last block's panel loses its count as well.
int LoopGridManager::NfyLoopDeleted(long, long level, long from, long to, ConditionList& conditions) {
  return UpdateLoopPanels("LoopGridManager::NfyLoopDeleted", level, from, to, conditions);
}

int LoopGridManager::NfyLoopIterationsChanged(long, long level, long, long to, ConditionList& conditions) {
  return UpdateLoopPanels(nullptr, level, to, to, conditions);
}

int LoopGridManager::NfyLoopTriggerChanged(long, long level, long from, long to, ConditionList& conditions) {
  return UpdateLoopPanels("LoopGridManager::NfyLoopTriggerChanged", level, from, to, conditions);
}

int LoopGridManager::NfyLoopVXITriggerChanged(long, long level, long from, long to, ConditionList& conditions) {
  return UpdateLoopPanels("LoopGridManager::NfyLoopVXITriggerChanged", level, from, to, conditions);
}

// Every panel reads the model again; the focused child gets its focus anew so that it shows it.
int LoopGridManager::NfyUpdateLoops(ConditionList& conditions) {
  NDWgt* focused = GetFocusWgt();
  FWBlocker blocker("LoopGridManager::NfyUpdateLoops", conditions);
  if (int result = blocker.Block()) return result;
  for (auto& info : mBlocks)
    for (LoopPanel* panel : info->LoopPanels)
      if (panel)
        if (int result = panel->Update(conditions)) return result;
  if (focused) {
    FocusOnNextWgt();
    focused->SetFocus();
  }
  return 0;
}

int LoopGridManager::NfyPortInfo(unsigned long kinds, ConditionList& conditions) {
  if (kinds == 0xffff) {
    SendNfyReset();
    return 0;
  }
  const auto* data = static_cast<const PortChangeRecord*>(CPortInfo::GetDsNfyData());
  const long port = data ? long(data->port) : 0;
  const long term = data ? long(data->term) : 0;
  int result = 0;
  if (kinds & 0x1) {
    kinds &= ~0x188UL;
    result = NfyPortInserted(port, conditions);
  }
  if (result == 0 && (kinds & 0x2)) {
    kinds &= ~0x110UL;
    result = NfyPortDeleted(port, conditions);
  }
  if (result == 0 && (kinds & 0x4)) result = NfyPortRenamed(port, conditions);
  if (result == 0 && (kinds & 0x8)) result = NfyTermInserted(port, term, conditions);
  if (result == 0 && (kinds & 0x10)) result = NfyTermDeleted(port, term, conditions);
  if (result == 0 && (kinds & 0x20)) result = NfyTermRenamed(port, term, conditions);
  if (result == 0 && (kinds & 0x40)) result = NfyTermMoved(port, conditions);
  if (result == 0 && (kinds & 0x80)) result = NfyTermConnected(port, term, conditions);
  if (result == 0 && (kinds & 0x100)) result = NfyTermDisconnected(port, term, conditions);
  if (result == 0 && (kinds & 0x800)) result = NfyCACChanged(conditions);
  return result;
}

int LoopGridManager::NfyPortInserted(long port, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::NfyPortInserted", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ResetSelection(conditions)) return result;
  const long count = long(CPortInfo::GetSequence()->GetNumPorts());
  if (port == 0) {
    while (!mPorts.empty())
      if (int result = DeletePort(1, conditions, 1)) return result;
    for (long p = 1; p <= count; ++p)
      if (int result = InsertPort(p, conditions, 0)) return result;
  } else if (GetNumPorts() < count) {
    // A rebuild on the model's own notice may have made the port already.
    if (int result = InsertPort(port, conditions, 0)) return result;
  }
  return DoResize(conditions);
}

int LoopGridManager::NfyPortDeleted(long port, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::NfyPortDeleted", conditions);
  if (int result = blocker.Block()) return result;
  if (port == 0) {
    while (!mPorts.empty())
      if (int result = DeletePort(GetNumPorts(), conditions, 1)) return result;
  } else if (GetNumPorts() > long(CPortInfo::GetSequence()->GetNumPorts())) {
    // As on insertion: the port may be gone already.
    if (int result = DeletePort(port, conditions, 1)) return result;
  }
  return DoResize(conditions);
}

int LoopGridManager::NfyPortRenamed(long port, ConditionList& conditions) {
  return port >= 1 && port <= GetNumPorts() ? RenamePort(port, conditions) : 0;
}

int LoopGridManager::RecountTerms(long port, bool lowerDisplay, const char* caller, ConditionList& conditions) {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  if (port < 1 || port > GetNumPorts()) return 0;
  if (int result = ReadPortTerms(port, conditions)) return result;
  if (lowerDisplay) Port(port).NumDispDigits = std::min(Port(port).NumDispDigits, Port(port).NumDigits);
  if (Port(port).Digits)
    if (int result = Port(port).Digits->Refresh(conditions)) return result;
  return DoResize(conditions);
}

int LoopGridManager::NfyTermInserted(long port, long, ConditionList& conditions) {
  return RecountTerms(port, false, "LoopGridManager::NfyTermInserted", conditions);
}

int LoopGridManager::NfyTermDeleted(long port, long, ConditionList& conditions) {
  return RecountTerms(port, true, "LoopGridManager::NfyTermDeleted", conditions);
}

int LoopGridManager::RefreshDigits(long port, const char* caller, ConditionList& conditions) {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  if (port < 1 || port > GetNumPorts() || !Port(port).Digits) return 0;
  if (int result = Port(port).Digits->Refresh(conditions)) return result;
  Port(port).Digits->Invalidate();
  return 0;
}

int LoopGridManager::NfyTermRenamed(long port, long, ConditionList& conditions) {
  return RefreshDigits(port, "LoopGridManager::NfyTermRenamed", conditions);
}

int LoopGridManager::NfyTermMoved(long port, ConditionList& conditions) {
  return RefreshDigits(port, "LoopGridManager::NfyTermMoved", conditions);
}

int LoopGridManager::NfyTermConnected(long port, long, ConditionList& conditions) {
  return RefreshDigits(port, "LoopGridManager::NfyTermConnected", conditions);
}

int LoopGridManager::NfyTermDisconnected(long port, long, ConditionList& conditions) {
  return RefreshDigits(port, "LoopGridManager::NfyTermDisconnected", conditions);
}

int LoopGridManager::NfyCACChanged(ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::NfyCACChanged", conditions);
  if (int result = blocker.Block()) return result;
  for (long p = 1; p <= GetNumPorts(); ++p) {
    if (int result = ReadPortTerms(p, conditions)) return result;
    if (Port(p).Digits)
      if (int result = Port(p).Digits->Refresh(conditions)) return result;
  }
  return DoResize(conditions);
}
