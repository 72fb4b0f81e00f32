// sequencepan.cpp - the sequence editor's grid: block rows, port headings, loop columns and
// scroll bars laid out for the panel's size, following the sequence and the ports
#include <algorithm>
#include <cstdint>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndevent.h"
#include "oikit/ndres.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwin.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrdswidgets.h"
#include "sequences/csequence.h"
#include "sequences/seqedit/seqeditpanels.h"
#include "../tablerows.h"

namespace {

// Port changes that rebuild the grid.
constexpr unsigned long kPortChanges = 1055;

template <class Panel>
Panel* LoadPanel(const char* name) {
  return dynamic_cast<Panel*>(NDRes::LoadDetach("seqedit", name));
}

void PlaceInGrid(NDPanel* parent, NDWgt* wgt, int x, int y, int width = -1) {
  NDRect16 box = wgt->GetResBox();
  box.ori.x = static_cast<std::int16_t>(x);
  box.ori.y = static_cast<std::int16_t>(y);
  if (width >= 0) box.ext.x = static_cast<std::int16_t>(width);
  wgt->SetBox(&box);
  wgt->SetResBox(&box);
  parent->AddWgtAtIndex(wgt, parent->GetWgtCount());
}

}  // namespace

NDPFld SequencePan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void SequencePan::CppRegister() {
  RegisterAs("SequencePan", VyrPanel::Class());
  BlockPan::CppRegister();
  SegPan::CppRegister();
  PortPan::CppRegister();
  LoopPan::CppRegister();
}

SequencePan::SequencePan() : SequencePan(Class(), nullptr) {}

SequencePan::SequencePan(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<SequencePan, VyrPanel>(klass, construct) {}

SequencePan::~SequencePan() = default;

void SequencePan::Construct() {
  mHorzScroll = dynamic_cast<NDSb*>(GetNamedWgt("HorzScroll"));
  mVertScroll = dynamic_cast<NDSb*>(GetNamedWgt("VertScroll"));
  if (mHorzScroll) mHorzScroll->SetNfyHandler(NDSb::kNfyScroll, _ProposeHorzScroll, this);
  if (mVertScroll) mVertScroll->SetNfyHandler(NDSb::kNfyScroll, _ProposeVertScroll, this);
  mSequence = CPortInfo::GetSequence();
  mRButCmd0 = dynamic_cast<VyrDsRBut*>(GetNamedWgt("PanelCmd.RButCmd0"));
  mRButCmd1 = dynamic_cast<VyrDsRBut*>(GetNamedWgt("PanelCmd.RButCmd1"));
}

int SequencePan::BindCommands(ConditionList& conditions) {
  FWBlocker blocker("SequencePan::NfyInit", conditions);
  if (int result = blocker.Block()) return result;
  unsigned central = 0;
  if (int result = CPortInfo::HasCentral(central, conditions)) return result;
  // The run mode they choose belongs to the central clock module: without one they stay off.
  for (VyrDsRBut* button : {mRButCmd0, mRButCmd1})
    if (button) button->SetIsDisabled(central != 0 ? 0 : 1);
  if (central == 0) return 0;
  const Dstring base = Dstring(":") + FrontdeskInst::GetAppHandle();
  int result = 0;
  for (VyrDsRBut* button : {mRButCmd0, mRButCmd1})
    if (button && result == 0) result = button->SetDsBaseName(base.c_str(), conditions);
  return result;
}

LoopPan* SequencePan::GetLoopPan(unsigned long b, unsigned long m) const {
  const std::size_t index = b + m * mBlockPans.size();
  return b < mBlockPans.size() && index < mLoopPans.size() ? mLoopPans[index] : nullptr;
}

unsigned long SequencePan::GetCurrentBlock() const {
  const NDWin* win = GetWin();
  for (const NDWgt* wgt = win ? win->GetWinFocus() : nullptr; wgt != nullptr; wgt = wgt->GetParent())
    for (std::size_t i = 0; i < mBlockPans.size(); ++i)
      if (wgt == mBlockPans[i]) return i + 1;
  return 0;
}

void SequencePan::NfyInit() {
  VyrPanel::NfyInit();
  Construct();
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, "PDAT", kPortChanges);
  if (mSequence) {
    mSequence->RegisterProc(_NfySequence, this);
    mRegistered = true;
  }
  mLastBox = GetBox();
  ConditionList conditions;
  BindCommands(conditions);
  BuildCompWidgets(conditions);
}

void SequencePan::NfyEnd() {
  if (mRegistered) mSequence->UnregisterProc(_NfySequence, this);
  mRegistered = false;
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
  ConditionList conditions;
  DestructCompWidgets(conditions);
  VyrPanel::NfyEnd();
}

void SequencePan::NfyResize() {
  VyrPanel::NfyResize();
  const NDRect16 box = GetBox();
  if (box.ori.x == mLastBox.ori.x && box.ori.y == mLastBox.ori.y && box.ext.x == mLastBox.ext.x &&
      box.ext.y == mLastBox.ext.y)
    return;
  ConditionList conditions;
  if (UpdateFromSequence(conditions) == 0) mLastBox = box;
}

NDRect16 SequencePan::TemplateBox(const char* name) {
  NDRes* made = NDRes::LoadDetach("seqedit", name);
  auto* wgt = dynamic_cast<NDWgt*>(made);
  const NDRect16 box = wgt ? wgt->GetResBox() : NDRect16{};
  if (made) NDResDelete(made);
  return box;
}

int SequencePan::BuildCompWidgets(ConditionList& conditions) {
  if (!mSequence) return 0;
  NDWaitCursor wait;
  unsigned long numPorts = 0;
  if (int result = CPortInfo::GetNumPorts("PDAT", numPorts, conditions)) return result;
  const unsigned long numBlocks = mSequence->GetNumBlocks();
  const unsigned long levels = CSequence::GetNumLoopLevels();
  const NDRect16 rowBox = TemplateBox("BlockPan");
  const NDRect16 cellBox = TemplateBox("SegPan");
  const NDRect16 loopBox = TemplateBox("LoopPan");
  const long width = GetBox().ext.x;
  const long height = GetBox().ext.y;
  const long vertWidth = mVertScroll ? mVertScroll->GetResBox().ext.x : 0;
  const long horzHeight = mHorzScroll ? mHorzScroll->GetResBox().ext.y : 0;
  const long room = width - static_cast<long>(levels) * loopBox.ext.x - vertWidth - rowBox.ori.x - cellBox.ori.x - 79;
  unsigned long dispPorts = room > 0 ? static_cast<unsigned long>(room / kColumnPitch) : 0;
  dispPorts = std::min(dispPorts, mSequence->GetNumPorts());
  mStartPortOffset = std::min(mStartPortOffset, numPorts > dispPorts ? numPorts - dispPorts : 0);
  const int rowWidth = static_cast<int>(dispPorts) * kColumnPitch + cellBox.ori.x + 64;
  unsigned long dispBlocks = 0;
  while (dispBlocks < numBlocks &&
         height >= rowBox.ori.y + horzHeight + kRowPitch * static_cast<long>(dispBlocks + 1) + 5)
    ++dispBlocks;
  mStartBlockOffset = std::min(mStartBlockOffset, numBlocks - dispBlocks);

  // The rows' cells read the displayed port count through the panel: headings first.
  for (unsigned long i = 0; i < dispPorts; ++i)
    if (auto* heading = LoadPanel<PortPan>("PortPan")) {
      heading->SetPortNum(i + 1);
      mPortPans.push_back(heading);
      PlaceInGrid(this, heading, heading->GetResBox().ori.x + kColumnPitch * static_cast<int>(i), heading->GetResBox().ori.y);
    }
  for (unsigned long i = 0; i < dispBlocks; ++i)
    if (auto* row = LoadPanel<BlockPan>("BlockPan")) {
      row->SetBlockNum(i + 1);
      mBlockPans.push_back(row);
      PlaceInGrid(this, row, rowBox.ori.x, rowBox.ori.y + kRowPitch * static_cast<int>(i), rowWidth);
    }
  if (NDWgt* commands = GetNamedWgt("PanelCmd")) {
    NDRect16 box = commands->GetBox();
    box.ori.x = static_cast<std::int16_t>(dispPorts * kColumnPitch + 116);
    commands->SetBox(&box);
  }
  for (unsigned long m = 0; m < levels; ++m) {
    const int x = rowWidth + rowBox.ori.x + static_cast<int>(m) * loopBox.ext.x + 5;
    if (auto* top = LoadPanel<VyrPanel>("LoopTopPan")) {
      Dstring level;
      level.sprintf("%lu", m + 1);
      if (NDWgt* label = top->GetNamedWgt("LoopLevel")) label->SetLabel(level.c_str());
      mLoopTopPans.push_back(top);
      PlaceInGrid(this, top, x, top->GetResBox().ori.y);
    }
    if (auto* foot = LoadPanel<VyrPanel>("LoopBotPan")) {
      mLoopBotPans.push_back(foot);
      PlaceInGrid(this, foot, x, foot->GetResBox().ori.y + loopBox.ext.y * static_cast<int>(dispBlocks));
    }
  }
  for (unsigned long m = 0; m < levels; ++m)
    for (unsigned long w = 0; w < dispBlocks; ++w)
      if (auto* cell = LoadPanel<LoopPan>("LoopPan")) {
        cell->SetBlockNum(w + 1);
        cell->SetLoopLevel(m + 1);
        mLoopPans.push_back(cell);
        PlaceInGrid(this, cell, rowWidth + rowBox.ori.x + static_cast<int>(m) * loopBox.ext.x + 5,
              loopBox.ori.y + loopBox.ext.y * static_cast<int>(w));
      }
  if (mHorzScroll) {
    if (dispPorts > 0 && dispPorts < numPorts) {
      mHorzScroll->SetInfo({0, static_cast<long>(numPorts), static_cast<long>(dispPorts),
                            static_cast<long>(mStartPortOffset), 1});
      NDRect16 box = mHorzScroll->GetBox();
      box.ori.y = static_cast<std::int16_t>(dispBlocks * kRowPitch + rowBox.ori.y);
      box.ori.x = mPortPans.front()->GetBox().ori.x;
      box.ext.x = static_cast<std::int16_t>(dispPorts * kColumnPitch);
      mHorzScroll->SetBox(&box);
      mHorzScroll->Show();
    } else {
      mHorzScroll->Hide();
    }
  }
  if (mVertScroll) {
    if (dispBlocks < numBlocks) {
      mVertScroll->SetInfo({0, static_cast<long>(numBlocks), static_cast<long>(dispBlocks),
                            static_cast<long>(mStartBlockOffset), 1});
      NDRect16 box = mVertScroll->GetBox();
      box.ori.x = static_cast<std::int16_t>(static_cast<long>(levels) * loopBox.ext.x + rowWidth + rowBox.ori.x + 10);
      box.ext.y = static_cast<std::int16_t>(dispBlocks * kRowPitch);
      mVertScroll->SetBox(&box);
      mVertScroll->Show();
    } else {
      mVertScroll->Hide();
    }
  }
  return 0;
}

int SequencePan::DestructCompWidgets(ConditionList&) {
  tablerows::DeleteAll(this, mBlockPans);
  tablerows::DeleteAll(this, mLoopTopPans);
  tablerows::DeleteAll(this, mLoopBotPans);
  tablerows::DeleteAll(this, mLoopPans);
  tablerows::DeleteAll(this, mPortPans);
  return 0;
}

int SequencePan::UpdateFromSequence(ConditionList& conditions) {
  FWBlocker blocker("SequencePan::UpdateFromSequence", conditions);
  if (int result = blocker.Block()) return result;
  DestructCompWidgets(conditions);
  return BuildCompWidgets(conditions);
}

int SequencePan::Refresh(ConditionList& conditions) {
  FWBlocker blocker("SequencePan::Refresh", conditions);
  if (int result = blocker.Block()) return result;
  for (BlockPan* row : mBlockPans)
    if (int result = row->Refresh(conditions)) return result;
  for (PortPan* heading : mPortPans)
    if (int result = heading->Refresh(conditions)) return result;
  return RefreshLoops(conditions);
}

int SequencePan::RefreshLoops(ConditionList& conditions) {
  FWBlocker blocker("SequencePan::RefreshLoops", conditions);
  if (int result = blocker.Block()) return result;
  for (LoopPan* cell : mLoopPans)
    if (int result = cell->Refresh(conditions)) return result;
  return 0;
}

int SequencePan::NfySequence(ConditionList& conditions) {
  const int code = mSequence->GetLastModification();
  if (code >= 11 && code <= 16) return RefreshLoops(conditions);
  if ((code >= 1 && code <= 10) || code == 17 || code == 18) return UpdateFromSequence(conditions);
  return 0;
}

int SequencePan::_NfySequence(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<SequencePan*>(client)->NfySequence(conditions);
}

int SequencePan::NfyPortInfo(unsigned long, ConditionList& conditions) {
  // Other ports: the grid is built anew for them.
  FWBlocker blocker("SequencePan::NfyPortInfo", conditions);
  if (int result = blocker.Block()) return result;
  return UpdateFromSequence(conditions);
}

int SequencePan::_NfyPortInfo(void* client, unsigned long kinds, ConditionList& conditions) {
  return static_cast<SequencePan*>(client)->NfyPortInfo(kinds, conditions);
}

int SequencePan::ScrollTo(unsigned long blockOffset, unsigned long portOffset, ConditionList& conditions) {
  const unsigned long numBlocks = mSequence ? mSequence->GetNumBlocks() : 0;
  unsigned long numPorts = 0;
  if (int result = CPortInfo::GetNumPorts("PDAT", numPorts, conditions)) return result;
  mStartBlockOffset = std::min(blockOffset, numBlocks - std::min(numBlocks, GetNumDispBlocks()));
  mStartPortOffset = std::min(portOffset, numPorts - std::min(numPorts, GetNumDispPorts()));
  return Refresh(conditions);
}

void SequencePan::ProposeHorzScroll() {
  ConditionList conditions;
  ScrollTo(mStartBlockOffset, static_cast<unsigned long>(mHorzScroll->GetInfo().pos), conditions);
}

void SequencePan::ProposeVertScroll() {
  ConditionList conditions;
  ScrollTo(static_cast<unsigned long>(mVertScroll->GetInfo().pos), mStartPortOffset, conditions);
}

int SequencePan::_ProposeHorzScroll(NDRes* source, int nfy, void*) {
  if (auto* panel = static_cast<SequencePan*>(source->GetNfyHandlerClientData(nfy))) panel->ProposeHorzScroll();
  return 0;
}

int SequencePan::_ProposeVertScroll(NDRes* source, int nfy, void*) {
  if (auto* panel = static_cast<SequencePan*>(source->GetNfyHandlerClientData(nfy))) panel->ProposeVertScroll();
  return 0;
}

std::size_t SequencePan::DropRow(int y) const {
  for (std::size_t i = 0; i < mBlockPans.size(); ++i) {
    const NDRect16& box = mBlockPans[i]->GetBox();
    if (box.ori.y + box.ext.y / 2 >= y) return i;
  }
  return mBlockPans.size();
}

long SequencePan::DropDistance(unsigned long block, int y) const {
  const long row = static_cast<long>(block) - static_cast<long>(mStartBlockOffset);
  const long target = static_cast<long>(DropRow(y));
  return static_cast<long>(mStartBlockOffset) + target + (target < row ? 1 : 0) - static_cast<long>(block);
}

long SequencePan::MoveBlockPanel(unsigned long block) {
  auto* marker = dynamic_cast<NDWgt*>(NDRes::LoadDetach("seqedit", "MoveBlockPointer"));
  if (marker != nullptr) {
    marker->Hide();
    AddWgtAtIndex(marker, 0);
  }
  NDEvent::TrackDownBegin(this);
  NDPoint16 at{};
  bool first = true;
  while (NDEvent::TrackDownWithoutAlarms(&at) != 0) {
    if (first) {
      first = false;
      continue;
    }
    if (marker != nullptr && !mBlockPans.empty()) {
      NDRect16 box = mBlockPans.front()->GetBox();
      box.ext.y = marker->GetResBox().ext.y;
      const std::size_t row = DropRow(at.y);
      box.ori.y = static_cast<std::int16_t>(row < mBlockPans.size() ? mBlockPans[row]->GetBox().ori.y - box.ext.y
                                                                   : mBlockPans.back()->GetBox().ori.y +
                                                                         mBlockPans.back()->GetBox().ext.y);
      marker->SetBox(&box);
      marker->Show();
    }
  }
  const long distance = DropDistance(block, at.y);
  NDEvent::TrackDownEnd();
  if (marker != nullptr) {
    RemoveWgt(marker);
    NDResDelete(marker);
  }
  return distance;
}

unsigned long SequencePan::NfyGetMenuItemState(unsigned short id) {
  const unsigned long row = GetCurrentBlock();
  return row == 0 ? 0 : mBlockPans[row - 1]->NfyGetMenuItemState(id);
}

unsigned int SequencePan::NfyItemHit(unsigned short id) {
  const unsigned long row = GetCurrentBlock();
  return row == 0 ? 0 : mBlockPans[row - 1]->NfyItemHit(id);
}
