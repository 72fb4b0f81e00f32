// loopgridscroll.cpp - the loop grid's scroll state: per-port digit and per-block vector offsets,
// the two master positions over all ports and blocks, their scroll bars, arrows and the ports'
// multiplexing factors
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/startupchoice.h"
#include "panelcore/vyrparamds.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/segmentedit.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridmanager.h"
#include "loopgridwidgets.h"

namespace {

NDSbInfo BarInfo(long total, long thumb, long pos) { return NDSbInfo{0, total, thumb, pos, 1}; }

// A scrollable element's master range length: maximum less thumb.
long Scrollable(const NDSb* bar) { return bar ? bar->GetInfo().max - bar->GetInfo().thumb : 0; }

void ShowBar(NDSb* bar, NDWgt* before, NDWgt* after, NDSbInfo info) {
  const bool shown = info.thumb < info.max;
  if (shown && info.pos + info.thumb > info.max) info.thumb = info.max - info.pos;
  bar->SetInfo(info);
  for (NDWgt* wgt : {static_cast<NDWgt*>(bar), before, after}) {
    if (!wgt) continue;
    if (shown)
      wgt->Show();
    else
      wgt->Hide();
  }
}

// A user's scroll reaction under its firmware block; failures but -19 are shown, with their own
// code when passCode is set, else with code 1.
template <class Body>
void Reaction(const char* caller, bool passCode, Body body) {
  ConditionList conditions;
  FWBlocker blocker(caller, conditions);
  int result = blocker.Block();
  if (result == 0) result = body(conditions);
  if (result != 0 && result != panelcore::kLockedByOtherClient)
    FrontdeskInst::ShowErrorDlg(conditions, passCode ? result : 1);
}

}  // namespace

short LoopGridManager::GetDYMultiplier(long port) {
  if (port == 0 || port > GetNumPorts()) return short(mMaxMux);
  const double mux = Port(port).MuxVal;
  return short(mux > 0 ? mMaxMux / mux : 1);
}

int LoopGridManager::GetPortMux(long port, double& factor, ConditionList&) {
  factor = Port(port).MuxVal;
  return 0;
}

int LoopGridManager::GetVectorOffset(long block, long& offset, ConditionList&) {
  offset = Block(block).VectorOffset;
  return 0;
}

int LoopGridManager::GetDigitOffset(long port, long& offset, ConditionList&) {
  offset = Port(port).DigitOffset;
  return 0;
}

int LoopGridManager::GetPrevVectorOffset(long block, long& offset, ConditionList&) {
  offset = Block(block).PrevVectorOffset;
  return 0;
}

int LoopGridManager::GetPrevDigitOffset(long port, long& offset, ConditionList&) {
  offset = Port(port).PrevDigitOffset;
  return 0;
}

int LoopGridManager::SetVectorOffset(long block, long offset, ConditionList& conditions) {
  return SetVectorOffset(block, offset, 0, conditions);
}

int LoopGridManager::SetDigitOffset(long port, long offset, ConditionList& conditions) {
  return SetDigitOffset(port, offset, 0, conditions);
}

long LoopGridManager::BlockRangeStart(long block) const {
  long start = 0;
  for (long b = 1; b < block; ++b) start += Scrollable(mBlocks[std::size_t(b - 1)]->SbAddr);
  return start;
}

long LoopGridManager::PortRangeStart(long port) const {
  long start = 0;
  for (long p = 1; p < port; ++p) start += Scrollable(mPorts[std::size_t(p - 1)]->SbDigit);
  return start;
}

int LoopGridManager::SetVectorOffset(long block, long offset, unsigned flag, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetVectorOffset", conditions);
  if (int result = blocker.Block()) return result;
  SequenceBlockInfo& info = Block(block);
  info.PrevVectorOffset = info.VectorOffset;
  long total = 0;
  if (int result = GetNumVectors(block, total, conditions)) return result;
  const long shown = GetNumDispVectors(block);
  const long position = std::max(offset < total - shown ? offset : total - shown, 0L);
  if (info.SbAddr) info.SbAddr->SetInfo(BarInfo(total, shown, position));
  info.VectorOffset = position;
  for (PortBlockContainer& cell : info.Cells)
    if (cell.Edit)
      if (int result = cell.Edit->NfySetVectorOffset(conditions)) return result;
  if (info.Addr)
    if (int result = info.Addr->NfySetVectorOffset(conditions)) return result;
  if (flag && mSbSequence) mSbSequence->SetPos(BlockRangeStart(block) + position);
  return 0;
}

int LoopGridManager::SetDigitOffset(long port, long offset, unsigned flag, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetDigitOffset", conditions);
  if (int result = blocker.Block()) return result;
  PortContainer& info = Port(port);
  info.PrevDigitOffset = info.DigitOffset;
  long total = 0;
  if (int result = GetNumDigits(port, total, conditions)) return result;
  const long shown = GetNumDispDigits(port);
  offset = std::max(std::min(offset, total - shown), 0L);
  if (info.SbDigit) info.SbDigit->SetInfo(BarInfo(total, shown, total - offset - shown));
  info.DigitOffset = offset;
  for (auto& block : mBlocks)
    if (SegmentEdit* edit = block->Cells.at(std::size_t(port - 1)).Edit)
      if (int result = edit->NfySetDigitOffset(conditions)) return result;
  if (info.Digits)
    if (int result = info.Digits->NfySetDigitOffset(conditions)) return result;
  if (flag && mSbPort) mSbPort->SetPos(PortRangeStart(port) + total - offset - shown);
  return 0;
}

int LoopGridManager::DoResize(ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::DoResize", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = RecalculateSize(conditions)) return result;
  NDSbInfo sequence = BarInfo(0, 0, mSbSequence ? mSbSequence->GetInfo().pos : 0);
  for (long b = 1; b <= GetNumBlocks(); ++b) {
    SequenceBlockInfo& block = Block(b);
    const long visible = block.Addr ? HeightToNumVectors(block.Addr->GetBox().ext.y) : 0;
    long total = 0;
    if (int result = GetNumVectors(b, total, conditions)) return result;
    if (total <= visible) {
      if (block.SbAddr) {
        block.SbAddr->SetInfo(BarInfo(total, total, 0));
        block.SbAddr->Hide();
      }
      if (int result = SetVectorOffset(b, 0, 0, conditions)) return result;
      sequence.max += total;
      sequence.thumb += total;
    } else {
      const long offset = block.VectorOffset;
      const long position = std::min(offset, total - visible);
      if (block.SbAddr) {
        block.SbAddr->SetInfo(BarInfo(total, visible, position));
        if (block.Addr && block.Addr->GetBox().ext.y > loopgrid::kBar) block.SbAddr->Show();
      }
      if (position != offset)
        if (int result = SetVectorOffset(b, position, 0, conditions)) return result;
      sequence.max += total;
      sequence.thumb += visible;
    }
  }
  if (mSbSequence) ShowBar(mSbSequence, mIButSequenceUp, mIButSequenceDown, sequence);
  NDSbInfo ports = BarInfo(0, 0, mSbPort ? mSbPort->GetInfo().pos : 0);
  for (long p = 1; p <= GetNumPorts(); ++p) {
    PortContainer& port = Port(p);
    const long visible = port.Digits ? WidthToNumDigits(port.Digits->GetBox().ext.x) : 0;
    long total = 0;
    if (int result = GetNumDigits(p, total, conditions)) return result;
    if (total <= visible) {
      if (port.SbDigit) {
        port.SbDigit->SetInfo(BarInfo(total, total, 0));
        port.SbDigit->Hide();
      }
      if (int result = SetDigitOffset(p, 0, 0, conditions)) return result;
      ports.max += total;
      ports.thumb += total;
    } else {
      const long offset = std::min(port.DigitOffset, total - visible);
      if (port.SbDigit) {
        port.SbDigit->SetInfo(BarInfo(total, visible, total - offset - visible));
        if (port.SbDigit->GetBox().ext.x > loopgrid::kBar) port.SbDigit->Show();
      }
      if (offset != port.DigitOffset)
        if (int result = SetDigitOffset(p, offset, 0, conditions)) return result;
      ports.max += total;
      ports.thumb += visible;
    }
  }
  if (mSbPort) ShowBar(mSbPort, mIButPortLeft, mIButPortRight, ports);
  return 0;
}

void LoopGridManager::NfyResize() {
  GridManager::NfyResize();
  ConditionList conditions;
  FWBlocker blocker("LoopGridManager::NfyResize", conditions);
  if (blocker.Block() != 0) return;
  NDWgt* focus = GetFocusWgt();
  DoResize(conditions);
  if (focus) focus->SetFocus();
}

int LoopGridManager::SetMasterOffset(long sequenceOffset, long digitOffset, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetMasterOffset", conditions);
  if (int result = blocker.Block()) return result;
  mMasterDigitOffset = digitOffset;
  mMasterSequenceOffset = sequenceOffset;
  NDWaitCursor wait;
  mAutoMoveCursor = 0;
  const int result = DoResize(conditions);
  mAutoMoveCursor = 1;
  return result;
}

int LoopGridManager::SetPortPos(long oldPos, long newPos, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetPortPos", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = SetMasterOffset(mMasterSequenceOffset, newPos, conditions)) return result;
  for (long p = 1; p <= GetNumPorts(); ++p) {
    const long s = PortRangeStart(p), e = s + Scrollable(Port(p).SbDigit);
    long total = 0;
    if (int result = GetNumDigits(p, total, conditions)) return result;
    const long shown = GetNumDispDigits(p);
    int result = 0;
    if (s <= newPos && newPos <= e)
      result = SetDigitOffset(p, total - (newPos - s) - shown, 0, conditions);
    else if (oldPos >= s && newPos < s)
      result = SetDigitOffset(p, total - shown, 0, conditions);
    else if (oldPos <= e && newPos >= e)
      result = SetDigitOffset(p, 0, 0, conditions);
    if (result) return result;
  }
  return 0;
}

int LoopGridManager::SetSequencePos(long oldPos, long newPos, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::SetSequencePos", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = SetMasterOffset(newPos, mMasterDigitOffset, conditions)) return result;
  for (long b = 1; b <= GetNumBlocks(); ++b) {
    const long s = BlockRangeStart(b), e = s + Scrollable(Block(b).SbAddr);
    int result = 0;
    if (s <= newPos && newPos < e)
      result = SetVectorOffset(b, newPos - s, 0, conditions);
    else if (oldPos >= s && newPos < s)
      result = SetVectorOffset(b, 0, 0, conditions);
    else if (oldPos < e && newPos >= e)
      result = SetVectorOffset(b, e, 0, conditions);
    if (result) return result;
  }
  return 0;
}

void LoopGridManager::ValidateSbDigit(NDSb* bar) {
  Reaction("LoopGridManager::ValidateSbDigit", false, [&](ConditionList& conditions) {
    long port = 1;
    while (port < GetNumPorts() && Port(port).SbDigit != bar) ++port;
    const long position = bar->GetInfo().pos;
    long total = 0;
    if (int result = GetNumDigits(port, total, conditions)) return result;
    if (int result = SetDigitOffset(port, total - GetNumDispDigits(port) - position, conditions)) return result;
    if (mSbPort) mSbPort->SetPos(PortRangeStart(port) + position);
    return 0;
  });
}

void LoopGridManager::ValidateSbAddr(NDSb* bar) {
  Reaction("LoopGridManager::ValidateSbAddr", false, [&](ConditionList& conditions) {
    long block = 1;
    while (block < GetNumBlocks() && Block(block).SbAddr != bar) ++block;
    const long position = bar->GetInfo().pos;
    if (int result = SetVectorOffset(block, position, conditions)) return result;
    if (mSbSequence) mSbSequence->SetPos(BlockRangeStart(block) + position);
    return 0;
  });
}

void LoopGridManager::ValidateSbPort() {
  Reaction("LoopGridManager::ValidateSbPort", false, [&](ConditionList& conditions) {
    return SetPortPos(mMasterDigitOffset, mSbPort->GetInfo().pos, conditions);
  });
}

void LoopGridManager::ValidateSbSequence() {
  Reaction("LoopGridManager::ValidateSbSequence", false, [&](ConditionList& conditions) {
    return SetSequencePos(mMasterSequenceOffset, mSbSequence->GetInfo().pos, conditions);
  });
}

void LoopGridManager::IButPortLeftHit() {
  Reaction("LoopGridManager::IButPortLeftHit", true, [&](ConditionList& conditions) {
    const long p = mSbPort->GetInfo().pos;
    long c = 0;
    for (long port = 1; port <= GetNumPorts(); ++port) {
      long digits = 0;
      if (int result = GetNumDigits(port, digits, conditions)) return result;
      if (c + digits >= p) break;
      c += digits;
    }
    mSbPort->SetPos(c);
    return SetPortPos(p, c, conditions);
  });
}

void LoopGridManager::IButPortRightHit() {
  Reaction("LoopGridManager::IButPortRightHit", true, [&](ConditionList& conditions) {
    if (GetNumPorts() < 2) return 0;
    const long p = mSbPort->GetInfo().pos;
    long c = 0;
    for (long port = 1; port < GetNumPorts(); ++port) {
      long digits = 0;
      if (int result = GetNumDigits(port, digits, conditions)) return result;
      c += digits;
      if (c > p) {
        const long target = std::min(c, mSbPort->GetInfo().max - mSbPort->GetInfo().thumb);
        mSbPort->SetPos(target);
        return SetPortPos(p, target, conditions);
      }
    }
    return 0;
  });
}

void LoopGridManager::IButSequenceUpHit() {
  Reaction("LoopGridManager::IButSequenceUpHit", false, [&](ConditionList& conditions) {
    const long p = mSbSequence->GetInfo().pos;
    long c = 0;
    for (long block = 1; block <= GetNumBlocks(); ++block) {
      long vectors = 0;
      if (int result = GetNumVectors(block, vectors, conditions)) return result;
      if (c + vectors >= p) break;
      c += vectors;
    }
    mSbSequence->SetPos(c);
    return SetSequencePos(p, c, conditions);
  });
}

void LoopGridManager::IButSequenceDownHit() {
  Reaction("LoopGridManager::IButSequenceDownHit", true, [&](ConditionList& conditions) {
    if (GetNumBlocks() < 2) return 0;
    const long p = mSbSequence->GetInfo().pos;
    long c = 0;
    for (long block = 1; block < GetNumBlocks(); ++block) {
      long vectors = 0;
      if (int result = GetNumVectors(block, vectors, conditions)) return result;
      c += vectors;
      if (c > p) {
        const long target = std::min(c, mSbSequence->GetInfo().max - mSbSequence->GetInfo().thumb);
        mSbSequence->SetPos(target);
        return SetSequencePos(p, target, conditions);
      }
    }
    return 0;
  });
}

int LoopGridManager::NfyMuxChanged(ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::NfyMuxChanged", conditions);
  if (int result = blocker.Block()) return result;
  mMaxMux = 0;
  const CSequence* sequence = CPortInfo::GetSequence();
  const long ports = std::min(GetNumPorts(), sequence ? long(sequence->GetNumPorts()) : 0L);
  if (mPorts.empty()) mMaxMux = 1.0;
  for (long p = 1; p <= ports; ++p) {
    PortContainer& port = Port(p);
    unsigned long connected = 0;
    if (int result = CPortInfo::IsConnected("PDAT", static_cast<unsigned long>(p), connected, conditions)) return result;
    port.MuxVal = 1.0;
    if (connected && port.MuxDs)
      if (int result = port.MuxDs->d(port.MuxVal, conditions)) return result;
    mMaxMux = std::max(mMaxMux, port.MuxVal);
  }
  mMaxMux = std::max(mMaxMux, 1.0);
  const long blocks = std::min(GetNumBlocks(), sequence ? long(sequence->GetNumBlocks()) : 0L);
  for (long b = 1; b <= blocks; ++b) {
    for (PortBlockContainer& cell : Block(b).Cells)
      if (auto* pattern = dynamic_cast<PatternEdit*>(cell.Edit)) {
        pattern->NfyResize();
        if (int result = pattern->Refresh(1, conditions)) return result;
      }
    if (AddrDisp* addr = Block(b).Addr)
      if (int result = addr->Refresh(conditions)) return result;
  }
  return 0;
}
