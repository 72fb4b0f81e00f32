// loopgridsegments.cpp - the segment of every loop grid cell: which widget shows it, its name,
// saving it, and the cells rebuilt when the model changes a segment or another client lets go
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/startupchoice.h"
#include "segments/editor/paramedit.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/segmentsavename.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridcells.h"
#include "sequences/loopgrid/loopgridmanager.h"
#include "loopgridwidgets.h"

namespace {

// The widget for the cell's kind and, for a named segment, its type; a type that cannot be read
// (another client has the segment open) gives the locked cell.
SegmentEdit* CellWidget(SeqSegType kind, const Dstring& name) {
  if (kind != SeqSegNamed) return new SpecialSegmentEdit();
  SegmentType type{};
  ConditionList ignored;
  if (VyrSegmentPool::GetType(name, type, ignored) != 0) return new LockedSegmentEdit();
  if (type == SEGMENT_MEM) return loopgrid::MakeWgt<PatternEdit>(loopgrid::kEditorModule, "GridPatternEdit");
  if (type == SEGMENT_PRBS || type == SEGMENT_PRWS || type == SEGMENT_SFI5) return new ParamEdit();
  return new LockedSegmentEdit();
}

// The name after its first slash or backslash; all of it without either.
Dstring StoredName(const Dstring& name) {
  const std::string text = name.c_str();
  const std::size_t cut = text.find_first_of("/\\");
  return Dstring(cut == std::string::npos ? text.c_str() : text.substr(cut + 1).c_str());
}

}  // namespace

int LoopGridManager::GetSegmentName(long block, long port, Dstring& name, ConditionList& conditions) {
  const CSequence* sequence = CPortInfo::GetSequence();
  const auto b = static_cast<unsigned long>(block), p = static_cast<unsigned long>(port);
  if (sequence->GetType(b, p) != SeqSegNamed) {
    name = sequence->GetSegment(b, p);
    return 0;
  }
  return VyrSegmentPool::RealPath(sequence->GetSegment(b, p), name, conditions);
}

int LoopGridManager::NfySetSegmentName(long block, long port, const Dstring&, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::NfySetSegmentName", conditions);
  if (int result = blocker.Block()) return result;
  CSequence* sequence = CPortInfo::GetSequence();
  if (port > long(sequence->GetNumPorts()) || block > long(sequence->GetNumBlocks())) return 0;
  const auto b = static_cast<unsigned long>(block), p = static_cast<unsigned long>(port);
  PortBlockContainer& cell = Block(block).Cells.at(std::size_t(port - 1));
  int index = IndexOf(cell.Label) + 1;
  bool keepBox = false;
  NDRect16 box{};
  if (cell.Edit) {
    index = IndexOf(cell.Edit);
    box = cell.Edit->GetBox();
    keepBox = true;
    Discard(cell.Edit);
    cell.Edit = nullptr;
  }
  if (sequence->GetType(b, p) == SeqSegNamed) {
    unsigned exists = 0;
    if (int result = VyrSegmentPool::Exists(sequence->GetSegment(b, p), exists, conditions)) return result;
    if (!exists)
      if (int result = sequence->SetDefaultSegment(b, p, conditions)) return result;
  }
  if (cell.Label) cell.Label->SetText(sequence->GetSegment(b, p).c_str());
  SegmentEdit* edit = CellWidget(sequence->GetType(b, p), sequence->GetSegment(b, p));
  if (int result = edit->HookOn(block, port, conditions)) {
    delete edit;
    return result;
  }
  if (keepBox) edit->SetBox(&box);
  cell.Edit = edit;
  Adopt(edit, index);
  return 0;
}

int LoopGridManager::NfySegmentChanged(long block, long port, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::NfySegmentChanged", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ResetSelection(conditions)) return result;
  if (int result = NfySetSegmentName(block, port, Dstring(), conditions)) return result;
  mAutoMoveCursor = 0;
  NDWaitCursor wait;
  DoResize(conditions);
  mAutoMoveCursor = 1;
  return 0;
}

int LoopGridManager::SizeChanged(long block, long port, const char* caller, int (SegmentEdit::*change)(ConditionList&),
                                 ConditionList& conditions) {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  mAutoMoveCursor = 0;
  if (SegmentEdit* edit = GetSegmentEdit(block, port)) {
    if (int result = (edit->*change)(conditions)) return result;
    // The cell fits its content to the new size first.
    edit->NfyResize();
  }
  const int result = ResetSelection(conditions);
  if (result == 0) {
    DoResize(conditions);
    Invalidate();
    mAutoMoveCursor = 1;
  }
  return result;
}

int LoopGridManager::NfyWidthChanged(long block, long port, ConditionList& conditions) {
  return SizeChanged(block, port, "LoopGridManager::NfyWidthChanged", &SegmentEdit::NfyWidthChanged, conditions);
}

int LoopGridManager::NfyLengthChanged(long block, long port, ConditionList& conditions) {
  return SizeChanged(block, port, "LoopGridManager::NfyLengthChanged", &SegmentEdit::NfyLengthChanged, conditions);
}

int LoopGridManager::SaveSegment(long block, long port, ConditionList& conditions) {
  SegmentEdit* edit = GetSegmentEdit(block, port);
  return edit ? edit->NfySaveSegment(conditions) : 0;
}

int LoopGridManager::SaveSegmentAs(long block, long port, const Dstring& name, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SaveSegmentAs", conditions);
  if (int result = blocker.Block()) return result;
  SegmentEdit* edit = GetSegmentEdit(block, port);
  if (!edit) return 0;
  Dstring chosen = name;
  if (chosen.length() == 0) {
    // The user chooses in the file picker, starting in the current segment's directory.
    Dstring current;
    if (int result = GetSegmentName(block, port, current, conditions)) return result;
    const bool global = std::string(current.c_str()).rfind("GlobalSegments", 0) == 0;
    SaveNameChoice choice{};
    if (int result = ChooseSegmentSaveName(global ? "GlobalSegments" : "LocalSegments", PlainSegmentName(current),
                                           chosen, choice, conditions))
      return result;
    if (choice == SaveNameChoice::UserCancelled) return panelcore::kCancelledByUser;
    if (choice != SaveNameChoice::Chosen) return 0;
  }
  if (int result = edit->NfySaveSegmentAs(chosen, conditions)) return result;
  NDWaitCursor wait;
  return CPortInfo::GetSequence()->SetSegment(static_cast<unsigned long>(block), static_cast<unsigned long>(port),
                                              StoredName(chosen), conditions, SeqSegNamed);
}

unsigned LoopGridManager::IsDirty(long block, long port) {
  SegmentEdit* edit = GetSegmentEdit(block, port);
  return edit ? edit->NfyIsDirty() : 0;
}

int LoopGridManager::NfyMatchDirtyFlag(const Dstring& header) { return header == ":EDIT:SEGM:CLOS" ? 1 : 0; }

int LoopGridManager::NfyViewDataUpdatedDirtyFlag(ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::NfyViewDataUpdatedDirtyFlag", conditions);
  if (int result = blocker.Block()) return result;
  int last = 0;
  for (long b = 1; b <= GetNumBlocks(); ++b)
    for (long p = 1; p <= GetNumPorts(); ++p)
      if (dynamic_cast<LockedSegmentEdit*>(GetSegmentEdit(b, p)))
        if (int result = NfySegmentChanged(b, p, conditions)) last = result;
  return last;
}
