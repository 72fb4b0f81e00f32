// loopgridformats.cpp - the loop grid's display formats, kept in the setting profile, and its one
// selection spread over cells, address columns and digit headers
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndwgt.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/segmentedit.h"
#include "sequences/loopgrid/loopgridmanager.h"

namespace {

Dstring PortFormatKey(const Dstring& signature, long port) {
  Dstring key;
  key.sprintf("%s@@Port@@%li.DataFormat", signature.c_str(), port);
  return key;
}

// A port's own vectors of grid rows first..last with its factor.
void OwnVectors(double mux, long first, long last, long& f, long& l) {
  f = long(mux * double(first));
  l = mux > 1 ? long(mux * double(last + 1)) - 1 : long(mux * double(last));
}

// Gives the focus back, at the end of a format change, to the child that had it before.
class FocusKeeper {
public:
  explicit FocusKeeper(const NDPanel& panel) : mFocused(panel.GetFocusWgt()) {}
  ~FocusKeeper() {
    if (mFocused) mFocused->SetFocus();
  }
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
  NDWgt* mFocused;
};

}  // namespace

void PortContainer::SetNumTerms(long n) {
  switch (Format) {
    case DATA_FORMAT_HEX: NumDigits = (n + 3) / 4; break;
    case DATA_FORMAT_BIN: NumDigits = n; break;
    case DATA_FORMAT_OCT: NumDigits = (n + 2) / 3; break;
    default: break;
  }
}

DataFormat LoopGridManager::GetDataFormat(long port) {
  return port >= 1 && port <= GetNumPorts() ? Port(port).Format : DATA_FORMAT_NONE;
}

int LoopGridManager::SetDataFormat(long port, DataFormat format, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetDataFormat", conditions);
  if (int result = blocker.Block()) return result;
  const FocusKeeper keeper(*this);
  if (int result = ResetSelection(conditions)) return result;
  mDispMode = DIGIT_DISP_DIGITS;
  PortContainer& info = Port(port);
  info.Format = format;
  const Dstring signature = Signature();
  if (int result = VYRSettingProfile::SetValue(PortFormatKey(signature, port), static_cast<unsigned long>(format), conditions))
    return result;
  if (int result = VYRSettingProfile::SetValue(signature + ".DigitDispMode", 0UL, conditions)) return result;
  long digits = 0, shown = 0;
  for (auto& block : mBlocks) {
    SegmentEdit* edit = block->Cells.at(std::size_t(port - 1)).Edit;
    if (!edit) continue;
    if (int result = edit->NfySetDataFormat(conditions)) return result;
    edit->NfyResize();
    long count = 0;
    if (edit->GetNumDigits(count, conditions) == 0) digits = std::max(digits, count);
    shown = std::max(shown, edit->GetNumDispDigits());
  }
  info.NumDigits = digits;
  info.NumDispDigits = shown;
  Dstring key;
  key.sprintf("%s@@Port@@%li.NumDispDigits", signature.c_str(), port);
  if (int result = VYRSettingProfile::SetValue(key, info.NumDispDigits, conditions)) return result;
  if (info.Digits)
    if (int result = info.Digits->Refresh(conditions)) return result;
  if (int result = DoResize(conditions)) return result;
  Invalidate();
  return 0;
}

int LoopGridManager::SetAddrFormat(AddrFormat format, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetAddrFormat", conditions);
  if (int result = blocker.Block()) return result;
  const FocusKeeper keeper(*this);
  mAddrFormat = format;
  if (int result = VYRSettingProfile::SetValue(Signature() + ".AddrFormat", static_cast<unsigned long>(format), conditions))
    return result;
  for (auto& block : mBlocks)
    if (block->Addr) block->Addr->Invalidate();
  if (int result = DoResize(conditions)) return result;
  Invalidate();
  return 0;
}

int LoopGridManager::SetDispMode(DigitDispMode mode, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetDispMode", conditions);
  if (int result = blocker.Block()) return result;
  const FocusKeeper keeper(*this);
  if (int result = ResetSelection(conditions)) return result;
  mDispMode = mode;
  const Dstring signature = Signature();
  if (int result = VYRSettingProfile::SetValue(signature + ".DigitDispMode", static_cast<unsigned long>(mode), conditions))
    return result;
  for (long p = 1; p <= GetNumPorts(); ++p) {
    Port(p).Format = DATA_FORMAT_BIN;
    if (int result = VYRSettingProfile::SetValue(PortFormatKey(signature, p), 1UL, conditions)) return result;
    for (auto& block : mBlocks)
      if (SegmentEdit* edit = block->Cells.at(std::size_t(p - 1)).Edit)
        if (int result = edit->NfySetDataFormat(conditions)) return result;
    if (DigitDisp* digits = Port(p).Digits)
      if (int result = digits->Refresh(conditions)) return result;
  }
  if (int result = DoResize(conditions)) return result;
  Invalidate();
  return 0;
}

int LoopGridManager::ResetSelection(ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::ResetSelection", conditions);
  if (int result = blocker.Block()) return result;
  for (auto& block : mBlocks) {
    for (PortBlockContainer& cell : block->Cells)
      if (cell.Edit)
        if (int result = cell.Edit->NfyResetSelection(conditions)) return result;
    if (block->Addr)
      if (int result = block->Addr->NfyResetSelection(conditions)) return result;
  }
  for (auto& port : mPorts)
    if (port->Digits)
      if (int result = port->Digits->NfyResetSelection(conditions)) return result;
  return 0;
}

int LoopGridManager::SetSelection(long block, long port, long vectorA, long digitA, long vectorB, long digitB,
                                  ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetSelection", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ResetSelection(conditions)) return result;
  const long r1 = std::min(vectorA, vectorB), r2 = std::max(vectorA, vectorB);
  if (AddrDisp* addr = Block(block).Addr)
    if (int result = addr->NfySetVectorSelection(r1, r2, conditions)) return result;
  if (DigitDisp* digits = Port(port).Digits)
    if (int result = digits->NfySetDigitSelection(digitA, digitB, conditions)) return result;
  long f = 0, l = 0;
  OwnVectors(Port(port).MuxVal, r1, r2, f, l);
  SegmentEdit* edit = GetSegmentEdit(block, port);
  return edit ? edit->NfySetSelection(f, digitA, l, digitB, conditions) : 0;
}

int LoopGridManager::SetVectorSelection(long block, long vectorA, long vectorB, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetVectorSelection", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ResetSelection(conditions)) return result;
  const long r1 = std::min(vectorA, vectorB), r2 = std::max(vectorA, vectorB);
  if (AddrDisp* addr = Block(block).Addr)
    if (int result = addr->NfySetVectorSelection(r1, r2, conditions)) return result;
  for (long p = 1; p <= GetNumPorts(); ++p) {
    long f = 0, l = 0;
    OwnVectors(Port(p).MuxVal, r1, r2, f, l);
    if (SegmentEdit* edit = GetSegmentEdit(block, p))
      if (int result = edit->NfySetVectorSelection(f, l, conditions)) return result;
    // The block's commands act on the focused cell's block.
    if (p == 1)
      if (SegmentEdit* first = GetSegmentEdit(block, 1)) first->SetFocus();
  }
  return 0;
}

int LoopGridManager::SetDigitSelection(long port, long digitA, long digitB, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetDigitSelection", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ResetSelection(conditions)) return result;
  for (long b = 1; b <= GetNumBlocks(); ++b) {
    SegmentEdit* edit = GetSegmentEdit(b, port);
    if (!edit) continue;
    if (int result = edit->NfySetDigitSelection(digitA, digitB, conditions)) return result;
    // The port's commands act on the focused cell's port.
    if (b == 1) edit->SetFocus();
  }
  DigitDisp* digits = Port(port).Digits;
  return digits ? digits->NfySetDigitSelection(digitA, digitB, conditions) : 0;
}

int LoopGridManager::SetSegmentSelection(long block, long port, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetSegmentSelection", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ResetSelection(conditions)) return result;
  if (SegmentEdit* edit = GetSegmentEdit(block, port))
    if (int result = edit->NfySetSegmentSelection(conditions)) return result;
  if (AddrDisp* addr = Block(block).Addr)
    if (int result = addr->NfySetSegmentSelection(conditions)) return result;
  DigitDisp* digits = Port(port).Digits;
  return digits ? digits->NfySetSegmentSelection(conditions) : 0;
}
