// interfacesdialog.cpp - the start-up choice among several GPIB interfaces
#include "busgateway/gatewaydialogs.h"
#include "busgateway/gatewaynames.h"
#include "busgateway/gatewaytemplates.h"
#include "mfclite/controls.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"

using namespace gateway;

CInterfacesDlg::CInterfacesDlg(winlite::HWND mainWindow, const std::vector<InterfaceRecord>& records, int* selected)
    : CDialog(InterfacesTemplate(), nullptr), mainWindow_(mainWindow), records_(records), selected_(selected) {
  *selected_ = -1;
}

bool CInterfacesDlg::OnInitDialog() {
  SetWindowText(std::string("GPIB To ") + kProduct + " Gateway: Available Interfaces");
  mfclite::CListCtrl list;
  list.Attach(GetDlgItem(kInterfaceList));
  list.InsertColumn(0, "Interface", winlite::LVCFMT_CENTER, 80);
  list.InsertColumn(1, "Name", winlite::LVCFMT_CENTER, 100);
  list.InsertColumn(2, "Board", winlite::LVCFMT_CENTER, 120);
  for (std::size_t row = 0; row < records_.size(); ++row) {
    list.InsertItem(int(row), records_[row].RegKey);
    list.SetItemText(int(row), 1, records_[row].DevName);
    list.SetItemText(int(row), 2, records_[row].Board);
  }
  list.Detach();
  return true;
}

void CInterfacesDlg::OnOK() {
  const int row = int(winlite::SendMessage(GetDlgItem(kInterfaceList), winlite::LVM_GETSELECTIONMARK, 0, 0));
  if (row < 0 || row >= int(records_.size())) {
    MessageBox("Please select a board or press cancel", "busgateway", winlite::MB_OK);
    return;
  }
  *selected_ = row;
  winlite::PostMessage(mainWindow_, INTERFACESDLG_CLOSED, 0, 0);
  EndDialog(winlite::IDOK);
}

void CInterfacesDlg::OnCancel() {
  winlite::PostMessage(mainWindow_, INTERFACESDLG_CLOSED, 0, 0);
  EndDialog(winlite::IDCANCEL);
}
