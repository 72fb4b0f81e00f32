// closing.cpp - the main window asks before the GUI ends and offers to save a touched setting;
// the credits key sequence; the firmware block icon and the window system's raw messages
#include <initializer_list>
#include <iterator>
#include <string>

#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "mainwin/lockwin.h"
#include "mainwin/mainwindow.h"
#include "mainwin/mdichild.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndmswevent.h"
#include "oikit/ndresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/startupchoice.h"

namespace {

namespace kc = display::key_code;
namespace mod = display::modifier;

// Control and Shift with the arrow keys up, left, down and right open the credits.
constexpr int kCreditsKeys[] = {kc::kUp, kc::kLeft, kc::kDown, kc::kRight};
constexpr int kCreditsModifiers = mod::kControl | mod::kShift;
constexpr int kCloseRequest = 2;

// A question with the answers of kinds; the answer's number.
int Ask(NDAlrtRequest::Kind kind, const std::string& text, std::initializer_list<short> buttons, short byDefault) {
  NDAlrtRequest request{kind, text, {}};
  auto button = buttons.begin();
  request.info.button1 = *button++;
  request.info.button2 = button != buttons.end() ? *button++ : 0;
  request.info.button3 = button != buttons.end() ? *button : 0;
  request.info.defaultButton = byDefault;
  request.info.escapeAnswer = nd_answer::kCancel;
  return NDAlrtW::Run(request);
}

}  // namespace

void MainWinMainWindow::NfyFWBlocked() {
  MDIParent::NfyFWBlocked();
  ShowIcon("IAreaBlockState", kBlocked);
}

void MainWinMainWindow::NfyFWUnBlocked() {
  MDIParent::NfyFWUnBlocked();
  ShowIcon("IAreaBlockState", kUnBlocked);
}

void MainWinMainWindow::NfyKeyAccel(NDEventRec* event) {
  if (event != nullptr && event->key != 0) {
    if (event->key == kCreditsKeys[mCreditsKey] && event->modifiers == kCreditsModifiers)
      ++mCreditsKey;
    else
      mCreditsKey = 0;
    if (mCreditsKey == static_cast<int>(std::size(kCreditsKeys))) {
      mCreditsKey = 0;
      ConditionList conditions;
      FWBlocker blocker("MainWinMainWindow::NfyKeyAccel", conditions);
      if (blocker.Block() == 0) {
        NDMsw::SetWaitCursor(1);
        TeamTeamwin::LoadProcess();
        NDMsw::SetWaitCursor(0);
      }
    }
  }
  MDIParent::NfyKeyAccel(event);
}

bool MainWinMainWindow::Terminates() {
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::NfyTerminate", conditions);
  if (FrontdeskInst::GetAppHandle().length() == 0 || blocker.Block() != 0) return true;
  const std::string question = std::string(kProductTitle) + NDStrR::Load("mainwin", "StrRTerminateMsg") + kProductTitle;
  if (Ask(NDAlrtRequest::Kind::Warning, question, {nd_answer::kOK, nd_answer::kCancel}, nd_answer::kOK) != nd_answer::kOK)
    return false;
  unsigned touched = 0;
  if (IsSettingTouched(touched, conditions) != 0) return false;
  if (touched == 0) return true;
  const int answer = Ask(NDAlrtRequest::Kind::Confirm, NDStrR::Load("mainwin", "StrRSettingModified"),
                         {nd_answer::kYes, nd_answer::kNo, nd_answer::kCancel}, nd_answer::kYes);
  if (answer == nd_answer::kNo) return true;
  if (answer != nd_answer::kYes) return false;
  const int saved = SaveSetting(conditions);
  if (saved != 0 && saved != panelcore::kLockedByOtherClient && saved != panelcore::kCancelledByUser)
    FrontdeskInst::ShowErrorDlg(conditions, saved);
  return saved == 0;
}

void MainWinMainWindow::NfyRequest(int request) {
  if (request != kCloseRequest) return;
  if (!Terminates()) {
    RegisterForRequest(kCloseRequest);
    return;
  }
  MDIChild::SetMDIParent(nullptr);
  Terminate();
  NDEvent::ExitMainLoop();  // the GUI ends with its frame
}

int MainWinMainWindow::ProcessMswEvent(NDMswEvent* event) {
  constexpr unsigned kSysCommand = 0x0112;
  constexpr long kCommandMask = 0xFFF0;
  constexpr long kRestore = 0xF120;
  constexpr long kScreenSave = 0xF140;
  auto* main = dynamic_cast<MainWinMainWindow*>(MDIChild::GetMDIParent());
  if (event == nullptr || main == nullptr || event->message != kSysCommand) return 0;
  const long command = event->wParam & kCommandMask;
  if (command == kRestore) {
    main->SetState(nd_winstate::kNormal);
    main->NfyRestored();
  } else if (command == kScreenSave) {
    main->SetState(nd_winstate::kIconified);
    main->NfyRestored();
  }
  return 0;
}
