// ndpanel.cpp - the kit's panel: components, lookup by name and place, focus order
#include <algorithm>

#include "../dat/dat.h"
#include "../kitstate.h"
#include "display/canvas.h"
#include "oikit/ndwgt.h"
#include "oikit/ndwin.h"

using namespace oikit_detail;

namespace {
void CollectFocusable(const NDPanel* panel, std::vector<NDWgt*>& out) {
  for (int i = 0; i < panel->GetWgtCount(); ++i) {
    NDWgt* w = panel->GetWgt(i);
    if (!w->IsVisible() || !w->IsEnabled()) continue;
    if (w->AcceptsFocus()) out.push_back(w);
    if (w->IsPanel()) CollectFocusable(static_cast<NDPanel*>(w), out);
  }
}
}  // namespace

NDRes* NDPanel::OiNew(const NDResConstruct* c) { return new NDPanel(Class(), c); }

NDRClas* NDPanel::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDPanel", NDPanel::OiNew, NDResDelete, nullptr, NDWgt::Class(), nullptr);
  return klass;
}

NDPanel::NDPanel() : NDPanel(Class(), nullptr) {}

NDPanel::NDPanel(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {
  if (construct && construct->node) BuildComponents(construct->node, construct->module);
}

NDPanel::NDPanel(const char* module, const char* name) : NDPanel(Class(), module, name) {}

NDPanel::NDPanel(NDRClas* klass, const char* module, const char* name) : NDWgt(klass, module, name) {
  if (GetNode()) BuildComponents(GetNode(), GetModuleName());
}

NDPanel::~NDPanel() {
  // Leaves the window first, while the components are whole: the window forgets a focus
  // that lies inside.
  if (GetParent()) GetParent()->RemoveWgt(this);
  // Each component leaves the list before it is deleted: a component's destructor may delete
  // others it added (a marker over it), and they take themselves out of the list as they go.
  while (!mWgts.empty()) {
    NDWgt* w = mWgts.front();
    mWgts.erase(mWgts.begin());
    w->SetParent(nullptr);
    NDRClas* klass = w->GetClass();
    if (klass)
      klass->Delete(w);
    else
      delete w;
  }
}

void NDPanel::BuildComponents(const DatNode* node, const std::string& module) {
  for (const auto& child : node->children) {
    std::string error;
    NDRes* object = BuildLayout(*child, module, error);
    auto* wgt = dynamic_cast<NDWgt*>(object);
    if (!wgt) {
      if (object) NDResDelete(object);
      NDEvent::ReportError(2, 0, module.c_str(), error.c_str());
      continue;
    }
    AddWgtAtIndex(wgt, GetWgtCount());
  }
}

NDWgt* NDPanel::GetNamedWgt(const char* path) const {
  const std::string full = path ? path : "";
  const size_t dot = full.find('.');
  const std::string head = full.substr(0, dot);
  for (NDWgt* w : mWgts) {
    if (head != w->GetName()) continue;
    if (dot == std::string::npos) return w;
    if (w->IsPanel()) return static_cast<NDPanel*>(w)->GetNamedWgt(full.c_str() + dot + 1);
  }
  return nullptr;
}

NDWgt* NDPanel::GetWgtOnLoc(const NDPoint16* loc) const {
  for (auto it = mWgts.rbegin(); it != mWgts.rend(); ++it) {
    NDWgt* w = *it;
    if (!w->IsVisible() || !HitBoxOf(w).Contains(*loc)) continue;
    if (w->IsPanel()) {
      const NDPoint16 inner{std::int16_t(loc->x - w->GetBox().ori.x), std::int16_t(loc->y - w->GetBox().ori.y)};
      if (NDWgt* deeper = static_cast<NDPanel*>(w)->GetWgtOnLoc(&inner)) return deeper;
    }
    return w;
  }
  return nullptr;
}

NDWgt* NDPanel::GetFocusWgt() const {
  NDWin* win = GetWin();
  NDWgt* focus = win ? win->GetWinFocus() : nullptr;
  for (NDWgt* w = focus; w; w = w->GetParent())
    if (w->GetParent() == this) return focus;
  return nullptr;
}

int NDPanel::FocusOnNextWgt() {
  std::vector<NDWgt*> order;
  CollectFocusable(this, order);
  if (order.empty()) return 0;
  NDWgt* focus = GetFocusWgt();
  auto it = std::find(order.begin(), order.end(), focus);
  NDWgt* next = (it == order.end() || std::next(it) == order.end()) ? order.front() : *std::next(it);
  next->SetFocus();
  return 1;
}

void NDPanel::AddWgtAtIndex(NDWgt* wgt, int index) {
  if (!wgt) return;
  wgt->SetParent(this);
  const size_t at = index < 0 ? 0 : std::min(size_t(index), mWgts.size());
  mWgts.insert(mWgts.begin() + long(at), wgt);
  if (IsInitialized()) wgt->Init();
  Invalidate();
}

int NDPanel::RemoveWgt(NDWgt* wgt) {
  auto it = std::find(mWgts.begin(), mWgts.end(), wgt);
  if (it == mWgts.end()) return 0;
  if (NDWin* win = GetWin()) win->ForgetWgt(wgt);
  mWgts.erase(it);
  wgt->SetParent(nullptr);
  Invalidate();
  return 1;
}

int NDPanel::RaiseWgt(NDWgt* wgt) {
  auto it = std::find(mWgts.begin(), mWgts.end(), wgt);
  if (it == mWgts.end()) return 0;
  mWgts.erase(it);
  mWgts.push_back(wgt);
  Invalidate();
  return 1;
}

void NDPanel::Propagate(void (*proc)(NDWgt*, void*), void* data) {
  for (NDWgt* w : mWgts) {
    proc(w, data);
    if (w->IsPanel()) static_cast<NDPanel*>(w)->Propagate(proc, data);
  }
}

void NDPanel::Init() {
  if (IsInitialized()) return;
  NDWgt::Init();
  // By index: a component may add companions to its panel while it initialises.
  for (size_t i = 0; i < mWgts.size(); ++i) mWgts[i]->Init();
}

void NDPanel::End() {
  // By index: a component may take its companions out of its panel while it ends.
  for (size_t i = 0; i < mWgts.size(); ++i) mWgts[i]->End();
  NDWgt::End();
}

void NDPanel::NfyRedraw(display::Canvas& canvas) {
  NDWgt::NfyRedraw(canvas);
  DrawComponents(canvas);
}

void NDPanel::DrawComponents(display::Canvas& canvas) {
  for (NDWgt* w : mWgts) DrawComponent(canvas, w);
}

void NDPanel::DrawComponent(display::Canvas& canvas, NDWgt* w) {
  if (!w->IsVisible()) return;
  const display::Point origin = canvas.Origin();
  // The component is clipped to the part of it that lies inside this panel.
  const display::Rect inside{0, 0, GetBox().ext.x, GetBox().ext.y};
  const NDRect16& box = w->GetBox();
  const display::Rect shown = display::Rect{box.ori.x, box.ori.y, box.ext.x, box.ext.y}.Intersected(inside);
  if (shown.Empty()) return;
  canvas.SetOrigin({origin.x + box.ori.x, origin.y + box.ori.y});
  canvas.PushBound(shown.Moved(-box.ori.x, -box.ori.y));
  w->NfyRedraw(canvas);
  canvas.PopBound();
  canvas.SetOrigin(origin);
}
