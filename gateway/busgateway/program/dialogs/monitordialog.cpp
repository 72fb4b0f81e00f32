// monitordialog.cpp - the GPIB Monitor's lists, depths, lamps and its close
#include "busgateway/monitordialog.h"

#include <cstring>

#include "basetypes/dstring.h"
#include "busgateway/gatewaydialogs.h"
#include "busgateway/gatewaylamp.h"
#include "busgateway/gatewaynames.h"
#include "busgateway/gatewaytemplates.h"
#include "mfclite/clistbox.h"
#include "mfclite/cspinbuttonctrl.h"
#include "mfclite/ddx.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/controls/updown.h"
#include "winlite/window.h"

using namespace gateway;

namespace {

constexpr int kMostDepth = 32000;
constexpr std::size_t kLongestLine = 255;
constexpr int kListExtent = 3000;
constexpr char kTooLong[] = "<<<line too long - not displayed>>>";

// A message as a list line: up to its first NUL byte, or the note for a longer one.
std::string LineOf(const Dstring& message) {
  if (message.length() > kLongestLine) return kTooLong;
  const char* bytes = message.c_str();
  return std::string(bytes, ::strnlen(bytes, message.length()));
}

}  // namespace

CGpibMonitorDlg::CGpibMonitorDlg(winlite::HWND mainWindow, const GatewayMonitorBlock& block, int transferPhase)
    : CDialog(MonitorTemplate(), nullptr),
      mainWindow_(mainWindow),
      block_(block),
      transferPhase_(transferPhase),
      readDepth_(block.readDepth),
      writeDepth_(block.writeDepth) {
  RegisterGatewayLamp();
  OfferGatewayHelp(*this);
  OnCommand(kReadClear, [this] { OnClear(kReadList, kReadError); });
  OnCommand(kWriteClear, [this] { OnClear(kWriteList, kWriteError); });
  for (const int field : {kReadDepth, kWriteDepth}) {
    OnCommand(field, [this] { UpdateData(true); });
  }
  const struct {
    int arrows;
    std::atomic<int>* depth;
  } arrows[] = {{kReadDepthSpin, &readDepth_}, {kWriteDepthSpin, &writeDepth_}};
  for (const auto& each : arrows) {
    OnNotify(each.arrows, winlite::UDN_DELTAPOS, [each](winlite::NMHDR* header) {
      const auto* change = reinterpret_cast<const winlite::NMUPDOWN*>(header);
      const int next = change->iPos + change->iDelta;
      if (next >= 1 && next <= kMostDepth) *each.depth = next;
    });
  }
}

CGpibMonitorDlg::~CGpibMonitorDlg() {
  if (m_hWnd != nullptr) HandBack();
  DestroyWindow();
}

bool CGpibMonitorDlg::OnInitDialog() {
  for (const int arrows : {kReadDepthSpin, kWriteDepthSpin}) {
    mfclite::CSpinButtonCtrl(GetDlgItem(arrows)).SetRange32(1, kMostDepth);
  }
  winlite::SendMessage(GetDlgItem(kReadEnabled), winlite::BM_SETCHECK, block_.readListOn != 0 ? 1 : 0, 0);
  winlite::SendMessage(GetDlgItem(kWriteEnabled), winlite::BM_SETCHECK, block_.writeListOn != 0 ? 1 : 0, 0);
  readDepthField_ = block_.readDepth;
  writeDepthField_ = block_.writeDepth;
  UpdateData(false);
  mfclite::CSpinButtonCtrl(GetDlgItem(kReadDepthSpin)).SetPos32(block_.readDepth);
  mfclite::CSpinButtonCtrl(GetDlgItem(kWriteDepthSpin)).SetPos32(block_.writeDepth);
  mfclite::CListBox(GetDlgItem(kReadList)).SetHorizontalExtent(kListExtent);
  mfclite::CListBox(GetDlgItem(kWriteList)).SetHorizontalExtent(kListExtent);
  SetLamp(kReadActivity, transferPhase_ == 0);
  SetLamp(kWriteActivity, transferPhase_ == 1);
  return true;
}

void CGpibMonitorDlg::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Text(dx, kReadDepth, readDepthField_);
  mfclite::DDV_MinMaxInt(dx, readDepthField_, 1, kMostDepth);
  if (dx.m_bSaveAndValidate && dx.Active()) readDepth_ = readDepthField_;
  mfclite::DDX_Text(dx, kWriteDepth, writeDepthField_);
  mfclite::DDV_MinMaxInt(dx, writeDepthField_, 1, kMostDepth);
  if (dx.m_bSaveAndValidate && dx.Active()) writeDepth_ = writeDepthField_;
}

void CGpibMonitorDlg::AddLine(int list, int enabledBox, const std::atomic<int>& depth, const Dstring& line) {
  if (winlite::SendMessage(GetDlgItem(enabledBox), winlite::BM_GETCHECK, 0, 0) != winlite::BST_CHECKED) return;
  mfclite::CListBox lines(GetDlgItem(list));
  const int count = lines.GetCount();
  if (count > depth) lines.DeleteString(count - 1);
  lines.InsertString(0, LineOf(line));
}

void CGpibMonitorDlg::AddReadLine(const Dstring& line) { AddLine(kReadList, kReadEnabled, readDepth_, line); }
void CGpibMonitorDlg::AddWriteLine(const Dstring& line) { AddLine(kWriteList, kWriteEnabled, writeDepth_, line); }

void CGpibMonitorDlg::SetLamp(int id, bool on) { winlite::SendMessage(GetDlgItem(id), kLampSet, on ? 1 : 0, 0); }

void CGpibMonitorDlg::SetReadActivity(bool on) { SetLamp(kReadActivity, on); }
void CGpibMonitorDlg::SetWriteActivity(bool on) { SetLamp(kWriteActivity, on); }
void CGpibMonitorDlg::SetReadError(bool on) { SetLamp(kReadError, on); }
void CGpibMonitorDlg::SetWriteError(bool on) { SetLamp(kWriteError, on); }
void CGpibMonitorDlg::SetLastError(const Dstring& text) { SetDlgItemText(kLastError, text.c_str()); }

void CGpibMonitorDlg::OnClear(int list, int errorLamp) {
  mfclite::CListBox(GetDlgItem(list)).ResetContent();
  SetLamp(errorLamp, false);
}

void CGpibMonitorDlg::OnOK() { winlite::PostMessage(mainWindow_, BUFDLG_CLOSED, 0, 0); }
void CGpibMonitorDlg::OnCancel() { OnOK(); }

// The lists' switches and depths go back to the main dialog.
void CGpibMonitorDlg::HandBack() {
  block_.readDepth = readDepth_;
  block_.writeDepth = writeDepth_;
  block_.readListOn = winlite::SendMessage(GetDlgItem(kReadEnabled), winlite::BM_GETCHECK, 0, 0) == 1 ? 1 : 0;
  block_.writeListOn = winlite::SendMessage(GetDlgItem(kWriteEnabled), winlite::BM_GETCHECK, 0, 0) == 1 ? 1 : 0;
  winlite::SendMessage(mainWindow_, BUFFERS_CHANGED, 0, winlite::LPARAM(&block_));
}
