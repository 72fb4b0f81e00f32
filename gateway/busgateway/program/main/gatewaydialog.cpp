// gatewaydialog.cpp - the gateway's main dialog: start-up, its buttons and messages, the close
#include "busgateway/gatewaydialog.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "busgateway/boardchoice.h"
#include "busgateway/gatewaydialogs.h"
#include "busgateway/gatewaylamp.h"
#include "busgateway/gatewaynames.h"
#include "busgateway/gatewaytemplates.h"
#include "busgateway/monitordialog.h"
#include "gpibboard/gpibdevice.h"
#include "gpibboard/logfile.h"
#include "procwatch/bring_to_top.h"
#include "procwatch/process_info.h"
#include "riglink/vyrinstrument.h"
#include "winlite/beep.h"
#include "winlite/foreground.h"
#include "winlite/htmlhelp.h"
#include "winlite/icon.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

using namespace gateway;

namespace {

constexpr char kProgramName[] = "busgateway";
constexpr auto kMonitorWait = std::chrono::milliseconds(10);
constexpr int kEngineEndMarginMs = 3000;

#include "../../res/busgateway.xpm"

}  // namespace

CGatewayDlg::CGatewayDlg(std::function<void(int)> endProcess)
    : CDialog(MainTemplate(), nullptr), endProcess_(std::move(endProcess)) {
  RegisterGatewayLamp();
  // The program's icon resource, compiled in, is in place before its main window uses it.
  winlite::AddIconResource(nullptr, kProgramIcon, busgateway_xpm);
  icon_ = winlite::LoadIcon(nullptr, kProgramIcon);
  log_ = std::make_unique<CLogFile>();
  if (!log_->IsOpen()) winlite::MessageBox(nullptr, "Can't open log file.", kProgramName, winlite::MB_OK);
  log_->WriteRaw(std::string("QXIB To ") + kProduct + " Gateway started\r\n");
  RegisterMessages();
}

CGatewayDlg::~CGatewayDlg() {
  state_.run = 0;
  if (engine_.joinable()) engine_.join();
  CloseMonitor();
  if (board_) board_->CleanUp();
}

void CGatewayDlg::RegisterMessages() {
  OnCommand(kInterfacesButton, [this] { OnInterfaces(); });
  OnCommand(kSettingsButton, [this] { OnSettings(); });
  OnCommand(kBuffersButton, [this] { OnBuffers(); });
  OnCommand(kInfoButton, [this] { OnInfo(); });
  const auto handle = [this](winlite::UINT message, std::function<void(winlite::LPARAM)> action) {
    OnMessage(message, [action](winlite::WPARAM, winlite::LPARAM lParam) -> winlite::LRESULT {
      action(lParam);
      return 0;
    });
  };
  handle(BUFDLG_CLOSED, [this](winlite::LPARAM) { CloseMonitorOrBeep(); });
  handle(SETTINGSDLG_CLOSED, [this](winlite::LPARAM) {
    settingsDialog_.reset();
    winlite::EnableWindow(GetDlgItem(kSettingsButton), true);
  });
  handle(INFODLG_CLOSED, [this](winlite::LPARAM) {
    infoDialog_.reset();
    winlite::EnableWindow(GetDlgItem(kInfoButton), true);
  });
  handle(SETTINGS_CHANGED,
         [this](winlite::LPARAM block) { ApplyTransfer(*reinterpret_cast<const GatewayTransferBlock*>(block)); });
  handle(BUFFERS_CHANGED, [this](winlite::LPARAM block) {
    settings_.monitor = *reinterpret_cast<const GatewayMonitorBlock*>(block);
  });
  OnMessage(winlite::WM_SYSCOMMAND, [this](winlite::WPARAM command, winlite::LPARAM) -> winlite::LRESULT {
    if (command >= winlite::WPARAM(kAboutCommand) && command <= 31) {
      CAboutDlg about(this);
      about.DoModal();
    } else if (command == winlite::SC_MINIMIZE) {
      OnMinimize();
    } else if (command == winlite::SC_CLOSE) {
      OnCancel();
    } else if (command == winlite::SC_RESTORE) {
      ShowWindow(winlite::SW_RESTORE);
    }
    return 0;
  });
  OfferGatewayHelp(*this);
}

bool CGatewayDlg::OnInitDialog() {
  const winlite::HMENU systemMenu = winlite::GetSystemMenu(m_hWnd, false);
  winlite::InsertMenuCommand(systemMenu, winlite::kMenuEnd, 0, "");
  winlite::InsertMenuCommand(systemMenu, winlite::kMenuEnd, kAboutCommand, "&About qxibd...");
  winlite::SendMessage(GetDlgItem(kStatusPicture), kLampSet, 1, 0);
  SetIcon(icon_, true);
  SetIcon(icon_, false);
  SetWindowText(kWindowTitle);
  ShowWindow(winlite::SW_MINIMIZE);
  ReadSettings();
  const int count = ChooseInterface();
  if (count == 0) {
    MessageBox("Could not open interface", kProgramName, winlite::MB_OK);
    ForcedClose();
  } else if (board_) {
    if (state_.server.ConnectToServer(riglink::LocalServerName) != 0) {
      log_->WriteRaw(std::string("Connecting to ") + kProduct + " server failed\r\n");
      MessageBox("No server running", kProgramName, winlite::MB_OK | winlite::MB_ICONERROR);
      ForcedClose();
    }
  } else {
    ForcedClose();
  }
  return true;
}

void CGatewayDlg::ReadSettings() {
  ReadGatewaySettings(settings_, log_.get());
  ApplyTransfer(settings_.transfer);
}

void CGatewayDlg::WriteSettings() { WriteGatewaySettings(settings_); }

void CGatewayDlg::ApplyTransfer(const GatewayTransferBlock& block) {
  settings_.transfer = block;
  state_.readTimeoutMs = block.readTimeoutMs;
  state_.writeTimeoutMs = block.writeTimeoutMs;
  state_.terminatorOn = block.terminatorOn;
  state_.terminator = static_cast<char>(block.terminator);
  if (board_) board_->SetTermChar(block.terminatorOn != 0 ? block.terminator : -1);
}

int CGatewayDlg::SearchInterfaces() {
  records_ = ::SearchInterfaces(log_.get());
  winlite::EnableWindow(GetDlgItem(kInterfacesButton), false);
  return int(records_.size());
}

int CGatewayDlg::ChooseInterface() {
  const int count = SearchInterfaces();
  for (const InterfaceRecord& record : records_) {
    log_->Write("Found RegKey:" + record.RegKey + " DevName:" + record.DevName + " Board:" + record.Board +
                " Address:" + record.Address);
  }
  if (count == 0) {
    log_->Write("No appropriate interface available");
    return 0;
  }
  if (count == 1) {
    log_->Write("One appropriate interface found (" + records_[0].DevName + ")");
    SelectInterface(records_[0]);
    return count;
  }
  if (!settings_.lastInterface.empty()) {
    for (const InterfaceRecord& record : records_) {
      if (record.DevName != settings_.lastInterface) continue;
      log_->Write("Last used interface (" + record.DevName + ") found");
      SelectInterface(record);
      break;
    }
  }
  if (!board_) {
    log_->Write("More than one interface found, selection dialog opened");
    OnInterfaces();
  }
  return count;
}

void CGatewayDlg::OnInterfaces() {
  if (board_) return;
  int selected = -1;
  CInterfacesDlg choice(m_hWnd, records_, &selected);
  if (choice.DoModal() == winlite::IDOK && selected >= 0 && selected < int(records_.size()))
    SelectInterface(records_[std::size_t(selected)]);
}

void CGatewayDlg::OnSettings() {
  settingsDialog_.reset();
  winlite::EnableWindow(GetDlgItem(kSettingsButton), false);
  settingsDialog_ = std::make_unique<CGpibSettingsDlg>(m_hWnd, settings_.transfer);
  settingsDialog_->Create();
}

void CGatewayDlg::OnInfo() {
  infoDialog_.reset();
  winlite::EnableWindow(GetDlgItem(kInfoButton), false);
  infoDialog_ = std::make_unique<CGatewayInfoDlg>(m_hWnd, "/proc/self/exe");
  infoDialog_->Create();
  infoDialog_->SetDlgItemText(kSessionText, sessionInfo_);
}

void CGatewayDlg::OnBuffers() {
  std::unique_lock<std::timed_mutex> hold(state_.monitorLock, kMonitorWait);
  if (!hold.owns_lock()) {
    log_->Write("OnBuffers: Buffer Dialog lock failed");
    return;
  }
  winlite::EnableWindow(GetDlgItem(kBuffersButton), false);
  state_.monitor = nullptr;
  monitor_.reset();
  monitor_ = std::make_unique<CGpibMonitorDlg>(m_hWnd, settings_.monitor, gatewayTransferPhase.load());
  monitor_->Create();
  state_.monitor = monitor_.get();
}

bool CGatewayDlg::CloseMonitor() {
  std::unique_lock<std::timed_mutex> hold(state_.monitorLock, kMonitorWait);
  if (!hold.owns_lock()) return false;
  state_.monitor = nullptr;
  monitor_.reset();
  return true;
}

void CGatewayDlg::CloseMonitorOrBeep() {
  if (CloseMonitor()) {
    winlite::EnableWindow(GetDlgItem(kBuffersButton), true);
    return;
  }
  log_->Write("BUFDLG_CLOSED: Buffer Dialog lock failed");
  Beep(3000, 80);
}

void CGatewayDlg::OnMinimize() {
  settingsDialog_.reset();
  if (monitor_)
    CloseMonitorOrBeep();
  else
    winlite::EnableWindow(GetDlgItem(kBuffersButton), true);
  winlite::EnableWindow(GetDlgItem(kSettingsButton), true);
  ShowWindow(winlite::SW_MINIMIZE);
}

void CGatewayDlg::SelectInterface(const InterfaceRecord& record) {
  const std::string previous = settings_.lastInterface;
  settings_.lastInterface = record.DevName;
  log_->Write("GPIB to be used is " + record.DevName);
  if (board_) {
    log_->Write("Deleting GPIB class");
    board_->CleanUp();
    board_.reset();
  }
  board_ = MakeBoard(state_, *log_);
  board_->SetLogFile(log_.get());
  board_->SetRunIndicator(&state_.run);
  if (board_->Init(record.DevName + ",cmdr", record.Address) == 0) {
    board_.reset();
    if (!previous.empty()) {
      MessageBox("Previously used interface \"" + record.DevName + "\" can not be initialized", kProgramName,
                 winlite::MB_OK);
      settings_.lastInterface.clear();
      log_->Write("Deleting GPIB class");
      return;
    }
    MessageBox("Unable to initialize interface", kProgramName, winlite::MB_OK);
    ForcedClose();
    return;
  }
  state_.busEvent = 0;
  if (!board_->InstallIRQHandler()) {
    log_->Write("Installing interrupt handler failed");
    MessageBox("Could not install interrupt handler", kProgramName, winlite::MB_OK | winlite::MB_ICONINFORMATION);
  }
  board_->SetTermChar(settings_.transfer.terminatorOn != 0 ? settings_.transfer.terminator : -1);
  sessionInfo_ = board_->GetSessionInfo();
  StartEngine();
}

void CGatewayDlg::StartEngine() {
  state_.board = board_.get();
  state_.statusPicture = this;
  state_.beeper = this;
  state_.run = 1;
  engine_ = std::thread(GatewayThreadProc, &state_);
  log_->Write("Thread started");
  // The lowest priority: the engine runs when nothing else wants the processor.
  const sched_param lowest{};
  pthread_setschedparam(engine_.native_handle(), SCHED_IDLE, &lowest);
}

// Index 0 shows the lit picture the lamp starts with, so the first toggle changes nothing.
void CGatewayDlg::ToggleStatusPicture() {
  winlite::SendMessage(GetDlgItem(kStatusPicture), kLampSet, statusPictureIndex_ == 0 ? 1 : 0, 0);
  statusPictureIndex_ = 1 - statusPictureIndex_;
}

void CGatewayDlg::Beep(int frequencyHz, int durationMs) { winlite::Beep(frequencyHz, durationMs); }

void CGatewayDlg::ForcedClose() {
  forcedClose_ = true;
  winlite::PostMessage(m_hWnd, winlite::WM_CLOSE, 0, 0);
}

void CGatewayDlg::OnOK() { Close(); }
void CGatewayDlg::OnCancel() { Close(); }

// The engine is waited for at most one read and one write time-out and three seconds; the
// process then ends whether it has ended or not.
void CGatewayDlg::Close() {
  if (closing_) return;
  closing_ = true;
  if (!forcedClose_) WriteSettings();
  state_.run = 0;
  const int limitMs = state_.readTimeoutMs + state_.writeTimeoutMs + kEngineEndMarginMs;
  if (state_.threadAlive.try_lock_for(std::chrono::milliseconds(limitMs))) {
    state_.threadAlive.unlock();
    if (engine_.joinable()) engine_.join();
  }
  state_.server.DisconnectServer();
  winlite::HtmlHelp(nullptr, "", winlite::HH_CLOSE_ALL, 0);
  ProcessInfo::Unregister();
  endProcess_(0);
  EndDialog(0);
}

int CGatewayApp::InitInstance() {
  const int registered = ProcessInfo::Register();
  if (registered == 1) {
    ProcessInfo::BringWindowsToTop();
    return 0;
  }
  if (registered != 0) {
    winlite::MessageBox(nullptr, ProcessInfo::GetErrorStr(registered), kProgramName,
                        winlite::MB_OK | winlite::MB_ICONERROR);
    return 1;
  }
  ListenForBringWindowsToTop(winlite::BringOwnWindowsToTop);
  CGatewayDlg gateway([](int code) { std::_Exit(code); });
  gateway.DoModal();
  return 0;
}
