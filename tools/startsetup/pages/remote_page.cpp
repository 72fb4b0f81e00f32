// remote_page.cpp - the remote-access page
#include "startsetup/remote_page.h"

#include <string>

#include "mfclite/ddx.h"
#include "portlayer/io_config.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace startsetup {

namespace {

constexpr char kInfoText[] =
    "Using standard LAN connections, instrument can be controlled from computers that do not have "
    "special interfaces for instrument control.\n\nNote: The Network Instrument interface is only "
    "supported with the 32-bit WEXL and VISA on Windows. To configure the LAN interface use the IO "
    "Config utility of the Velmora IO-Libraries.";

constexpr int kNameChars = 20;
constexpr int kLargestNumber = 9999;
constexpr int kLargestGpibAddress = 30;

winlite::DialogTemplate RemoteTemplate() {
  using namespace winlite;
  using P = CWexlLanProp;
  DialogTemplate page;
  page.caption = "Configuring WEXL/LAN Interfaces";
  page.style = WS_CHILD;
  page.cx = 415;
  page.cy = 210;
  const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
  const DWORD edit = ES_AUTOHSCROLL | WS_TABSTOP;
  page.items = {
      {WC_BUTTON, "Network Instrument", 11051, 7, 7, 140, 110, BS_GROUPBOX},
      {WC_BUTTON, "Enable", P::kNetworkEnable, 15, 19, 60, 12, check},
      {WC_STATIC, "Name", P::kNetworkNameLabel, 15, 36, 50, 10, SS_LEFT},
      {WC_EDIT, "", P::kNetworkName, 70, 34, 70, 13, edit},
      {WC_STATIC, "Logical Unit", P::kNetworkUnitLabel, 15, 52, 50, 10, SS_LEFT},
      {WC_EDIT, "", P::kNetworkUnit, 70, 50, 70, 13, edit},
      {WC_BUTTON, "GPIB Emulation", 11064, 11, 66, 132, 48, BS_GROUPBOX},
      {WC_BUTTON, "Enable", P::kGpibEnable, 15, 76, 40, 12, check},
      {WC_STATIC, "Name", P::kGpibNameLabel, 60, 76, 25, 10, SS_LEFT},
      {WC_EDIT, "", P::kGpibName, 90, 74, 50, 13, edit},
      {WC_STATIC, "Logical Unit", P::kGpibUnitLabel, 15, 93, 45, 10, SS_LEFT},
      {WC_EDIT, "", P::kGpibUnit, 60, 91, 25, 13, edit},
      {WC_STATIC, "Address", P::kGpibAddressLabel, 88, 93, 30, 10, SS_LEFT},
      {WC_EDIT, "", P::kGpibAddress, 119, 91, 21, 13, edit},
      {WC_BUTTON, "Telnet Server", 11052, 153, 7, 140, 50, BS_GROUPBOX},
      {WC_BUTTON, "Enable", P::kTelnetEnable, 161, 19, 60, 12, check},
      {WC_STATIC, "Port Nr.", P::kTelnetPortLabel, 161, 36, 50, 10, SS_LEFT},
      {WC_EDIT, "", P::kTelnetPort, 216, 34, 70, 13, edit},
      {WC_BUTTON, "Socket Server", 11053, 153, 62, 140, 55, BS_GROUPBOX},
      {WC_BUTTON, "Enable", P::kSocketEnable, 161, 74, 60, 12, check},
      {WC_STATIC, "Port Nr.", P::kSocketPortLabel, 161, 91, 50, 10, SS_LEFT},
      {WC_EDIT, "", P::kSocketPort, 216, 89, 70, 13, edit},
      {WC_BUTTON, "Info", 11076, 7, 122, 286, 81, BS_GROUPBOX},
      {WC_STATIC, "", P::kInfo, 15, 134, 270, 65, SS_LEFT},
  };
  return page;
}

}  // namespace

CWexlLanProp::CWexlLanProp() : CPropertyPage(RemoteTemplate()) {
  for (int id : {kNetworkEnable, kTelnetEnable, kSocketEnable, kGpibEnable, kTelnetPort, kSocketPort,
                 kNetworkName, kNetworkUnit, kGpibName, kGpibUnit, kGpibAddress})
    OnCommand(id, [this] { UpdateAndStore(); });
}

bool CWexlLanProp::OnInitDialog() {
  IoConfig config;
  char networkName[IoConfig::kTextBytes] = {};
  char gpibName[IoConfig::kTextBytes] = {};
  char serialNumber[IoConfig::kTextBytes] = {};
  int gpibPciDriver = 0;
  int gpibPciAddress = 0;
  int usb = 0;
  config.ReadRozuzValues(networkName, m_networkUnit, gpibName, m_gpibUnit, m_gpibAddress, m_socketPort,
                         m_telnetPort, m_networkInstrument, m_gpibEmulation, m_socketServer, m_telnetServer,
                         gpibPciDriver, gpibPciAddress, usb, serialNumber);
  m_networkName = networkName;
  m_gpibName = gpibName;
  SetDlgItemText(kInfo, kInfoText);
  const bool shown = CPropertyPage::OnInitDialog();
  opened_ = true;
  UpdateAndStore();
  return shown;
}

void CWexlLanProp::DoDataExchange(mfclite::CDataExchange& dx) {
  using namespace mfclite;
  DDX_Check(dx, kNetworkEnable, m_networkInstrument);
  DDX_Text(dx, kNetworkName, m_networkName);
  DDV_MaxChars(dx, m_networkName, kNameChars);
  DDX_Text(dx, kNetworkUnit, m_networkUnit);
  DDV_MinMaxInt(dx, m_networkUnit, 1, kLargestNumber);
  DDX_Check(dx, kGpibEnable, m_gpibEmulation);
  DDX_Text(dx, kGpibName, m_gpibName);
  DDV_MaxChars(dx, m_gpibName, kNameChars);
  DDX_Text(dx, kGpibUnit, m_gpibUnit);
  DDV_MinMaxInt(dx, m_gpibUnit, 1, kLargestNumber);
  DDX_Text(dx, kGpibAddress, m_gpibAddress);
  DDV_MinMaxInt(dx, m_gpibAddress, 1, kLargestGpibAddress);
  DDX_Check(dx, kTelnetEnable, m_telnetServer);
  DDX_Text(dx, kTelnetPort, m_telnetPort);
  DDV_MinMaxInt(dx, m_telnetPort, 1, kLargestNumber);
  DDX_Check(dx, kSocketEnable, m_socketServer);
  DDX_Text(dx, kSocketPort, m_socketPort);
  DDV_MinMaxInt(dx, m_socketPort, 1, kLargestNumber);
}

void CWexlLanProp::UpdateAndStore() {
  if (!opened_) return;
  const bool valid = UpdateData(true);
  const bool network = m_networkInstrument != 0;
  const bool gpib = network && m_gpibEmulation != 0;
  for (int id : {kNetworkName, kNetworkUnit, kNetworkNameLabel, kNetworkUnitLabel, kGpibEnable})
    winlite::EnableWindow(GetDlgItem(id), network);
  for (int id : {kGpibName, kGpibUnit, kGpibAddress, kGpibNameLabel, kGpibUnitLabel, kGpibAddressLabel})
    winlite::EnableWindow(GetDlgItem(id), gpib);
  for (int id : {kTelnetPort, kTelnetPortLabel}) winlite::EnableWindow(GetDlgItem(id), m_telnetServer != 0);
  for (int id : {kSocketPort, kSocketPortLabel}) winlite::EnableWindow(GetDlgItem(id), m_socketServer != 0);
  if (valid) {
    IoConfig config;
    config.WriteRozuzValues(m_networkName.c_str(), m_networkUnit, m_gpibName.c_str(), m_gpibUnit, m_gpibAddress,
                            m_socketPort, m_telnetPort, m_networkInstrument, m_gpibEmulation, m_socketServer,
                            m_telnetServer);
  }
  ShowValues();
}

// The values shown again, except in the field being typed in: it keeps the user's text, caret and
// selection, so that a value that would be shown otherwise ("05" as "5", or the stored value after
// a refused one) does not move the caret while the user types.
void CWexlLanProp::ShowValues() {
  const winlite::HWND focus = winlite::GetFocus();
  const int id = focus && winlite::GetParent(focus) == m_hWnd ? winlite::GetDlgCtrlID(focus) : 0;
  const bool typing = id == kNetworkName || id == kNetworkUnit || id == kGpibName || id == kGpibUnit ||
                      id == kGpibAddress || id == kTelnetPort || id == kSocketPort;
  if (!typing) {
    UpdateData(false);
    return;
  }
  winlite::DWORD first = 0, end = 0;
  winlite::SendMessage(focus, winlite::EM_GETSEL, winlite::WPARAM(&first), winlite::LPARAM(&end));
  const std::string typed = winlite::GetWindowText(focus);
  UpdateData(false);
  if (winlite::GetWindowText(focus) == typed) return;
  winlite::SetWindowText(focus, typed);
  winlite::SendMessage(focus, winlite::EM_SETSEL, first, end);
}

}  // namespace startsetup
