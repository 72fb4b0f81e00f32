// vyrsplit.cpp - the splitter bar: its neighbour lists, its cursors and the drag that resizes
// the neighbours
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "oikit/ndevent.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndwin.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrdisplay.h"

namespace {

// Widgets keep more than this many pixels in the dragged direction.
constexpr int kSplitKeep = 10;

std::unique_ptr<NDCursor> SplitCursor(const char* name) {
  std::unique_ptr<NDRes> res(NDRes::LoadDetach("vyrsplit", name));
  if (!dynamic_cast<NDCursor*>(res.get())) return nullptr;
  return std::unique_ptr<NDCursor>(static_cast<NDCursor*>(res.release()));
}

}  // namespace

NDPFld VyrSplit::OiFields[] = {{"TLConnects", 0, nd_field::kList, 2, 0, 0},
                               {"BRConnects", 0, nd_field::kList, 2, 0, 0},
                               {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrSplit::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrSplit, mTLConnects);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrSplit, mBRConnects);
  RegisterAs("VyrSplit", NDWgt::Class());
}
VyrSplit::VyrSplit() : VyrSplit(Class(), nullptr) {}
VyrSplit::VyrSplit(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrSplit, NDWgt>(klass, c) { LoadCursors(); }
VyrSplit::VyrSplit(const char* module, const char* name) : VyrKitClass<VyrSplit, NDWgt>(module, name) {
  ApplyLayoutFields(Class());
  LoadCursors();
}
VyrSplit::~VyrSplit() = default;

void VyrSplit::LoadCursors() {
  mCursHorz = SplitCursor("CursSplitHorz");
  mCursVert = SplitCursor("CursSplitVert");
}

void VyrSplit::SplitLines(const char* text, std::vector<std::string>& names) {
  names.clear();
  if (!text) return;
  std::string line;
  for (const char* p = text; *p; ++p) {
    if (*p != '\n') {
      line += *p;
      continue;
    }
    names.push_back(line);
    line.clear();
    if (p[1] == '\r') ++p;
  }
  if (!line.empty()) names.push_back(line);
}

std::string VyrSplit::JoinLines(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) text += (i ? "\n" : "") + names[i];
  return text;
}

std::vector<NDWgt*> VyrSplit::Named(const NDStrList& names) const {
  std::vector<NDWgt*> found;
  NDWin* win = GetWin();
  for (const std::string& name : names.items)
    if (NDWgt* wgt = win ? win->GetNamedWgt(name.c_str()) : nullptr) found.push_back(wgt);
  return found;
}

void VyrSplit::NfySetCursor(NDEventRec*) {
  if (IsCursorHandled()) return;
  UseCursor(GetCursor(IsHorizontal()));
}

void VyrSplit::NfyMouseClick(NDEventRec* event) {
  NDWgt::NfyMouseClick(event);
  ConditionList conditions;
  FWBlocker blocker("VyrSplit::NfyMouseClick", conditions);
  if (blocker.Block() != 0) return;
  MouseHandled();
  Drag();
}

void VyrSplit::Drag() {
  const bool horizontal = IsHorizontal();
  const std::vector<NDWgt*> before = Named(mTLConnects);
  const std::vector<NDWgt*> after = Named(mBRConnects);
  const NDRect16 bar = GetBox();
  // The bar's top-left corner stays strictly between the limits (panel coordinates).
  int minX = 0, minY = 0;
  int maxX = GetWin() ? GetWin()->GetBox().ext.x : 0, maxY = GetWin() ? GetWin()->GetBox().ext.y : 0;
  for (NDWgt* w : before) {
    minX = std::max(minX, bar.ori.x - w->GetBox().ext.x + kSplitKeep);
    minY = std::max(minY, bar.ori.y - w->GetBox().ext.y + kSplitKeep);
  }
  for (NDWgt* w : after) {
    maxX = std::min(maxX, bar.ori.x + bar.ext.x + w->GetBox().ext.x - kSplitKeep);
    maxY = std::min(maxY, bar.ori.y + bar.ext.y + w->GetBox().ext.y - kSplitKeep);
  }
  NDPoint16 at;
  QueryUserEventLoc(&at);
  NDPoint16 previous{std::int16_t(GetBox().ori.x + at.x), std::int16_t(GetBox().ori.y + at.y)};
  NDEvent::TrackDownBegin(this);
  while (NDEvent::TrackDown(&at)) {
    const NDPoint16 mouse{std::int16_t(GetBox().ori.x + at.x), std::int16_t(GetBox().ori.y + at.y)};
    const int move = horizontal ? mouse.y - previous.y : mouse.x - previous.x;
    NDRect16 box = GetBox();
    const int from = horizontal ? box.ori.y : box.ori.x;
    const int extent = horizontal ? box.ext.y : box.ext.x;
    const int lo = horizontal ? minY : minX, hi = horizontal ? maxY : maxX;
    if (move != 0 && from + move > lo && from + move + extent < hi) {
      (horizontal ? box.ori.y : box.ori.x) = std::int16_t(from + move);
      SetBox(&box);
      for (NDWgt* w : before) {
        NDRect16 b = w->GetBox();
        (horizontal ? b.ext.y : b.ext.x) = std::int16_t((horizontal ? b.ext.y : b.ext.x) + move);
        w->SetBox(&b);
      }
      for (NDWgt* w : after) {
        NDRect16 b = w->GetBox();
        (horizontal ? b.ori.y : b.ori.x) = std::int16_t((horizontal ? b.ori.y : b.ori.x) + move);
        (horizontal ? b.ext.y : b.ext.x) = std::int16_t((horizontal ? b.ext.y : b.ext.x) - move);
        w->SetBox(&b);
      }
      Invalidate();
    }
    previous = mouse;
  }
  NDEvent::TrackDownEnd();
}
