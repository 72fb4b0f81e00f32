// ndmdi.cpp - the kit's MDI area: child windows, z-order, activation, states, arrangements
#include "oikit/ndmdi.h"

#include <algorithm>
#include <cmath>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndwin.h"

using namespace oikit_detail;
namespace ws = nd_winstate;

NDRes* NDMDIArea::OiNew(const NDResConstruct* c) { return new NDMDIArea(Class(), c); }

NDRClas* NDMDIArea::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDMDIArea", NDMDIArea::OiNew, NDResDelete, nullptr, NDPanel::Class(), nullptr);
  return klass;
}

NDMDIArea::NDMDIArea() : NDMDIArea(Class(), nullptr) {}
NDMDIArea::NDMDIArea(NDRClas* klass, const NDResConstruct* construct) : NDPanel(klass, construct) {}
NDMDIArea::NDMDIArea(const char* module, const char* name) : NDPanel(Class(), module, name) { ApplyKnownFields(); }
NDMDIArea::~NDMDIArea() { mActive = nullptr; }

namespace {
NDWin* AsChild(NDWgt* w) {
  auto* win = dynamic_cast<NDWin*>(w);
  return win && !win->IsTerminated() ? win : nullptr;
}
constexpr int kButton = 16;
}  // namespace

void NDMDIArea::NfyInit() {
  // The windows that the layout gave are the first children.
  for (int i = 0; i < GetWgtCount(); ++i)
    if (NDWin* child = AsChild(GetWgt(i))) {
      KeepTitleInside(child);
      child->Show();
    }
  PickActive();
}

void NDMDIArea::NfyResize() {
  // Maximised children fill the area at its new size; the icons keep to its bottom.
  for (int i = 0; i < GetChildCount(); ++i)
    if (NDWin* child = GetChild(i); child->GetState() == ws::kMaximized) {
      const NDRect16 full = MaximizedBox(child);
      child->SetBox(&full);
    }
  ArrangeIcons();
}

void NDMDIArea::AddChild(NDWin* child) {
  if (!child) return;
  Purge();
  // A widget given the focus while the child stood alone keeps it inside the frame, whose
  // window holds the focus from now on.
  NDWgt* kept = child->GetWinFocus();
  child->ForgetWgt(child);
  AddWgtAtIndex(child, GetWgtCount());
  KeepTitleInside(child);
  child->Show();
  if (kept) kept->SetFocus();
  Activate(child);
}

NDPoint16 NDMDIArea::FreeOrigin(const NDWin* child, NDPoint16 wanted) const {
  const auto taken = [&](NDPoint16 at) {
    for (int i = 0; i < GetChildCount(); ++i) {
      const NDWin* other = GetChild(i);
      if (other != child && other->IsVisible() && other->GetState() == ws::kNormal &&
          other->GetBox().ori.x == at.x && other->GetBox().ori.y == at.y)
        return true;
    }
    return false;
  };
  // Compared where the child would lie: its title bar inside the area.
  NDPoint16 at{wanted.x, std::int16_t(std::max<int>(wanted.y, child != nullptr ? TitleOf(child) : 0))};
  for (int step = 0; step <= GetChildCount() && taken(at); ++step)
    at = {std::int16_t(at.x + kTitleHeight), std::int16_t(at.y + kTitleHeight)};
  return at;
}

void NDMDIArea::KeepTitleInside(NDWin* child) {
  // Its title bar lies above its box, inside the area.
  if (child->GetBox().ori.y >= TitleOf(child)) return;
  NDRect16 box = child->GetBox();
  box.ori.y = std::int16_t(TitleOf(child));
  child->SetBox(&box);
}

NDRect16 NDMDIArea::MaximizedBox(const NDWin* child) const {
  const int title = TitleOf(child);
  return {{0, std::int16_t(title)}, {GetBox().ext.x, std::int16_t(GetBox().ext.y - title)}};
}

int NDMDIArea::TitleOf(const NDWin* child) { return child->GetDecorations() & nd_decor::kTitle ? kTitleHeight : 0; }

NDRect16 NDMDIArea::FrameOf(const NDWin* child) {
  NDRect16 frame = child->GetBox();
  frame.ori.y = std::int16_t(frame.ori.y - TitleOf(child));
  frame.ext.y = std::int16_t(frame.ext.y + TitleOf(child));
  return frame;
}

NDRect16 NDMDIArea::HitBoxOf(NDWgt* wgt) const {
  const NDWin* child = AsChild(wgt);
  return child ? FrameOf(child) : wgt->GetBox();
}

void NDMDIArea::ActivateHolder(NDWgt* wgt) {
  for (NDWgt* w = wgt; w && w->GetParent(); w = w->GetParent()) {
    auto* area = dynamic_cast<NDMDIArea*>(w->GetParent());
    auto* child = dynamic_cast<NDWin*>(w);
    if (area && child && area->GetActive() != child) area->Activate(child);
  }
}

int NDMDIArea::GetChildCount() const {
  int n = 0;
  for (int i = 0; i < GetWgtCount(); ++i) n += AsChild(GetWgt(i)) ? 1 : 0;
  return n;
}

NDWin* NDMDIArea::GetChild(int zIndex) const {
  for (int i = 0; i < GetWgtCount(); ++i)
    if (NDWin* c = AsChild(GetWgt(i)); c && zIndex-- == 0) return c;
  return nullptr;
}

NDWin* NDMDIArea::PickActive() {
  NDWin* next = nullptr;
  for (int i = GetWgtCount() - 1; i >= 0 && !next; --i)
    if (NDWin* c = AsChild(GetWgt(i)); c && c->GetState() != ws::kIconified) next = c;
  if (next == mActive) return nullptr;
  NDWin* left = mActive;
  mActive = next;
  NDMDIActiveNfy nfy;
  nfy.active = next;
  SendNfyData(kNfyActiveChanged, &nfy);
  return left;
}

void NDMDIArea::TellDeactivated(NDWin* left) {
  if (!AsChild(left)) return;
  if (NDWgt* focus = left->GetFocusWgt()) focus->NfyDeactivate();
}

int NDMDIArea::Activate(NDWin* child) {
  if (!child || child->GetParent() != this || child->IsTerminated() || child->GetState() == ws::kIconified) return 0;
  RaiseWgt(child);
  NDWin* left = PickActive();
  // Keys go to the active child: the focus moves into it unless it lies there already.
  if (child->IsInitialized() && !child->GetFocusWgt()) child->FocusOnNextWgt();
  TellDeactivated(left);
  return 1;
}

int NDMDIArea::Maximize(NDWin* child) {
  if (!AsChild(child) || child->GetParent() != this || !(child->GetDecorations() & nd_decor::kMaximize)) return 0;
  if (child->GetState() == ws::kNormal) child->SetRestoreBox(child->GetBox());
  child->SetState(ws::kMaximized);
  const NDRect16 full = MaximizedBox(child);
  child->SetBox(&full);
  child->Show();
  Activate(child);
  return 1;
}

int NDMDIArea::Iconify(NDWin* child) {
  if (!AsChild(child) || child->GetParent() != this) return 0;
  if (child->GetState() == ws::kNormal) child->SetRestoreBox(child->GetBox());
  if (child->GetState() != ws::kIconified) mIcons.push_back(child);
  child->SetState(ws::kIconified);
  ArrangeIcons();
  TellDeactivated(PickActive());
  return 1;
}

int NDMDIArea::Restore(NDWin* child) {
  if (!AsChild(child) || child->GetParent() != this) return 0;
  if (child->GetState() != ws::kNormal) {
    child->SetState(ws::kNormal);
    const NDRect16 box = child->GetRestoreBox();
    child->SetBox(&box);
    ArrangeIcons();
  }
  Activate(child);
  return 1;
}

int NDMDIArea::Configure(NDWin* child, const NDRect16& proposed, NDPoint16 minExt, NDPoint16 maxExt) {
  if (!AsChild(child) || child->GetParent() != this) return 0;
  auto clamp = [](int v, int lo, int hi) { return std::max(lo, hi > 0 ? std::min(v, hi) : v); };
  NDRect16 box = proposed;
  box.ext.x = std::int16_t(clamp(proposed.ext.x, minExt.x, maxExt.x));
  box.ext.y = std::int16_t(clamp(proposed.ext.y, minExt.y, maxExt.y));
  // The title bar stays inside the area, where it can be grabbed.
  const int title = TitleOf(child);
  box.ori.x = std::int16_t(std::max(0, std::min<int>(proposed.ori.x, GetBox().ext.x - kButton)));
  box.ori.y = std::int16_t(std::max(title, std::min<int>(proposed.ori.y, GetBox().ext.y)));
  child->SetBox(&box);
  return 1;
}

void NDMDIArea::Cascade() {
  Purge();
  int step = 0;
  for (int i = 0; i < GetChildCount(); ++i) {
    NDWin* c = GetChild(i);
    if (c->GetState() == ws::kIconified) continue;
    if (c->GetState() == ws::kMaximized) {
      c->SetState(ws::kNormal);
      const NDRect16 restored = c->GetRestoreBox();
      c->SetBox(&restored);
    }
    // Each keeps its size, so that none loses the columns its content needs.
    const NDRect16 box{{std::int16_t(step * kTitleHeight), std::int16_t(step * kTitleHeight + TitleOf(c))},
                       c->GetBox().ext};
    c->SetBox(&box);
    ++step;
  }
}

void NDMDIArea::Tile() {
  Purge();
  std::vector<NDWin*> shown;
  for (int i = 0; i < GetChildCount(); ++i)
    if (GetChild(i)->GetState() != ws::kIconified) shown.push_back(GetChild(i));
  if (shown.empty()) return;
  const int cols = int(std::ceil(std::sqrt(double(shown.size()))));
  const int rows = (int(shown.size()) + cols - 1) / cols;
  const int w = GetBox().ext.x / cols;
  const int h = GetBox().ext.y / rows;
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i]->SetState(ws::kNormal);
    const int title = TitleOf(shown[i]);
    const NDRect16 box{{std::int16_t(int(i) % cols * w), std::int16_t(int(i) / cols * h + title)},
                       {std::int16_t(w), std::int16_t(h - title)}};
    shown[i]->SetBox(&box);
  }
}

void NDMDIArea::ArrangeIcons() {
  mIcons.erase(std::remove_if(mIcons.begin(), mIcons.end(), [](NDWin* c) { return c->GetState() != ws::kIconified || c->IsTerminated(); }),
               mIcons.end());
  int slot = 0;
  // An icon is its title bar alone, along the bottom.
  for (NDWin* c : mIcons) {
    const NDRect16 box{{std::int16_t(slot++ * kIconWidth), GetBox().ext.y}, {kIconWidth, 0}};
    c->SetBox(&box);
  }
  Invalidate();
}

void NDMDIArea::FillWindowMenu(NDMnu* menu, int firstId) const {
  if (!menu) return;
  auto& items = menu->Items();
  items.erase(std::remove_if(items.begin(), items.end(), [&](const NDMnu::Item& i) { return i.id >= firstId; }),
              items.end());
  for (int i = 0; i < GetChildCount(); ++i) {
    NDWin* child = GetChild(i);
    menu->InsertItem(int(items.size()), firstId + i, child->GetLabel(), child);
    items.back().checked = child == mActive;
  }
}

int NDMDIArea::SelectFromWindowMenu(int id, int firstId) {
  NDWin* child = GetChild(id - firstId);
  return child ? Restore(child) : 0;
}

void NDMDIArea::ChildClosed(NDWin* child) {
  child->Hide();
  ArrangeIcons();
  if (mActive == child) mActive = nullptr;
  PickActive();
}

void NDMDIArea::Purge() {
  for (int i = GetWgtCount() - 1; i >= 0; --i) {
    auto* win = dynamic_cast<NDWin*>(GetWgt(i));
    if (win && win->IsTerminated()) delete win;
  }
}

int NDMDIArea::TitleButtonAt(NDWin* child, int x) const {
  const int w = child->GetBox().ext.x;
  int right = w - 2;
  for (int bit : {nd_decor::kClose, nd_decor::kMaximize, nd_decor::kMinimize}) {
    if (!(child->GetDecorations() & bit)) continue;
    if (x >= right - kButton && x < right) return bit;
    right -= kButton + 2;
  }
  return 0;
}

void NDMDIArea::DrawChildFrame(NDWin* child, display::Canvas& canvas) const {
  const int w = child->GetBox().ext.x;
  const int h = child->GetBox().ext.y + TitleOf(child);
  display::Fill fill;
  fill.fg = child->GetBgColor() ? child->GetBgColor()->Get() : FaceColor();
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, w, h});
  DrawBevel(canvas, {0, 0, w, h}, false);
  if (!(child->GetDecorations() & nd_decor::kTitle)) return;
  const bool active = child == mActive;
  fill.fg = active ? HighlightColor() : TextColor(false);
  canvas.SetFill(fill);
  canvas.FillRect({1, 1, w - 2, kTitleHeight - 1});
  canvas.SetFont(&WgtFont(*child));
  canvas.SetTextColor(FieldColor());
  canvas.Text({4, 1, w - 8, kTitleHeight - 1}, child->GetLabel(),
              display::text_flag::kLeft | display::text_flag::kVCenter | display::text_flag::kClip);
  int right = w - 2;
  for (int bit : {nd_decor::kClose, nd_decor::kMaximize, nd_decor::kMinimize}) {
    if (!(child->GetDecorations() & bit)) continue;
    const display::Rect box{right - kButton, 3, kButton, kTitleHeight - 5};
    fill.fg = FaceColor();
    canvas.SetFill(fill);
    canvas.FillRect(box);
    DrawBevel(canvas, box, false);
    canvas.SetPen({display::PenKind::Solid, 1, TextColor(true)});
    if (bit == nd_decor::kClose) {
      canvas.Line({box.x + 4, box.y + 3}, {box.x + box.w - 5, box.y + box.h - 4});
      canvas.Line({box.x + box.w - 5, box.y + 3}, {box.x + 4, box.y + box.h - 4});
    } else if (bit == nd_decor::kMaximize) {
      canvas.FrameRect({box.x + 4, box.y + 3, box.w - 8, box.h - 6});
    } else {
      canvas.Line({box.x + 4, box.y + box.h - 4}, {box.x + box.w - 5, box.y + box.h - 4});
    }
    right -= kButton + 2;
  }
}

void NDMDIArea::NfyRedraw(display::Canvas& canvas) {
  display::Fill fill;
  fill.fg = TextColor(false);
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, GetBox().ext.x, GetBox().ext.y});
  // Bottom to top, each child's frame and title bar, then its content over the frame.
  const display::Point origin = canvas.Origin();
  const display::Rect inside{0, 0, GetBox().ext.x, GetBox().ext.y};
  for (int i = 0; i < GetWgtCount(); ++i) {
    NDWgt* w = GetWgt(i);
    NDWin* child = AsChild(w);
    if (child && child->IsVisible()) {
      const NDRect16 f = FrameOf(child);
      canvas.SetOrigin({origin.x + f.ori.x, origin.y + f.ori.y});
      canvas.PushBound(display::Rect{f.ori.x, f.ori.y, f.ext.x, f.ext.y}.Intersected(inside).Moved(-f.ori.x, -f.ori.y));
      DrawChildFrame(child, canvas);
      canvas.PopBound();
      canvas.SetOrigin(origin);
    }
    DrawComponent(canvas, w);
  }
}

void NDMDIArea::NfyMouseClick(NDEventRec* event) {
  if (event->button != 1) return;
  NDPoint16 loc;
  QueryUserEventLoc(&loc);
  NDWin* child = nullptr;
  for (int i = GetWgtCount() - 1; i >= 0 && !child; --i)
    if (NDWin* c = AsChild(GetWgt(i)); c && c->IsVisible() && FrameOf(c).Contains(loc)) child = c;
  if (!child) return;
  MouseHandled();
  const int x = loc.x - child->GetBox().ori.x;
  const int y = loc.y - child->GetBox().ori.y;
  if (child->GetState() == ws::kIconified) {
    Restore(child);
    return;
  }
  Activate(child);
  const NDRect16 frame = FrameOf(child);
  const int fx = loc.x - frame.ori.x, fy = loc.y - frame.ori.y;
  const int edges = (fx < kEdgeGrip ? 1 : 0) | (fx >= frame.ext.x - kEdgeGrip ? 2 : 0) |
                    (fy >= frame.ext.y - kEdgeGrip ? 4 : 0);
  if (edges != 0 && child->GetState() == ws::kNormal) {
    TrackEdges(child, loc, edges);
    return;
  }
  if (y >= 0 || !(child->GetDecorations() & nd_decor::kTitle)) return;
  switch (TitleButtonAt(child, x)) {
    case nd_decor::kClose: child->Close(); return;
    case nd_decor::kMaximize:
      if (child->GetState() == ws::kMaximized) Restore(child);
      else Maximize(child);
      return;
    case nd_decor::kMinimize: Iconify(child); return;
    default: break;
  }
  if (child->GetState() == ws::kMaximized) return;
  // A drag on the title moves the child.
  NDPoint16 at;
  const NDRect16 start = child->GetBox();
  NDEvent::TrackDownBegin(this);
  while (NDEvent::TrackDown(&at)) {
    NDRect16 box = start;
    box.ori = {std::int16_t(start.ori.x + at.x - loc.x), std::int16_t(start.ori.y + at.y - loc.y)};
    child->SetBox(&box);
  }
  NDEvent::TrackDownEnd();
}

void NDMDIArea::TrackEdges(NDWin* child, NDPoint16 loc, int edges) {
  NDPoint16 at;
  const NDRect16 start = child->GetBox();
  NDEvent::TrackDownBegin(this);
  while (NDEvent::TrackDown(&at)) {
    const int dx = at.x - loc.x, dy = at.y - loc.y;
    NDRect16 box = start;
    // Never smaller than its title buttons need; the left edge moves, the right one stays.
    if (edges & 1) box.ext.x = std::int16_t(std::max(4 * kButton, start.ext.x - dx));
    if (edges & 1) box.ori.x = std::int16_t(start.ori.x + start.ext.x - box.ext.x);
    if (edges & 2) box.ext.x = std::int16_t(std::max(4 * kButton, start.ext.x + dx));
    if (edges & 4) box.ext.y = std::int16_t(std::max(kTitleHeight, start.ext.y + dy));
    child->NfyConfiguring(box);
  }
  NDEvent::TrackDownEnd();
}
