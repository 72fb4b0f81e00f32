// ndwin.cpp - the kit's window: surface, modal runs, close requests, handlers, alarms
#include "oikit/ndwin.h"

#include <algorithm>
#include <vector>

#include "../kitstate.h"
#include "display/backend.h"
#include "display/canvas.h"
#include "oikit/ndevent.h"
#include "oikit/ndfield.h"
#include "oikit/ndmdi.h"
#include "oikit/ndownwin.h"

using namespace oikit_detail;

NDPFld NDWin::OiFields[] = {{"decor", ND_FIELD_OFFSET(NDWin, mDecor), nd_field::kShort, 2, 0, 0},
                            {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDWin::OiNew(const NDResConstruct* c) { return new NDWin(Class(), c); }

NDRClas* NDWin::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDWin", NDWin::OiNew, NDResDelete, nullptr, NDPanel::Class(), OiFields);
  return klass;
}

NDWin::NDWin() : NDWin(Class(), nullptr) {}

NDWin::NDWin(NDRClas* klass, const NDResConstruct* construct) : NDPanel(klass, construct) { Register(); }

NDWin::NDWin(const char* module, const char* name) : NDPanel(Class(), module, name) {
  Register();
  ApplyKnownFields();
}

void NDWin::Register() {
  mId = Kit().nextWinId++;
  Kit().windows.push_back(this);
}

NDWin::~NDWin() {
  auto& windows = Kit().windows;
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  auto& alarms = Kit().alarms;
  alarms.erase(std::remove_if(alarms.begin(), alarms.end(), [this](const Alarm& a) { return a.win == this; }),
               alarms.end());
  if (Kit().seized == this) NDEvent::UnseizeEvents();
  mFocus = nullptr;
}

namespace {

bool Shows(const NDWin* win) { return win->GetSurface() && !win->IsTerminated() && win->IsVisible(); }

// The window a dialog opened now belongs to: the innermost modal run that shows, else the main
// frame.
NDWin* DefaultOwner(const NDWin* dialog) {
  const auto& windows = Kit().windows;
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it != dialog && (*it)->IsProcessing() && Shows(*it)) return *it;
  for (NDWin* win : windows)
    if (win != dialog && win->GetRole() == display::SurfaceRole::Frame && Shows(win)) return win;
  return nullptr;
}

}  // namespace

void NDWin::SetRole(display::SurfaceRole role, NDWin* owner) {
  mRole = int(role);
  mOwner = owner;
}

display::SurfaceRole NDWin::GetRole() const {
  if (GetParent()) return display::SurfaceRole::Child;
  return mRole < 0 ? display::SurfaceRole::Frame : display::SurfaceRole(mRole);
}

void NDWin::OpenSurface() {
  if (GetParent()) {
    mRole = int(display::SurfaceRole::Child);
    return;
  }
  if (mRole < 0) mRole = int(DefaultOwner(this) ? display::SurfaceRole::Dialog : display::SurfaceRole::Frame);
  const auto role = display::SurfaceRole(mRole);
  if (!mOwner && role != display::SurfaceRole::Frame) mOwner = DefaultOwner(this);
  const NDRect16& box = GetBox();
  display::SurfaceSpec spec;
  spec.id = mId;
  spec.box = {box.ori.x, box.ori.y, box.ext.x, box.ext.y};
  spec.title = GetLabel();
  spec.role = role;
  spec.owner = mOwner ? mOwner->GetSurface() : nullptr;
  // A dialog whose layout gives no place is centred on its owner.
  spec.placed = box.ori.x != 0 || box.ori.y != 0;
  mSurface = Backend().CreateSurface(spec);
  if (!mSurface) return;
  const display::Rect at = mSurface->Geometry();
  const NDRect16 placed{{std::int16_t(at.x), std::int16_t(at.y)}, box.ext};
  if (placed.ori.x != box.ori.x || placed.ori.y != box.ori.y) NDPanel::SetBox(&placed);
}

void NDWin::FollowDesktop(const NDRect16& box) {
  const NDRect16& now = GetBox();
  if (box.ori.x == now.ori.x && box.ori.y == now.ori.y && box.ext.x == now.ext.x && box.ext.y == now.ext.y) return;
  NDPanel::SetBox(&box);
  MarkDirty();
}

void NDWin::Init() {
  if (IsInitialized()) return;
  OpenSurface();
  NDPanel::Init();
  if (!mFocus && !GetParent()) FocusOnNextWgt();
  MarkDirty();
}

void NDWin::SetBox(const NDRect16* box) {
  NDPanel::SetBox(box);
  if (mSurface) mSurface->SetGeometry({box->ori.x, box->ori.y, box->ext.x, box->ext.y});
}

void NDWin::Show() {
  Init();
  NDWgt::Show();
  if (mSurface) mSurface->SetVisible(true);
  MarkDirty();
}

void NDWin::SetLabel(const char* label) {
  NDWgt::SetLabel(label);
  if (mSurface) mSurface->SetTitle(GetLabel());
}

int NDWin::SetWgtNfyHandler(const char* wgtPath, int nfy, NDNfyProc proc, void* clientData) {
  NDWgt* wgt = GetNamedWgt(wgtPath);
  if (!wgt) {
    const std::string message = std::string("window ") + GetModuleName() + "." + GetName() +
                                " has no widget " + (wgtPath ? wgtPath : "");
    NDEvent::ReportError(2, 0, GetModuleName(), message.c_str());
    return 0;
  }
  wgt->SetNfyHandler(nfy, proc, clientData);
  return 1;
}

void* NDWin::Process() {
  if (!IsInitialized() && mRole < 0 && !GetParent()) mRole = int(display::SurfaceRole::Dialog);
  Show();
  mModal = 1;
  mEndModal = 0;
  mModalResult = nullptr;
  while (!mEndModal && !mTerminated)
    if (!NDEvent::ProcessNext()) break;
  mModal = 0;
  return mTerminated && !mEndModal ? nullptr : mModalResult;
}

void NDWin::EndModal(void* result) {
  mModalResult = result;
  mEndModal = 1;
}

void NDWin::Terminate() {
  if (mTerminated) return;
  mTerminated = 1;
  NfyTerminate();
  End();
  mSurface.reset();
  if (auto* area = dynamic_cast<NDMDIArea*>(GetParent())) area->ChildClosed(this);
}

void NDWin::RegisterForRequest(int request) { mRequests.insert(request); }

void NDWin::NfyConfiguring(NDRect16& proposed) {
  if (auto* area = dynamic_cast<NDMDIArea*>(GetParent()))
    area->Configure(this, proposed, {0, 0}, {0, 0});
  else
    SetBox(&proposed);
}

void NDWin::Close() {
  if (mRequests.erase(2)) {
    NfyRequest(2);
    return;
  }
  Terminate();
}

void NDWin::StartAlarm(int id, long ms) {
  StopAlarm(id);
  Alarm alarm;
  alarm.due = NDEvent::Now() + ms;
  alarm.win = this;
  alarm.id = id;
  Kit().alarms.push_back(alarm);
}

void NDWin::StopAlarm(int id) {
  auto& alarms = Kit().alarms;
  alarms.erase(std::remove_if(alarms.begin(), alarms.end(),
                              [&](const Alarm& a) { return a.win == this && a.id == id; }),
               alarms.end());
}

void NDWin::Redraw() {
  mDirty = 0;
  if (!mSurface) return;
  display::Canvas& canvas = mSurface->BeginPaint();
  canvas.SetOrigin({0, 0});
  NfyRedraw(canvas);
  mSurface->EndPaint();
}

void NDWin::NfyRedraw(display::Canvas& canvas) {
  // An MDI child's frame is its area's to draw.
  DrawBackground(canvas, GetParent() == nullptr);
  DrawComponents(canvas);
}

namespace {

// The panels that hold from but not to, innermost first.
std::vector<NDPanel*> PanelsLeft(NDWgt* from, const NDWgt* to) {
  std::vector<NDPanel*> left;
  for (NDPanel* panel = from ? from->GetParent() : nullptr; panel; panel = panel->GetParent()) {
    bool holds = false;
    for (const NDWgt* w = to; w && !holds; w = w->GetParent()) holds = w == panel;
    if (holds) break;
    left.push_back(panel);
  }
  return left;
}

}  // namespace

void NDWin::SetFocusWgt(NDWgt* wgt) {
  if (wgt == mFocus) return;
  NDWgt* old = mFocus;
  mFocus = wgt;
  if (old) {
    old->NfyFocusLost();
    old->Invalidate();
    old->SendNfyData(NDWgt::kNfyFocusLost, nullptr);
  }
  for (NDPanel* panel : PanelsLeft(old, wgt)) {
    panel->NfyFocusLeft();
    panel->SendNfyData(NDPanel::kNfyFocusLeft, nullptr);
  }
  if (wgt) {
    wgt->NfyGainFocus();
    wgt->NfyFocusGained();
    wgt->Invalidate();
    wgt->SendNfyData(NDWgt::kNfyFocusGained, nullptr);
  }
}

void NDWin::ForgetWgt(NDWgt* wgt) {
  for (NDWgt* w = mFocus; w; w = w->GetParent())
    if (w == wgt) {
      mFocus = nullptr;
      return;
    }
}

NDWin* NDOwnWin(const NDWgt* wgt) {
  for (const NDWgt* w = wgt; w; w = w->GetParent())
    if (auto* win = dynamic_cast<const NDWin*>(w)) return const_cast<NDWin*>(win);
  return nullptr;
}
