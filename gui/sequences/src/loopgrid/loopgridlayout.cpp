// loopgridlayout.cpp - the loop grid's pixel and count conversions, its counts and the places
// of all its children
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "oikit/ndscroll.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrtextlabel.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/segmentedit.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridcells.h"
#include "sequences/loopgrid/loopgridmanager.h"
#include "loopgridwidgets.h"
#include "sequences/loopgrid/loopgridtitles.h"

namespace {

constexpr int kLoopWidth = 26;   // one loop level's column
constexpr int kMargin = 35;      // room of the master scroll bars and their arrows

// Sets the box only when it differs, and shows the widget as asked.
void Place(NDWgt* wgt, int x, int y, int w, int h, bool shown) {
  if (!wgt) return;
  const NDRect16 box{{std::int16_t(x), std::int16_t(y)}, {std::int16_t(std::max(w, 0)), std::int16_t(std::max(h, 0))}};
  const NDRect16& now = wgt->GetBox();
  if (now.ori.x != box.ori.x || now.ori.y != box.ori.y || now.ext.x != box.ext.x || now.ext.y != box.ext.y)
    wgt->SetBox(&box);
  if (shown && !wgt->IsVisible()) wgt->Show();
  if (!shown && wgt->IsVisible()) wgt->Hide();
}

// The master offset m hides whole elements and the first ones of the element it reaches into.
void ApplyMaster(long& m, long& total, long& shown) {
  if (m == 0) return;
  if (total > m) {
    total -= m;
    shown = std::min(shown, total);
    m = 0;
  } else {
    m -= total;
    total = shown = 0;
  }
}

}  // namespace

long LoopGridManager::WidthToNumDigits(long width) const { return (width - GetOffX() - 5) / GetDX() + 1; }

long LoopGridManager::WidthFromNumDigits(long n) const { return n <= 0 ? 0 : GetDX() * (n - 1) + GetOffX() + 5; }

long LoopGridManager::HeightToNumVectors(long height) const { return (height - GetOffY() - 7) / GetDY() + 1; }

long LoopGridManager::HeightFromNumVectors(long n) const { return n <= 0 ? 0 : GetDY() * (n - 1) + GetOffY() + 7; }

long LoopGridManager::MIN_HeightFromNumVectors(long n, long height) const {
  if (n <= 0) return 0;
  if (n > HeightToNumVectors(height)) return height;
  return HeightFromNumVectors(n);
}

int LoopGridManager::GetNumDigits(long port, long& count, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::GetNumDigits", conditions);
  if (int result = blocker.Block()) return result;
  count = Port(port).NumDigits;
  for (auto& block : mBlocks) {
    SegmentEdit* edit = block->Cells.at(std::size_t(port - 1)).Edit;
    long cell = 0;
    if (edit)
      if (int result = edit->GetNumDigits(cell, conditions)) return result;
    count = std::max(count, cell);
  }
  return 0;
}

int LoopGridManager::GetNumVectors(long block, long& count, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::GetNumVectors", conditions);
  if (int result = blocker.Block()) return result;
  count = Block(block).NumVectors;
  for (PortBlockContainer& cell : Block(block).Cells) {
    long vectors = 0;
    if (cell.Edit)
      if (int result = cell.Edit->GetNumVectors(vectors, conditions)) return result;
    count = std::max(count, vectors);
  }
  return 0;
}

long LoopGridManager::GetNumDispDigits(long port) {
  long shown = Port(port).NumDispDigits;
  for (auto& block : mBlocks)
    if (SegmentEdit* edit = block->Cells.at(std::size_t(port - 1)).Edit) shown = std::max(shown, edit->GetNumDispDigits());
  const DigitDisp* digits = Port(port).Digits;
  return digits ? std::min(shown, WidthToNumDigits(digits->GetBox().ext.x)) : shown;
}

long LoopGridManager::GetNumDispVectors(long block) {
  long shown = Block(block).NumDispVectors;
  for (PortBlockContainer& cell : Block(block).Cells)
    if (cell.Edit) shown = std::max(shown, cell.Edit->GetNumDispVectors());
  const AddrDisp* addr = Block(block).Addr;
  return addr ? std::min(shown, HeightToNumVectors(addr->GetBox().ext.y)) : shown;
}

long LoopGridManager::TextWidthOfPort(long port) {
  long need = 0;
  PortContainer& info = Port(port);
  if (info.Label)
    if (const VyrTextLabel* name = info.Label->GetNameLabel())
      need = name->GetBox().ori.x + name->GetTipWidth() + 2;
  for (auto& block : mBlocks)
    if (const SegmentLabel* label = block->Cells.at(std::size_t(port - 1)).Label)
      need = std::max(need, long(label->GetTipWidth()) + 4);
  return need;
}

int LoopGridManager::RecalculateSize(ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::RecalculateSize", conditions);
  if (int result = blocker.Block()) return result;
  const int SL = mSegmentLabelExtY, AX = mAddrDispExtX, L = mLabelsEnabled ? SL : 0;
  const int levels = int(mLoopLevelHeads.size());
  const bool tall = mDispMode == DIGIT_DISP_TERMINAL_NAMES || mDispMode == DIGIT_DISP_CONNECTIONS;
  long W = GetBox().ext.x - kLoopWidth * levels - AX - kMargin;
  long H = GetBox().ext.y - SL - kMargin;
  int x = AX + 1, Hd = tall ? mDigitDispExtY : 0;
  long m = mMasterDigitOffset;
  if (mPorts.empty()) H -= mDigitDispExtY;
  for (long p = 1; p <= GetNumPorts(); ++p) {
    PortContainer& port = Port(p);
    long total = 0, shown = port.NumDispDigits;
    if (int result = GetNumDigits(p, total, conditions)) return result;
    ApplyMaster(m, total, shown);
    // A shown column is at least as wide as its texts, so that its title and segment names stay
    // readable however few digits its port has; one narrowed below its port's digits by its
    // splitter keeps the width of the digits it shows.
    const long digits = WidthFromNumDigits(shown);
    const bool narrowed = port.NumDispDigits < port.NumDigits;
    const long wanted = shown > 0 && !narrowed ? std::max(digits, TextWidthOfPort(p)) : digits;
    const long width = p == GetNumPorts() ? W : std::min(wanted, W);
    Place(port.Label, x, 1, int(width), SL, width > 0);
    if (p == 1) {
      Hd = tall ? mDigitDispExtY : (port.Digits ? port.Digits->GetSepY() : 0);
      H -= Hd;
    }
    Place(port.Digits, x, SL + 1, int(width), Hd, width > 0);
    x += int(width);
    W -= width;
  }
  int y = Hd + L + SL + 1;
  m = mMasterSequenceOffset;
  int xc = AX + 1;
  for (long b = 1; b <= GetNumBlocks(); ++b) {
    SequenceBlockInfo& block = Block(b);
    long total = 0, shown = block.NumDispVectors;
    if (int result = GetNumVectors(b, total, conditions)) return result;
    ApplyMaster(m, total, shown);
    long h = b == GetNumBlocks() ? H - L : MIN_HeightFromNumVectors(shown, H - L);
    h = std::max(h, 0L);
    Place(block.Addr, 1, y, AX, int(h), h > 0);
    Place(block.Label, 1, y - L, AX, mLabelsEnabled ? SL + 4 : 0, h > 0);
    xc = AX + 1;
    for (long p = 1; p <= GetNumPorts(); ++p) {
      const int w = Port(p).Digits ? Port(p).Digits->GetBox().ext.x : 0;
      PortBlockContainer& cell = block.Cells.at(std::size_t(p - 1));
      Place(cell.Label, xc, y - SL, w, SL, w > 0 && h > 0 && mLabelsEnabled);
      Place(cell.Edit, xc, y, w, int(h), w > 0 && h > 0);
      xc += w;
    }
    Place(block.Splitter, AX + 1, y + int(h) - 2, xc - AX - 1, 4, h > 0);
    const bool scrolls = block.SbAddr && block.SbAddr->GetInfo().max > block.SbAddr->GetInfo().thumb;
    Place(block.SbAddr, xc, y - SL, loopgrid::kBar, SL + int(h), block.Addr && block.Addr->GetBox().ext.y > loopgrid::kBar && scrolls);
    for (int n = 1; n <= int(block.LoopPanels.size()); ++n)
      Place(block.LoopPanels[std::size_t(n - 1)], xc + 33 + kLoopWidth * (n - 1), y - SL, kLoopWidth, SL + int(h), h > 0);
    if (h > 0) {
      y += L + int(h);
      H -= L + h;
    }
  }
  const int yEnd = y - L;
  const int xs = mBlocks.empty() ? 1 : xc + 17;
  const int ys = Hd + L + 1;
  Place(mSbSequence, xs, ys, mBlocks.empty() ? 0 : loopgrid::kBar, yEnd - ys, mSbSequence && mSbSequence->IsVisible());
  Place(mIButSequenceUp, xs, ys - loopgrid::kBar, loopgrid::kBar, loopgrid::kBar, mIButSequenceUp && mIButSequenceUp->IsVisible());
  Place(mIButSequenceDown, xs, yEnd, loopgrid::kBar, loopgrid::kBar, mIButSequenceDown && mIButSequenceDown->IsVisible());
  if (!mLoopLevelHeads.empty()) {
    const int wh = mLoopLevelHeads.front()->GetBox().ext.x, hh = mLoopLevelHeads.front()->GetBox().ext.y;
    for (int n = 1; n <= levels; ++n)
      Place(mLoopLevelHeads[std::size_t(n - 1)], xs + loopgrid::kBar + kLoopWidth * (n - 1), ys - hh, wh, hh, true);
    Place(mLoopsHead, xs + loopgrid::kBar, ys - hh - L, levels * wh, L, true);
  }
  int right = AX + 1;
  for (long p = 1; p <= GetNumPorts(); ++p) {
    PortContainer& port = Port(p);
    const NDRect16 d = port.Digits ? port.Digits->GetBox() : NDRect16{};
    const bool scrolls = port.SbDigit && port.SbDigit->GetInfo().max > port.SbDigit->GetInfo().thumb;
    Place(port.SbDigit, d.ori.x, yEnd, d.ext.x, loopgrid::kBar, d.ext.x > loopgrid::kBar && scrolls);
    Place(port.Splitter, d.ori.x + d.ext.x - 2, d.ori.y + d.ext.y, 4, yEnd - d.ori.y - d.ext.y, d.ext.x > 0);
    right = d.ori.x + d.ext.x;
  }
  Place(mSbPort, AX + 1, yEnd + 17, mPorts.empty() ? 0 : right - AX - 1, loopgrid::kBar, mSbPort && mSbPort->IsVisible());
  Place(mIButPortLeft, AX + 1 - loopgrid::kBar, yEnd + 17, loopgrid::kBar, loopgrid::kBar, mIButPortLeft && mIButPortLeft->IsVisible());
  Place(mIButPortRight, right, yEnd + 17, loopgrid::kBar, loopgrid::kBar, mIButPortRight && mIButPortRight->IsVisible());
  return 0;
}
