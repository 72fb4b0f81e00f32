// gridcolumns.cpp - cell frames, popup commands and mouse selection of the grid's column widgets
#include "segments/editor/gridcolumns.h"

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "display/font.h"
#include "oikit/ndevent.h"
#include "oikit/ndwgt.h"
#include "oikit/ndresources.h"
#include "oikit/ndstockpens.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "segments/editor/gridmanager.h"

namespace {

constexpr unsigned long kItemDisabled = 0x01;
constexpr int kOtherClientHolds = -19;

}  // namespace

const display::Font& GridFace(const NDWgt& wgt) {
  return wgt.GetFont() ? wgt.GetFont()->Face() : display::FontEngine::Instance().Default();
}

void DrawGridCell(display::Canvas& canvas, const NDRect16& cell, bool selected) {
  const display::Rect box{cell.ori.x, cell.ori.y, cell.ext.x, cell.ext.y};
  canvas.SetPen(selected ? nd_pen::Hole() : nd_pen::Bump());
  canvas.FrameRect(box);
  if (!selected) return;
  display::Fill invert;
  invert.kind = display::Fill::Kind::Invert;
  canvas.SetFill(invert);
  constexpr int b = nd_pen::kBorder;
  canvas.FillRect({box.x + b, box.y + b, box.w - 2 * b, box.h - 2 * b});
}

void ShowGridFailure(int result, ConditionList& conditions) {
  if (result != 0 && result != kOtherClientHolds) FrontdeskInst::ShowErrorDlg(conditions, result);
}

void RunGridCommand(const char* caller, const std::function<int(ConditionList&)>& command) {
  ConditionList conditions;
  FWBlocker blocker(caller, conditions);
  int result = blocker.Block();
  if (result == 0) result = command(conditions);
  ShowGridFailure(result, conditions);
}

unsigned RunGridItem(const char* caller, unsigned long state, const std::function<int(ConditionList&)>& command) {
  if (state == 0 || (state & kItemDisabled) != 0) return 0;
  RunGridCommand(caller, command);
  return 1;
}

void ClickToSelect(NDWgt& wgt, NDEventRec* event, const char* caller,
                   const std::function<int(NDPoint16, int, ConditionList&)>& track) {
  if (NDWgt::IsMouseHandled() || event->button != 1) return;
  NDWgt::MouseHandled();
  NDPoint16 at{};
  wgt.QueryUserEventLoc(&at);
  ConditionList conditions;
  FWBlocker blocker(caller, conditions);
  if (blocker.Block() == 0) track(at, event->modifiers, conditions);
}

int TrackGridSelection(NDWgt& wgt, NDPoint16 at, const GridTrack& track, ConditionList& conditions) {
  long under = 0;
  if (int result = track.convert(at, CLIP_SHOWN, under, conditions)) return result;
  const long anchor = track.anchorFor(under);
  int result = track.select(anchor, under, conditions);
  NDEvent::TrackDownBegin(&wgt);
  while (result == 0 && NDEvent::TrackDown(&at)) {
    long element = under;
    result = track.convert(at, CLIP_SEGMENT, element, conditions);
    if (result != 0 || element == under) continue;
    under = element;
    result = track.select(anchor, under, conditions);
    if (result == 0) result = track.scrollVisible(under, conditions);
  }
  NDEvent::TrackDownEnd();
  return result;
}

int GridAxis::Offset(long& offset, ConditionList& conditions) const {
  return mDigits ? mGrid.GetDigitOffset(mNumber, offset, conditions) : mGrid.GetVectorOffset(mNumber, offset, conditions);
}

int GridAxis::PrevOffset(long& offset, ConditionList& conditions) const {
  return mDigits ? mGrid.GetPrevDigitOffset(mNumber, offset, conditions)
                 : mGrid.GetPrevVectorOffset(mNumber, offset, conditions);
}

int GridAxis::Count(long& count, ConditionList& conditions) const {
  return mDigits ? mGrid.GetNumDigits(mNumber, count, conditions) : mGrid.GetNumVectors(mNumber, count, conditions);
}

long GridAxis::Shown() const { return mDigits ? mGrid.GetNumDispDigits(mNumber) : mGrid.GetNumDispVectors(mNumber); }

int GridAxis::SetOffset(long offset, ConditionList& conditions) const {
  return mDigits ? mGrid.SetDigitOffset(mNumber, offset, conditions) : mGrid.SetVectorOffset(mNumber, offset, conditions);
}

int GridAxis::ElementAt(const char* caller, long index, ConversionClipping clip, long& element,
                        ConditionList& conditions) const {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  long offset = 0, count = 0;
  if (int result = Offset(offset, conditions)) return result;
  if (int result = Count(count, conditions)) return result;
  element = ClipGridIndex(index, offset, count, Shown(), clip);
  return 0;
}

int GridAxis::ScrollVisible(const char* caller, long element, ConditionList& conditions) const {
  NDEvent::Update();
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  long offset = 0;
  if (int result = Offset(offset, conditions)) return result;
  const long shown = Shown();
  if (element < offset) return SetOffset(element, conditions);
  if (element >= offset + shown) return SetOffset(element - shown + 1, conditions);
  return 0;
}

int GridAxis::RedrawOnOffsetChange(const char* caller, NDWgt& wgt, ConditionList& conditions) const {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  long offset = 0, previous = 0;
  if (int result = Offset(offset, conditions)) return result;
  if (int result = PrevOffset(previous, conditions)) return result;
  if (offset != previous) wgt.Invalidate();
  return 0;
}

int GridAxis::SelectAll(const char* caller, const std::function<int(long, long, ConditionList&)>& select,
                        ConditionList& conditions) const {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  long count = 0;
  if (int result = Count(count, conditions)) return result;
  return select(0, count - 1, conditions);
}
