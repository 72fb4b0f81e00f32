// mainwindow.cpp - the main window's construction, its start with the setting and the system,
// its icons and the notifications it registers for
#include "mainwin/mainwindow.h"

#include <iterator>

#include "../dialogs/handlers.h"
#include "basetypes/conditionlist.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndtbar.h"
#include "panelcore/apphandles.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/errormgr.h"
#include "panelcore/fwblocker.h"
#include "panelcore/guilockds.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrtextlabel.h"
#include "toolarea.h"

namespace {

using Main = MainWinMainWindow;

constexpr const char* kIconNames[] = {
    "IconTBSequenceForceDn", "IconTBSequenceForceDn-d", "IconTBSequenceForceUp", "IconTBSequenceForceUp-d",
    "IconTBRunDn",           "IconTBRunDn-d",           "IconTBRunUp",           "IconTBRunUp-d",
    "IconTBStopDn",          "IconTBStopDn-d",          "IconTBStopUp",          "IconTBStopUp-d",
    "IconTBConnectUp",       "IconTBConnectUp-d",       "IconTBConnectDn",       "IconTBConnectDn-d",
    "IconTBDisconnectUp",    "IconTBDisconnectUp-d",    "IconTBDisconnectDn",    "IconTBDisconnectDn-d",
    "IconBlocked",           "IconUnBlocked"};
static_assert(std::size(kIconNames) == MainWinMainWindow::kIconCount);

// The events of the port model that change what the tool bar may offer.
constexpr unsigned long kPortEvents = 0x19B;
constexpr unsigned short kWindowMenuId = 500;

template <int (Main::*View)(ConditionList&)>
int ToView(VyrDs*, void* window, ConditionList& conditions) {
  return (static_cast<Main*>(window)->*View)(conditions);
}

int _NfyPortInfo(void* window, unsigned long events, ConditionList& conditions) {
  return static_cast<Main*>(window)->NfyPortInfo(conditions, events);
}

// The colour of a list, a copy the window owns; a colour of the list's first entry when the
// list lacks the name.
NDColor* ColorCopy(const char* module, const char* list, const char* name) {
  if (auto* color = dynamic_cast<NDColor*>(NDRLib::Find(module, name))) return new NDColor(*color);
  if (auto* colors = dynamic_cast<NDColorList*>(NDRLib::Find(module, list))) {
    if (NDColor* color = colors->Find(name)) return new NDColor(*color);
    if (!colors->Entries().empty()) return new NDColor(*colors->Entries().front());
  }
  return new NDColor;
}

}  // namespace

MainWinMainWindow::MainWinMainWindow() : MDIParent("MainWin", "MainWindow") {
  mChildArea = dynamic_cast<NDPanel*>(GetNamedWgt("MdiChildArea"));
  mMode = dynamic_cast<NDTArea*>(GetNamedWgt("PanelStartStop.TAreaMode"));
  mPanelPLL = dynamic_cast<NDPanel*>(GetNamedWgt("PanelPLL"));
  mPLL = dynamic_cast<NDTArea*>(GetNamedWgt("PanelPLL.TAreaPLL"));
  mShowErrors = dynamic_cast<NDPBut*>(GetNamedWgt("PButShowErrors"));
  mResetErrors = dynamic_cast<NDPBut*>(GetNamedWgt("PButResetErrors"));
  mSystemLabel = dynamic_cast<VyrTextLabel*>(GetNamedWgt("PanelSystem.VyrTextLabelSystem"));
  mSettingLabel = dynamic_cast<VyrTextLabel*>(GetNamedWgt("PanelSetting.VyrTextLabelSetting"));
  SetWgtNfyHandler("PButShowErrors", NDPBut::kNfyHit, CallMember<Main, &Main::HitPButShowErrors>, this);
  SetWgtNfyHandler("PButResetErrors", NDPBut::kNfyHit, CallMember<Main, &Main::HitPButResetErrors>, this);
  constexpr int kHit = MainWinToolArea::kNfyHit;
  constexpr int kFocus = MainWinToolArea::kNfyGainFocus;
  SetWgtNfyHandler("PanelStartStop.IAreaRun", kHit, CallMember<Main, &Main::HitIAreaRun>, this);
  SetWgtNfyHandler("PanelStartStop.IAreaStop", kHit, CallMember<Main, &Main::HitIAreaStop>, this);
  SetWgtNfyHandler("PanelStartStop.IAreaSequenceForce", kHit, CallMember<Main, &Main::HitIAreaSequenceForce>, this);
  SetWgtNfyHandler("PanelStartStop.IAreaConnect", kHit, CallMember<Main, &Main::HitIAreaConnect>, this);
  SetWgtNfyHandler("PanelStartStop.IAreaRun", kFocus, CallMember<Main, &Main::GainFocusIAreaRun>, this);
  SetWgtNfyHandler("PanelStartStop.IAreaStop", kFocus, CallMember<Main, &Main::GainFocusIAreaStop>, this);
  SetWgtNfyHandler("PanelStartStop.IAreaSequenceForce", kFocus, CallMember<Main, &Main::GainFocusIAreaSequenceForce>, this);
  SetWgtNfyHandler("PanelStartStop.IAreaConnect", kFocus, CallMember<Main, &Main::GainFocusIAreaConnect>, this);
  if (mPLL != nullptr) mPLL->Hide();
  SetTBar(dynamic_cast<NDTBarArea*>(GetNamedWgt("TBarToolbar")));
  // The menu-bar item 500 holds the window menu, which lists the tool windows.
  SetWindowMenuId(kWindowMenuId);
  SetMDIChildArea(dynamic_cast<NDMDIArea*>(mChildArea));
}

MainWinMainWindow::~MainWinMainWindow() {
  // A window that never ended still holds its icons and registrations.
  if (IsInitialized() != 0) End();
}

NDIArea* MainWinMainWindow::Area(const char* name) const {
  const Dstring path = Dstring("PanelStartStop.") + name;
  if (auto* tool = dynamic_cast<NDIArea*>(GetNamedWgt(path.c_str()))) return tool;
  return dynamic_cast<NDIArea*>(GetNamedWgt(name));
}

void MainWinMainWindow::CreateIcons() {
  for (int id = 0; id < kIconCount; ++id)
    mIcons[id] = dynamic_cast<NDIcon*>(NDRes::LoadDetach("mainwin", kIconNames[id]));
  mErrorColor = ColorCopy("vyrcolors", "vyrcolors", "VYR-BgFailed");
  mNormalColor = ColorCopy("oikit", "TBut", "DefBgColor");
}

void MainWinMainWindow::DeleteIcons() {
  for (NDIcon*& icon : mIcons) {
    delete icon;
    icon = nullptr;
  }
  delete mErrorColor;
  delete mNormalColor;
  mErrorColor = mNormalColor = nullptr;
}

void MainWinMainWindow::ShowIcon(const char* area, IconId id) {
  if (NDIArea* wgt = Area(area)) wgt->SetIcon(mIcons[id]);
}

bool MainWinMainWindow::Shows(const char* area, IconId id) const {
  const NDIArea* wgt = Area(area);
  return wgt != nullptr && mIcons[id] != nullptr && wgt->GetIcon() == mIcons[id];
}

void MainWinMainWindow::RegisterViews() {
  CoreSources::mErrorMgr->RegisterProc(ToView<&Main::NfyViewErrorDataUpdated>, this);
  CoreSources::mGuiLockDs->RegisterProc(ToView<&Main::NfyViewDataUpdatedGuiLock>, this);
  CoreSources::mDirtyFlagDs->RegisterProc(ToView<&Main::NfyViewDataUpdatedDirtyFlag>, this);
  CoreSources::mRunStopDs->RegisterProc(ToView<&Main::NfyViewDataUpdatedRunStop>, this);
  CoreSources::mSystemStateDs->RegisterProc(ToView<&Main::NfyViewDataUpdatedSysState>, this);
  CoreSources::mPLLStateDs->RegisterProc(ToView<&Main::NfyViewDataUpdatedPLLState>, this);
  CoreSources::mConnectDs->RegisterProc(ToView<&Main::NfyViewDataUpdatedConnect>, this);
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, nullptr, kPortEvents);
}

void MainWinMainWindow::UnregisterViews() {
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
  CoreSources::mGuiLockDs->UnregisterProc(ToView<&Main::NfyViewDataUpdatedGuiLock>, this);
  CoreSources::mDirtyFlagDs->UnregisterProc(ToView<&Main::NfyViewDataUpdatedDirtyFlag>, this);
  CoreSources::mRunStopDs->UnregisterProc(ToView<&Main::NfyViewDataUpdatedRunStop>, this);
  CoreSources::mSystemStateDs->UnregisterProc(ToView<&Main::NfyViewDataUpdatedSysState>, this);
  CoreSources::mPLLStateDs->UnregisterProc(ToView<&Main::NfyViewDataUpdatedPLLState>, this);
  CoreSources::mConnectDs->UnregisterProc(ToView<&Main::NfyViewDataUpdatedConnect>, this);
  CoreSources::mErrorMgr->UnregisterProc(ToView<&Main::NfyViewErrorDataUpdated>, this);
}

void MainWinMainWindow::NfyInit() {
  MDIParent::NfyInit();
  CreateIcons();
  SetLabel(kProductTitle);
  ShowIcon("IAreaBlockState", FWBlocker::IsBlocked() != 0 ? kBlocked : kUnBlocked);
  RegisterViews();
  RefreshErrorState();
  // The kit's close request asks first (NfyRequest).
  RegisterForRequest(2);
}

void MainWinMainWindow::NfyEnd() {
  NDEvent::StopCBackAlarm(FlashErrorCallback);
  if (mShowErrors != nullptr) mShowErrors->SetBgColor(nullptr);  // the colours go with the icons
  UnregisterViews();
  DeleteIcons();
  MDIParent::NfyEnd();
}

int MainWinMainWindow::LoadShow() {
  auto* window = new MainWinMainWindow;
  window->Init();
  window->Show();
  ConditionList conditions;
  Dstring setting;
  if (VYRSettingProfile::Read(conditions) == 0 && window->GetCurrentSetting(setting, conditions) == 0) {
    if (window->mSettingLabel != nullptr) window->mSettingLabel->SetText(setting.c_str());
    Dstring resource;
    if (panelcore::GetCurrentResource(resource, conditions) == 0 && window->mSystemLabel != nullptr)
      window->mSystemLabel->SetText(resource.c_str());
    NDRect16 display;
    if (NDMsw::GetDisplayExtent(0, &display) != 0 && display.ext.x < 800 && display.ext.y < 600)
      window->MaximizeOn(display);
    window->ReopenConnectWin();
  }
  conditions.length(0);
  window->NfyViewDataUpdatedRunStop(conditions);
  window->NfyViewDataUpdatedSysState(conditions);
  window->NfyViewDataUpdatedConnect(conditions);
  return 1;
}

void MainWinMainWindow::MaximizeOn(const NDRect16& display) {
  SetRestoreBox(GetBox());
  SetBox(&display);
  SetState(nd_winstate::kMaximized);
  NfyRestored();
}
