// loopgridsplitter.cpp - dragging a splitter of the loop grid: the count under the mouse, kept
// between 1 and the block's vectors (the port's digits) and stored in the setting profile
#include "loopgridsplitter.h"

#include <algorithm>
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "panelcore/startupchoice.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "sequences/loopgrid/loopgridmanager.h"

LoopGridSplitter::LoopGridSplitter(bool horizontal) : mHorizontal(horizontal) {}

LoopGridSplitter::~LoopGridSplitter() = default;

void LoopGridSplitter::NfySetCursor(NDEventRec*) {
  if (auto* grid = dynamic_cast<LoopGridManager*>(GetParent())) grid->SplitterNfySetCursor(*this);
}

void LoopGridSplitter::NfyMouseClick(NDEventRec* event) {
  if (NDWgt::IsMouseHandled() || event->button != 1) return;
  auto* grid = dynamic_cast<LoopGridManager*>(GetParent());
  if (!grid) return;
  if (mHorizontal)
    grid->HorzSplitterNfyMouseClick(*this);
  else
    grid->VertSplitterNfyMouseClick(*this);
}

const NDCursor* LoopGridSplitter::Cursor() {
  if (!mCursor) {
    std::unique_ptr<NDRes> res(NDRes::LoadDetach("vyrsplit", mHorizontal ? "CursSplitHorz" : "CursSplitVert"));
    if (dynamic_cast<NDCursor*>(res.get())) mCursor.reset(static_cast<NDCursor*>(res.release()));
  }
  return mCursor.get();
}

void LoopGridManager::SplitterNfySetCursor(LoopGridSplitter& splitter) {
  if (NDWgt::IsCursorHandled()) return;
  NDWgt::CursorHandled();
  splitter.UseCursor(splitter.Cursor());
}

namespace {

// A splitter drag under the firmware block of its handler; failures but -19 are shown.
void SplitterDrag(LoopGridManager& grid, LoopGridSplitter& splitter, const char* caller, int shownCode) {
  NDWgt::MouseHandled();
  ConditionList conditions;
  FWBlocker blocker(caller, conditions);
  int result = blocker.Block();
  if (result == 0) result = grid.DragSplitter(splitter, conditions);
  if (result != 0 && result != panelcore::kLockedByOtherClient)
    FrontdeskInst::ShowErrorDlg(conditions, shownCode ? shownCode : result);
}

}  // namespace

void LoopGridManager::HorzSplitterNfyMouseClick(LoopGridSplitter& splitter) {
  SplitterDrag(*this, splitter, "LoopGridManager::HorzSplitterNfyMouseClick", 0);
}

void LoopGridManager::VertSplitterNfyMouseClick(LoopGridSplitter& splitter) {
  SplitterDrag(*this, splitter, "LoopGridManager::VertSplitterNfyMouseClick", 1);
}

int LoopGridManager::DragSplitter(LoopGridSplitter& splitter, ConditionList& conditions) {
  const bool rows = splitter.IsHorizontal();
  long number = 1;
  if (rows)
    while (number < GetNumBlocks() && Block(number).Splitter != &splitter) ++number;
  else
    while (number < GetNumPorts() && Port(number).Splitter != &splitter) ++number;
  // The range the drag may reach and the origin of the splitter's own block or port.
  const NDWgt* first = rows ? static_cast<NDWgt*>(Block(1).Addr) : Port(1).Digits;
  const NDWgt* last = rows ? static_cast<NDWgt*>(Block(GetNumBlocks()).Addr) : Port(GetNumPorts()).Digits;
  const NDWgt* own = rows ? static_cast<NDWgt*>(Block(number).Addr) : Port(number).Digits;
  if (!first || !last || !own) return 0;
  const auto along = [rows](const NDRect16& box) { return rows ? box.ori.y : box.ori.x; };
  const auto extent = [rows](const NDRect16& box) { return rows ? box.ext.y : box.ext.x; };
  const long low = along(first->GetBox());
  const long high = along(last->GetBox()) + extent(last->GetBox()) - (rows && extent(last->GetBox()) == 0 ? mSegmentLabelExtY : 0);
  const long origin = along(own->GetBox());
  long total = 0;
  if (int result = rows ? GetNumVectors(number, total, conditions) : GetNumDigits(number, total, conditions)) return result;
  long& shown = rows ? Block(number).NumDispVectors : Port(number).NumDispDigits;
  // A press without a move keeps the count it had.
  long n = shown;
  NDPoint16 loc{};
  NDEvent::TrackDownBegin(&splitter);
  for (int down = 1; down;) {
    down = NDEvent::TrackDown(&loc);
    const long at = along(splitter.GetBox()) + (rows ? loc.y : loc.x);
    n = rows ? HeightToNumVectors(at - origin + GetDY() / 2) : WidthToNumDigits(at - origin + GetDX() / 2);
    n = std::clamp(n, 1L, std::max(total, 1L));
    const long place = std::clamp(origin + (rows ? HeightFromNumVectors(n) : WidthFromNumDigits(n)), low, high) - 2;
    NDRect16 box = splitter.GetBox();
    (rows ? box.ori.y : box.ori.x) = static_cast<std::int16_t>(place);
    splitter.SetBox(&box);
  }
  NDEvent::TrackDownEnd();
  if (n != shown) {
    Dstring key;
    key.sprintf(rows ? "%s@@Block@@%ld.NumDispVectors" : "%s@@Port@@%ld.NumDispDigits", Signature().c_str(), number);
    if (int result = VYRSettingProfile::SetValue(key, n, conditions)) return result;
    shown = n;
  }
  return DoResize(conditions);
}
