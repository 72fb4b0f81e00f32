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

void NDWin::Init() {
  if (IsInitialized()) return;
  const NDRect16& box = GetBox();
  if (!GetParent()) mSurface = Backend().CreateSurface(mId, {box.ori.x, box.ori.y, box.ext.x, box.ext.y}, GetLabel());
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
  if (auto* area = dynamic_cast<NDMDIArea*>(GetParent())) area->DrawChildFrame(this, canvas);
  else DrawBackground(canvas, true);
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
