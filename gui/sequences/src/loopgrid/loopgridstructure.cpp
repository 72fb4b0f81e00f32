// loopgridstructure.cpp - the loop grid's column groups per port and row groups per block, built
// and torn down as the sequence model and the port list change
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndscroll.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/segmentedit.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridcells.h"
#include "sequences/loopgrid/loopgridmanager.h"
#include "sequences/loopgrid/loopgridtitles.h"
#include "loopgridsplitter.h"
#include "loopgridwidgets.h"

namespace {

Dstring PortKey(const Dstring& signature, long port) {
  Dstring key;
  key.sprintf("%s@@Port@@%ld", signature.c_str(), port);
  return key;
}

Dstring BlockKey(const Dstring& signature, long block) {
  Dstring key;
  key.sprintf("%s@@Block@@%ld", signature.c_str(), block);
  return key;
}

Dstring MuxName(long port) {
  Dstring name;
  name.sprintf(":%s:SGEN:PDAT%li:MUX", FrontdeskInst::GetAppHandle().c_str(), port);
  return name;
}

// The stored value under the key when the profile has it; found tells whether it had.
int StoredValue(const Dstring& key, long& value, bool& found, ConditionList& conditions) {
  int exists = 0;
  found = false;
  if (int result = VYRSettingProfile::Exists(key, exists, conditions)) return result;
  if (!exists) return 0;
  found = true;
  return VYRSettingProfile::GetValue(key, value, conditions);
}

}  // namespace

int LoopGridManager::PortInsertionIndex(long port) const {
  if (port == 1) return IndexOf(mIButSequenceDown) + 1;
  return IndexOf(mPorts[std::size_t(port - 2)]->SbDigit) + 1;
}

int LoopGridManager::BlockInsertionIndex(long block) const {
  if (block > 1) return IndexOf(mBlocks[std::size_t(block - 2)]->SbAddr) + 1;
  if (mPorts.empty()) return IndexOf(mIButSequenceDown) + 1;
  return IndexOf(mPorts.back()->SbDigit) + 1;
}

NDWgt* LoopGridManager::NewSplitter(bool horizontal) {
  auto* splitter = new LoopGridSplitter(horizontal);
  Adopt(splitter, GetWgtCount());
  return splitter;
}

void LoopGridManager::DropSplitter(NDWgt*& splitter) {
  Discard(splitter);
  splitter = nullptr;
}

int LoopGridManager::ReadPortTerms(long port, ConditionList& conditions) {
  unsigned long terms = 0;
  if (int result = CPortInfo::GetNumTerms("PDAT", static_cast<unsigned long>(port), terms, conditions)) return result;
  Port(port).SetNumTerms(long(terms));
  return 0;
}

int LoopGridManager::RegisterMux(long port) {
  const Dstring name = MuxName(port);
  Dte::RegisterProc(name, _NfyMuxChanged, this, 0);
  Port(port).MuxDs = Dte::GetDsByName(name);
  return 0;
}

void LoopGridManager::UnregisterMux(long port) {
  Dte::UnregisterProc(MuxName(port), _NfyMuxChanged, this);
  Port(port).MuxDs = nullptr;
}

int LoopGridManager::StorePortSettings(long port, ConditionList& conditions) {
  const Dstring key = PortKey(Signature(), port);
  if (int result = VYRSettingProfile::SetValue(key + ".NumDispDigits", Port(port).NumDispDigits, conditions))
    return result;
  return VYRSettingProfile::SetValue(key + ".DataFormat", static_cast<unsigned long>(Port(port).Format), conditions);
}

int LoopGridManager::HookPort(long port, ConditionList& conditions) {
  FWBlocker blocker("PortContainer::HookOn", conditions);
  if (int result = blocker.Block()) return result;
  PortContainer& info = Port(port);
  if (info.Label)
    if (int result = info.Label->HookOn(port, conditions)) return result;
  if (info.Digits)
    if (int result = info.Digits->HookOn(port, conditions)) return result;
  return 0;
}

int LoopGridManager::HookBlock(long block, ConditionList& conditions) {
  FWBlocker blocker("SequenceBlockInfo::HookOn", conditions);
  if (int result = blocker.Block()) return result;
  SequenceBlockInfo& info = Block(block);
  if (info.Addr)
    if (int result = info.Addr->HookOn(block, conditions)) return result;
  if (info.Label)
    if (int result = info.Label->HookOn(block, conditions)) return result;
  for (long p = 1; p <= long(info.Cells.size()); ++p) {
    PortBlockContainer& cell = info.Cells[std::size_t(p - 1)];
    if (cell.Label)
      if (int result = cell.Label->HookOn(block, p, conditions)) return result;
    if (cell.Edit)
      if (int result = cell.Edit->HookOn(block, p, conditions)) return result;
  }
  for (long n = 1; n <= long(info.LoopPanels.size()); ++n)
    if (LoopPanel* panel = info.LoopPanels[std::size_t(n - 1)])
      if (int result = panel->HookOn(block, n, conditions)) return result;
  return 0;
}

int LoopGridManager::NewCell(long block, long port, int index, ConditionList& conditions) {
  auto* label = new SegmentLabel();
  Block(block).Cells.at(std::size_t(port - 1)).Label = label;
  Adopt(label, index);
  if (int result = label->HookOn(block, port, conditions)) return result;
  const CSequence* sequence = CPortInfo::GetSequence();
  return NfySetSegmentName(block, port, sequence->GetSegment(block, port), conditions);
}

void LoopGridManager::DeleteCell(PortBlockContainer& cell) {
  Discard(cell.Label);
  Discard(cell.Edit);
  cell = PortBlockContainer{};
}

int LoopGridManager::InsertPort(long port, ConditionList& conditions, unsigned restore) {
  FWBlocker blocker("LoopGridManager::InsertPort", conditions);
  if (int result = blocker.Block()) return result;
  const Dstring key = PortKey(Signature(), port);
  int index = PortInsertionIndex(port);
  if (port > 1 && !Port(port - 1).Splitter) Port(port - 1).Splitter = NewSplitter(false);
  mPorts.insert(mPorts.begin() + (port - 1), std::make_unique<PortContainer>());
  PortContainer& info = Port(port);
  RegisterMux(port);
  info.Label = loopgrid::MakeWgt<PortLabel>(loopgrid::kModule, "PortLabelTemplate");
  if (int result = info.Label->HookOn(port, conditions)) return result;
  Adopt(info.Label, index++);
  if (restore) {
    unsigned long format = 0;
    int exists = 0;
    if (int result = VYRSettingProfile::Exists(key + ".DataFormat", exists, conditions)) return result;
    if (exists) {
      if (int result = VYRSettingProfile::GetValue(key + ".DataFormat", format, conditions)) return result;
      info.Format = static_cast<DataFormat>(format);
    }
  }
  if (int result = RenamePort(port, conditions)) return result;
  if (int result = ReadPortTerms(port, conditions)) return result;
  info.Digits = loopgrid::MakeWgt<DigitDisp>(loopgrid::kEditorModule, "GridDigitDisp");
  info.Digits->SetPort(port);
  Adopt(info.Digits, index++);
  if (int result = info.Digits->HookOn(port, conditions)) return result;
  info.SbDigit = new NDSb();
  Adopt(info.SbDigit, index++);
  info.SbDigit->SetNfyHandler(NDSb::kNfyScroll, _ValidateSbDigit, this);
  if (port < GetNumPorts()) info.Splitter = NewSplitter(false);
  info.NumDispDigits = info.NumDigits;
  if (restore) {
    long stored = 0;
    bool found = false;
    if (int result = StoredValue(key + ".NumDispDigits", stored, found, conditions)) return result;
    if (found) info.NumDispDigits = std::min(stored, info.NumDigits);
  }
  for (long b = 1; b <= GetNumBlocks(); ++b) {
    SequenceBlockInfo& block = Block(b);
    block.Cells.insert(block.Cells.begin() + (port - 1), PortBlockContainer{});
    int at = IndexOf(block.Label) + 1;
    if (port > 1) {
      const PortBlockContainer& before = block.Cells[std::size_t(port - 2)];
      at = IndexOf(before.Edit ? static_cast<NDWgt*>(before.Edit) : before.Label) + 1;
    }
    if (int result = NewCell(b, port, at, conditions)) return result;
  }
  if (!restore)
    if (int result = StorePortSettings(port, conditions)) return result;
  for (long k = port + 1; k <= GetNumPorts(); ++k) {
    if (int result = HookPort(k, conditions)) return result;
    Dte::UnregisterProc(MuxName(k - 1), _NfyMuxChanged, this);
    RegisterMux(k);
    if (!restore)
      if (int result = StorePortSettings(k, conditions)) return result;
  }
  for (long b = 1; b <= GetNumBlocks(); ++b)
    if (int result = HookBlock(b, conditions)) return result;
  return NfyMuxChanged(conditions);
}

int LoopGridManager::DeletePort(long port, ConditionList& conditions, unsigned renumber) {
  FWBlocker blocker("LoopGridManager::DeletePort", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ResetSelection(conditions)) return result;
  UnregisterMux(port);
  PortContainer& info = Port(port);
  Discard(info.Digits);
  if (info.SbDigit) info.SbDigit->SetNfyHandler(NDSb::kNfyScroll, nullptr, nullptr);
  Discard(info.SbDigit);
  DropSplitter(info.Splitter);
  Discard(info.Label);
  for (auto& block : mBlocks) {
    DeleteCell(block->Cells.at(std::size_t(port - 1)));
    block->Cells.erase(block->Cells.begin() + (port - 1));
  }
  mPorts.erase(mPorts.begin() + (port - 1));
  if (!mPorts.empty() && port > GetNumPorts()) DropSplitter(mPorts.back()->Splitter);
  if (!renumber) return 0;
  for (long k = port; k <= GetNumPorts(); ++k) {
    if (int result = HookPort(k, conditions)) return result;
    Dte::UnregisterProc(MuxName(k + 1), _NfyMuxChanged, this);
    RegisterMux(k);
  }
  for (long b = 1; b <= GetNumBlocks(); ++b)
    if (int result = HookBlock(b, conditions)) return result;
  return 0;
}

int LoopGridManager::RenamePort(long port, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::RenamePort", conditions);
  if (int result = blocker.Block()) return result;
  Dstring name, type;
  if (int result = CPortInfo::GetPortName("PDAT", static_cast<unsigned long>(port), name, conditions)) return result;
  const int result = CPortInfo::GetPortType("PDAT", static_cast<unsigned long>(port), type, conditions);
  if (result == 0 && type == "INPUT_PORT")
    name += " (IN)";
  else if (result == 0 && type == "OUTPUT_PORT")
    name += " (OUT)";
  else
    name += " (?]";
  if (PortLabel* label = Port(port).Label) label->SetPortName(name);
  return result;
}

int LoopGridManager::InsertBlock(long block, ConditionList& conditions, unsigned restore) {
  FWBlocker blocker("LoopGridManager::InsertBlock", conditions);
  if (int result = blocker.Block()) return result;
  const CSequence* sequence = CPortInfo::GetSequence();
  const Dstring key = BlockKey(Signature(), block);
  int index = BlockInsertionIndex(block);
  if (block > 1 && !Block(block - 1).Splitter) Block(block - 1).Splitter = NewSplitter(true);
  mBlocks.insert(mBlocks.begin() + (block - 1),
                 std::make_unique<SequenceBlockInfo>(sequence->GetNumPorts(), CSequence::GetNumLoopLevels()));
  SequenceBlockInfo& info = Block(block);
  info.NumVectors = long(sequence->GetBlockLength(static_cast<unsigned long>(block)));
  info.Addr = loopgrid::MakeWgt<AddrDisp>(loopgrid::kEditorModule, "GridAddrDisp");
  info.SbAddr = new NDSb();
  info.Label = loopgrid::MakeWgt<BlockLabel>(loopgrid::kModule, "BlockLabelTemplate");
  Adopt(info.Addr, index++);
  if (int result = info.Addr->HookOn(block, conditions)) return result;
  Adopt(info.Label, index++);
  if (int result = info.Label->HookOn(block, conditions)) return result;
  info.Label->Refresh();
  for (long p = 1; p <= long(info.Cells.size()); ++p) {
    if (int result = NewCell(block, p, index, conditions)) return result;
    index += 2;
  }
  for (long n = 1; n <= long(info.LoopPanels.size()); ++n) {
    auto* panel = loopgrid::MakeWgt<LoopPanel>(loopgrid::kModule, "LoopPanelTemplate");
    info.LoopPanels[std::size_t(n - 1)] = panel;
    Adopt(panel, index++);
    if (int result = panel->HookOn(block, n, conditions)) return result;
  }
  Adopt(info.SbAddr, index++);
  info.SbAddr->SetNfyHandler(NDSb::kNfyScroll, _ValidateSbAddr, this);
  if (block < GetNumBlocks()) info.Splitter = NewSplitter(true);
  info.NumDispVectors = info.NumVectors;
  if (restore) {
    long stored = 0;
    bool found = false;
    if (int result = StoredValue(key + ".NumDispVectors", stored, found, conditions)) return result;
    if (found) info.NumDispVectors = std::min(stored, info.NumVectors);
  } else if (int result = VYRSettingProfile::SetValue(key + ".NumDispVectors", info.NumDispVectors, conditions)) {
    return result;
  }
  for (long k = block + 1; k <= GetNumBlocks(); ++k) {
    if (int result = HookBlock(k, conditions)) return result;
    if (!restore)
      if (int result = VYRSettingProfile::SetValue(BlockKey(Signature(), k) + ".NumDispVectors",
                                                   Block(k).NumDispVectors, conditions))
        return result;
  }
  return 0;
}

int LoopGridManager::DeleteBlock(long block, ConditionList& conditions, unsigned renumber) {
  FWBlocker blocker("LoopGridManager::DeleteBlock", conditions);
  if (int result = blocker.Block()) return result;
  SequenceBlockInfo& info = Block(block);
  Discard(info.Addr);
  if (info.SbAddr) info.SbAddr->SetNfyHandler(NDSb::kNfyScroll, nullptr, nullptr);
  Discard(info.SbAddr);
  DropSplitter(info.Splitter);
  Discard(info.Label);
  for (PortBlockContainer& cell : info.Cells) DeleteCell(cell);
  for (LoopPanel* panel : info.LoopPanels) Discard(panel);
  mBlocks.erase(mBlocks.begin() + (block - 1));
  if (!mBlocks.empty() && block > GetNumBlocks()) DropSplitter(mBlocks.back()->Splitter);
  if (!renumber) return 0;
  for (long k = block; k <= GetNumBlocks(); ++k)
    if (int result = HookBlock(k, conditions)) return result;
  return 0;
}
