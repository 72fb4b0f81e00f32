// loopgridcommands.cpp - the loop grid's editing commands: which cells a command acts on (focus
// and selection shapes), when each is possible, and the grid's popup menu
#include <functional>
#include <set>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/startupchoice.h"
#include "panelcore/vyrpopup.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/editcommanddialogs.h"
#include "segments/editor/finddialog.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/segmentedit.h"
#include "segments/editor/vectortracedialogs.h"
#include "segments/segmentranges.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridcells.h"
#include "sequences/loopgrid/loopgridmanager.h"
#include "sequences/loopgrid/loopgridtitles.h"

namespace {

constexpr unsigned long kOff = 1, kOn = 2;

unsigned long Possible(unsigned yes) { return yes ? kOn : kOff; }

// Checked (6) when the value is the current one, else unchecked (10).
unsigned long Choice(bool current) { return current ? 6 : 10; }

// The ids of the grid's own menu, which a focused segment cell keeps from its block's title.
bool IsCellItem(unsigned short id) {
  switch (id) {
    case 104: case 105: case 202: case 203: case 220: case 221: case 222: case 223: case 299:
    case 302: case 303: case 304: case 306: case 307: case 308: case 320: case 321: case 322: case 323:
    case 801: case 803: case 804: case 806: case 807: case 808: case 809: return true;
    default: return false;
  }
}

// A save that the user cancelled in one of its questions shows nothing.
int UnlessCancelled(int result) { return result == panelcore::kCancelledByUser ? 0 : result; }

}  // namespace

void LoopGridManager::QueryFocusSegmentEdit(long& block, long& port) {
  block = port = 0;
  for (long b = 1; b <= GetNumBlocks(); ++b)
    for (long p = 1; p <= GetNumPorts(); ++p)
      if (FocusWithin(GetSegmentEdit(b, p))) {
        block = b;
        port = p;
        return;
      }
}

void LoopGridManager::QueryFocusSegment(long& block, long& port) {
  block = port = 0;
  for (long p = 1; p <= GetNumPorts(); ++p)
    for (long b = 1; b <= GetNumBlocks(); ++b) {
      if (FocusWithin(GetSegmentEdit(b, p)) || FocusWithin(GetSegmentLabel(b, p))) {
        block = b;
        port = p;
        return;
      }
    }
}

long LoopGridManager::GetFocusSegmentEditBlock() {
  long block = 0, port = 0;
  QueryFocusSegmentEdit(block, port);
  return block;
}

long LoopGridManager::GetFocusSegmentEditPort() {
  long block = 0, port = 0;
  QueryFocusSegmentEdit(block, port);
  return port;
}

long LoopGridManager::GetFocusPort() {
  for (long p = 1; p <= GetNumPorts(); ++p) {
    if (FocusWithin(GetDigitDisp(p))) return p;
    for (long b = 1; b <= GetNumBlocks(); ++b)
      if (FocusWithin(GetSegmentEdit(b, p)) || FocusWithin(GetSegmentLabel(b, p))) return p;
  }
  return 0;
}

long LoopGridManager::GetFocusBlock() {
  for (long b = 1; b <= GetNumBlocks(); ++b) {
    if (FocusWithin(Block(b).Label) || FocusWithin(GetAddrDisp(b)))
      return b;
    for (long p = 1; p <= GetNumPorts(); ++p)
      if (FocusWithin(GetSegmentEdit(b, p)) || FocusWithin(GetSegmentLabel(b, p))) return b;
  }
  return 0;
}

SegmentEdit* LoopGridManager::FocusEdit() {
  long block = 0, port = 0;
  QueryFocusSegmentEdit(block, port);
  return block ? GetSegmentEdit(block, port) : nullptr;
}

unsigned LoopGridManager::FocusTest(unsigned (SegmentEdit::*test)()) {
  SegmentEdit* edit = FocusEdit();
  return edit ? (edit->*test)() : 0;
}

unsigned LoopGridManager::IsSingleSegmentSelection() {
  int count = 0;
  for (long b = 1; b <= GetNumBlocks(); ++b)
    for (long p = 1; p <= GetNumPorts(); ++p)
      if (SegmentEdit* edit = GetSegmentEdit(b, p); edit && edit->NfyIsCopyPossible()) ++count;
  return count == 1;
}

unsigned LoopGridManager::LineSelected(long fixed, bool block) {
  std::set<std::string> names;
  ConditionList conditions;
  for (long i = 1; i <= (block ? GetNumPorts() : GetNumBlocks()); ++i) {
    const long b = block ? fixed : i, p = block ? i : fixed;
    SegmentEdit* edit = GetSegmentEdit(b, p);
    Dstring name;
    if (!edit || !edit->HasSelection() || GetSegmentName(b, p, name, conditions) != 0) return 0;
    if (!names.insert(name.c_str()).second) return 0;
  }
  return 1;
}

unsigned LoopGridManager::IsBlockSelection() {
  if (GetNumPorts() == 0) return 0;
  for (long b = 1; b <= GetNumBlocks(); ++b)
    if (SegmentEdit* first = GetSegmentEdit(b, 1); first && first->HasSelection()) return LineSelected(b, true);
  return 0;
}

unsigned LoopGridManager::IsPortSelection() {
  if (GetNumBlocks() == 0) return 0;
  for (long p = 1; p <= GetNumPorts(); ++p)
    if (SegmentEdit* first = GetSegmentEdit(1, p); first && first->HasSelection())
      return first->GetDataFormat() == DATA_FORMAT_BIN ? LineSelected(p, false) : 0;
  return 0;
}

bool LoopGridManager::DistinctCells(unsigned (SegmentEdit::*test)(), std::vector<SegmentEdit*>& cells) {
  std::set<std::string> names;
  ConditionList conditions;
  for (long b = 1; b <= GetNumBlocks(); ++b)
    for (long p = 1; p <= GetNumPorts(); ++p) {
      SegmentEdit* edit = GetSegmentEdit(b, p);
      if (!edit || !(edit->*test)()) continue;
      Dstring name;
      if (GetSegmentName(b, p, name, conditions) != 0 || !names.insert(name.c_str()).second) return false;
      cells.push_back(edit);
    }
  return true;
}

unsigned LoopGridManager::IsInvertPossible() {
  std::vector<SegmentEdit*> cells;
  return DistinctCells(&SegmentEdit::NfyIsInvertPossible, cells) && !cells.empty();
}

unsigned LoopGridManager::IsMirrorPossible() {
  std::vector<SegmentEdit*> cells;
  return DistinctCells(&SegmentEdit::NfyIsMirrorPossible, cells) && !cells.empty();
}

int LoopGridManager::CommonFillStates(Dstring& common, ConditionList& conditions) {
  std::string shared;
  bool any = false;
  for (long b = 1; b <= GetNumBlocks(); ++b)
    for (long p = 1; p <= GetNumPorts(); ++p) {
      SegmentEdit* edit = GetSegmentEdit(b, p);
      if (!edit || !edit->NfyIsFillPossible()) continue;
      Dstring coding;
      if (int result = edit->GetCoding(coding, conditions)) return result;
      const std::string states = coding.c_str();
      if (!any) {
        for (char c : states)
          if (shared.find(c) == std::string::npos) shared += c;
        any = true;
        continue;
      }
      std::string kept;
      for (char c : shared)
        if (states.find(c) != std::string::npos) kept += c;
      shared = kept;
    }
  common = shared.c_str();
  return 0;
}

unsigned LoopGridManager::IsFillPossible() {
  Dstring common;
  ConditionList conditions;
  return CommonFillStates(common, conditions) == 0 && common.length() > 0;
}

unsigned LoopGridManager::IsPastePossible() { return FocusTest(&SegmentEdit::NfyIsPastePossible); }

unsigned LoopGridManager::IsFindPossible() { return FocusTest(&SegmentEdit::NfyIsFindPossible); }

unsigned LoopGridManager::IsCodingPossible() { return FocusTest(&SegmentEdit::NfyIsCodingPossible); }

unsigned LoopGridManager::IsSerializePossible() { return FocusTest(&SegmentEdit::NfyIsSerializePossible); }

unsigned LoopGridManager::IsDeserializePossible() { return FocusTest(&SegmentEdit::NfyIsDeserializePossible); }

int LoopGridManager::ForQualifying(const char* caller, unsigned (SegmentEdit::*test)(),
                                   int (*command)(SegmentEdit&, ConditionList&), ConditionList& conditions) {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  for (long b = 1; b <= GetNumBlocks(); ++b)
    for (long p = 1; p <= GetNumPorts(); ++p)
      if (SegmentEdit* edit = GetSegmentEdit(b, p); edit && (edit->*test)())
        if (int result = command(*edit, conditions)) return result;
  return 0;
}

int LoopGridManager::ModifyInvert(ConditionList& conditions) {
  return ForQualifying("LoopGridManager::ModifyInvert", &SegmentEdit::NfyIsInvertPossible,
                       [](SegmentEdit& edit, ConditionList& c) { return edit.NfyModifyInvert(c); }, conditions);
}

int LoopGridManager::ModifyMirror(MirrorMode mode, ConditionList& conditions) {
  if (mode == MIRROR_VECTORS)
    return ForQualifying("LoopGridManager::ModifyMirror", &SegmentEdit::NfyIsMirrorPossible,
                         [](SegmentEdit& edit, ConditionList& c) { return edit.NfyModifyMirror(MIRROR_VECTORS, c); },
                         conditions);
  return ForQualifying("LoopGridManager::ModifyMirror", &SegmentEdit::NfyIsMirrorPossible,
                       [](SegmentEdit& edit, ConditionList& c) { return edit.NfyModifyMirror(MIRROR_TRACES, c); },
                       conditions);
}

int LoopGridManager::ModifyFill(ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::ModifyFill", conditions);
  if (int result = blocker.Block()) return result;
  DataeditCodedValues record;
  if (int result = CommonFillStates(record.coding, conditions)) return result;
  if (!DataeditWinSetTo::LoadProcess(&record)) return 0;
  if (record.state < 0 || record.state >= long(record.coding.length())) return 0;
  const char value = record.coding.c_str()[record.state];
  for (long b = 1; b <= GetNumBlocks(); ++b)
    for (long p = 1; p <= GetNumPorts(); ++p)
      if (SegmentEdit* edit = GetSegmentEdit(b, p); edit && edit->NfyIsFillPossible())
        if (int result = edit->NfyModifyFill(value, conditions)) return result;
  return 0;
}

int LoopGridManager::ModifyCopy(ConditionList& conditions) {
  for (long b = 1; b <= GetNumBlocks(); ++b)
    for (long p = 1; p <= GetNumPorts(); ++p)
      if (SegmentEdit* edit = GetSegmentEdit(b, p); edit && edit->NfyIsCopyPossible())
        return edit->NfyModifyCopy(conditions);
  return 0;
}

int LoopGridManager::ModifyPaste(ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::ModifyPaste", conditions);
  if (int result = blocker.Block()) return result;
  SegmentEdit* edit = FocusEdit();
  if (int result = ResetSelection(conditions)) return result;
  return edit ? edit->NfyModifyPaste(conditions) : 0;
}

namespace {

enum Shape : int { kNoShape, kSingle, kBlock, kPort };

// Traces and vectors of a cell's selection (1 by 1 without one).
void SelectionSize(SegmentEdit* edit, long& traces, long& vectors) {
  traces = vectors = 1;
  if (const StateRange* range = edit ? edit->GetSelection() : nullptr) {
    traces = range->GetStartTrace() - range->GetEndTrace() + 1;
    vectors = range->GetEndVector() - range->GetStartVector() + 1;
  }
}

}  // namespace

std::vector<SegmentEdit*> LoopGridManager::ShapeCells(int& shape) {
  long block = 0, port = 0;
  QueryFocusSegmentEdit(block, port);
  std::vector<SegmentEdit*> cells;
  shape = IsSingleSegmentSelection() ? kSingle : IsBlockSelection() ? kBlock : IsPortSelection() ? kPort : kNoShape;
  if (!block) return cells;
  if (shape == kBlock)
    for (long p = 1; p <= GetNumPorts(); ++p) cells.push_back(GetSegmentEdit(block, p));
  else if (shape == kPort)
    for (long b = 1; b <= GetNumBlocks(); ++b) cells.push_back(GetSegmentEdit(b, port));
  else
    cells.push_back(GetSegmentEdit(block, port));
  return cells;
}

unsigned LoopGridManager::IsInsertPossible() {
  if (IsSingleSegmentSelection() || IsBlockSelection() || IsPortSelection()) return 1;
  SegmentEdit* edit = FocusEdit();
  return edit && !edit->HasSelection() ? edit->NfyIsInsertPossible() : 0;
}

unsigned LoopGridManager::IsDeletePossible() {
  if (IsSingleSegmentSelection() || IsBlockSelection() || IsPortSelection()) return 1;
  SegmentEdit* edit = FocusEdit();
  return edit && !edit->HasSelection() ? edit->NfyIsDeletePossible() : 0;
}

int LoopGridManager::ModifyInsert(ConditionList& conditions, VectorTrace what, InsertMode mode, long) {
  FWBlocker blocker("LoopGridManager::ModifyInsert", conditions);
  if (int result = blocker.Block()) return result;
  int shape = kNoShape;
  const std::vector<SegmentEdit*> cells = ShapeCells(shape);
  if (cells.empty()) return 0;
  DataeditInsertDialogTransferBuffer record;
  long traces = 0, vectors = 0;
  SelectionSize(cells.front(), traces, vectors);
  const bool ownFormat = cells.front()->GetDataFormat() != DATA_FORMAT_BIN;
  switch (shape) {
    case kSingle: record = {traces, vectors, traces < vectors ? VT_TRACES : VT_VECTORS, mode, ownFormat}; break;
    case kBlock: record = {0, vectors, VT_VECTORS, mode, 1}; break;
    case kPort: record = {traces, 0, VT_TRACES, mode, 1}; break;
    default: record = {1, 1, what, mode, ownFormat}; break;
  }
  if (!DataeditInsertDialog::LoadProcess(&record)) return 0;
  const long count = record.kind == VT_TRACES ? record.traces : record.vectors;
  for (SegmentEdit* edit : cells)
    if (edit)
      if (int result = edit->NfyModifyInsert(conditions, record.kind, record.position, count)) return result;
  return 0;
}

int LoopGridManager::ModifyDelete(ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::ModifyDelete", conditions);
  if (int result = blocker.Block()) return result;
  int shape = kNoShape;
  const std::vector<SegmentEdit*> cells = ShapeCells(shape);
  if (cells.empty() || shape == kNoShape) return 0;
  long traces = 0, vectors = 0;
  SelectionSize(cells.front(), traces, vectors);
  DataeditDeleteDialogTransferBuffer record;
  switch (shape) {
    case kSingle: record = {traces, vectors, traces < vectors ? VT_TRACES : VT_VECTORS, 1}; break;
    case kBlock: record = {0, vectors, VT_VECTORS, 1}; break;
    default: record = {traces, 0, VT_TRACES, 1}; break;
  }
  if (!DataeditDeleteDialog::LoadProcess(&record)) return 0;
  for (SegmentEdit* edit : cells) {
    if (!edit) continue;
    if (int result = edit->NfyModifyDelete(conditions)) return result;
    if (shape != kSingle) edit->NfyResize();
  }
  return 0;
}

int LoopGridManager::ModifyCoding(ConditionList& conditions) {
  SegmentEdit* edit = FocusEdit();
  return edit ? edit->EditCoding(conditions) : 0;
}

int LoopGridManager::FindPattern(ConditionList& conditions, FindDirection, VectorTrace) {
  FWBlocker blocker("LoopGridManager::FindPattern", conditions);
  if (int result = blocker.Block()) return result;
  if (SegmentEdit* edit = FocusEdit()) {
    DataeditFindRequest request{edit};
    DataeditFindDialog::LoadProcess(&request);
  }
  return 0;
}

int LoopGridManager::ModifySerialize(ConditionList& conditions, Direction direction) {
  FWBlocker blocker("LoopGridManager::ModifySerialize", conditions);
  if (int result = blocker.Block()) return result;
  SegmentEdit* edit = FocusEdit();
  if (!edit || !DataeditWinSerialize::LoadProcess(&direction)) return 0;
  return edit->NfyModifySerialize(conditions, direction);
}

int LoopGridManager::ModifyDeserialize(ConditionList& conditions, long traces, long phase) {
  FWBlocker blocker("LoopGridManager::ModifyDeserialize", conditions);
  if (int result = blocker.Block()) return result;
  SegmentEdit* edit = FocusEdit();
  DataeditDeserializeParameters record;
  record.traces = traces;
  record.phase = phase;
  if (!edit || !DataeditWinDeserialize::LoadProcess(&record)) return 0;
  return edit->NfyModifyDeserialize(conditions, record.traces, record.phase);
}

std::function<unsigned(unsigned short)> LoopGridManager::FirstAnswerer(unsigned short id, unsigned long& state) {
  state = 0;
  long cellBlock = 0, cellPort = 0;
  QueryFocusSegment(cellBlock, cellPort);
  // A focused cell keeps the grid's own items (its copy is not the block's copy); the block's
  // other items reach its title from the cell too.
  const long block = cellBlock != 0 && IsCellItem(id) ? 0 : GetFocusBlock();
  if (block != 0) {
    if (BlockLabel* title = Block(block).Label; title && (state = title->NfyGetMenuItemState(id)))
      return [title](unsigned short item) { return title->NfyItemHit(item); };
    if (AddrDisp* addr = GetAddrDisp(block); addr && (state = addr->NfyGetMenuItemState(id)))
      return [addr](unsigned short item) { return addr->NfyItemHit(item); };
  }
  for (auto& info : mBlocks)
    for (LoopPanel* panel : info->LoopPanels)
      if (FocusWithin(panel)) {
        if ((state = panel->NfyGetMenuItemState(id))) return [panel](unsigned short item) { return panel->NfyItemHit(item); };
        return nullptr;
      }
  return nullptr;
}

unsigned long LoopGridManager::NfyGetMenuItemState(unsigned short id) {
  unsigned long first = 0;
  if (FirstAnswerer(id, first)) return first;
  long block = 0, port = 0;
  QueryFocusSegment(block, port);
  const CSequence* sequence = CPortInfo::GetSequence();
  const bool named = block && sequence &&
                     sequence->GetType(static_cast<unsigned long>(block), static_cast<unsigned long>(port)) == SeqSegNamed;
  switch (id) {
    case 104: return Possible(named && IsDirty(block, port));
    case 105: return Possible(named);
    case 202: return Possible(IsCopyPossible());
    case 203: return Possible(IsPastePossible());
    case 220: return Possible(IsInsertPossible());
    case 221: return Possible(IsDeletePossible());
    case 223: return Possible(IsFindPossible());
    case 222: {
      const long focused = GetFocusSegmentEditBlock();
      AddrDisp* addr = focused ? GetAddrDisp(focused) : nullptr;
      return addr ? addr->NfyGetMenuItemState(id) : kOff;
    }
    case 299: {
      SegmentEdit* edit = FocusEdit();
      return edit ? edit->NfyGetMenuItemState(id) : kOff;
    }
    case 302: return Choice(mAddrFormat == ADDR_FORMAT_DEC);
    case 303: return Choice(mAddrFormat == ADDR_FORMAT_HEX);
    case 304: return Choice(mAddrFormat == ADDR_FORMAT_OCT);
    case 306:
    case 307:
    case 308: {
      if (!port) return 9;
      const DataFormat format = id == 306 ? DATA_FORMAT_BIN : id == 307 ? DATA_FORMAT_HEX : DATA_FORMAT_OCT;
      return (mDispMode == DIGIT_DISP_DIGITS ? kOn : kOff) | (Port(port).Format == format ? 4 : 8);
    }
    case 320: return Choice(mDispMode == DIGIT_DISP_TERMINALS);
    case 321: return Choice(mDispMode == DIGIT_DISP_TERMINAL_NAMES);
    case 322: return Choice(mDispMode == DIGIT_DISP_CONNECTIONS);
    case 323: return Choice(mDispMode == DIGIT_DISP_DIGITS);
    case 801: return Possible(IsFillPossible());
    // The mirror items take their state from the item that holds them, which runs nothing itself.
    case 802:
    case 803:
    case 804: return Possible(IsMirrorPossible());
    case 806: return Possible(IsInvertPossible());
    case 807: return Possible(IsCodingPossible());
    case 808: return Possible(IsSerializePossible());
    case 809: return Possible(IsDeserializePossible());
    default: return 0;
  }
}

unsigned int LoopGridManager::NfyItemHit(unsigned short id) {
  unsigned long state = 0;
  if (const auto hit = FirstAnswerer(id, state)) return hit(id);
  state = NfyGetMenuItemState(id);
  if (state == 0 || id == 802) return 0;
  // An item of the grid's that is not possible now runs nothing, but it is the grid's.
  if ((state & kOff) != 0) return 1;
  if (id == 222 || id == 299) {
    const long focused = GetFocusSegmentEditBlock();
    if (id == 222 && focused && GetAddrDisp(focused)) GetAddrDisp(focused)->NfyItemHit(id);
    if (id == 299 && FocusEdit()) FocusEdit()->NfyItemHit(id);
    return 1;
  }
  long block = 0, port = 0;
  QueryFocusSegment(block, port);
  const auto run = [&](auto command) { return RunGridItem("LoopGridManager::NfyItemHit", state, command); };
  switch (id) {
    case 104: return run([&](ConditionList& c) { return UnlessCancelled(SaveSegment(block, port, c)); });
    case 105: return run([&](ConditionList& c) { return UnlessCancelled(SaveSegmentAs(block, port, Dstring(), c)); });
    case 202: return run([&](ConditionList& c) { return ModifyCopy(c); });
    case 203: return run([&](ConditionList& c) { return ModifyPaste(c); });
    case 220: return run([&](ConditionList& c) { return ModifyInsert(c, VT_VECTORS, INSERT_BEFORE, -1); });
    case 221: return run([&](ConditionList& c) { return ModifyDelete(c); });
    case 223: return run([&](ConditionList& c) { return FindPattern(c, FIND_FIRST, VT_VECTORS); });
    case 302: return run([&](ConditionList& c) { return SetAddrFormat(ADDR_FORMAT_DEC, c); });
    case 303: return run([&](ConditionList& c) { return SetAddrFormat(ADDR_FORMAT_HEX, c); });
    case 304: return run([&](ConditionList& c) { return SetAddrFormat(ADDR_FORMAT_OCT, c); });
    case 306: return run([&](ConditionList& c) { return SetDataFormat(port, DATA_FORMAT_BIN, c); });
    case 307: return run([&](ConditionList& c) { return SetDataFormat(port, DATA_FORMAT_HEX, c); });
    case 308: return run([&](ConditionList& c) { return SetDataFormat(port, DATA_FORMAT_OCT, c); });
    case 320: return run([&](ConditionList& c) { return SetDispMode(DIGIT_DISP_TERMINALS, c); });
    case 321: return run([&](ConditionList& c) { return SetDispMode(DIGIT_DISP_TERMINAL_NAMES, c); });
    case 322: return run([&](ConditionList& c) { return SetDispMode(DIGIT_DISP_CONNECTIONS, c); });
    case 323: return run([&](ConditionList& c) { return SetDispMode(DIGIT_DISP_DIGITS, c); });
    case 801: return run([&](ConditionList& c) { return ModifyFill(c); });
    case 803: return run([&](ConditionList& c) { return ModifyMirror(MIRROR_VECTORS, c); });
    case 804: return run([&](ConditionList& c) { return ModifyMirror(MIRROR_TRACES, c); });
    case 806: return run([&](ConditionList& c) { return ModifyInvert(c); });
    case 807: return run([&](ConditionList& c) { return ModifyCoding(c); });
    case 808: return run([&](ConditionList& c) { return ModifySerialize(c, DIRECTION_NORMAL); });
    case 809: return run([&](ConditionList& c) { return ModifyDeserialize(c, 4, 0); });
    default: return 0;
  }
}
