// serverclientlist.cpp - the server window's fields and client list, its context menu and the
// all-clients-gone question
#include "rigwindow/serverwindow.h"

#include "rigserver/bytecount.h"
#include "rigserver/firmwareserver.h"
#include "rigwindow/serverdialogs.h"
#include "rigwindow/serverquestions.h"
#include "winlite/controls.h"
#include "winlite/menu.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

#include <algorithm>
#include <strings.h>

using namespace serverdialog;

void CServerDlg::OnSnapshot() {
  const ServerSnapshot snapshot = TakeSnapshot();
  UpdateRows(snapshot);
  ShowFields(snapshot);
  // A new client answers the all-clients-gone question with No.
  if (noClients_ != nullptr && !rows_.empty()) noClients_->EndDialog(kNo);
}

void CServerDlg::ShowFields(const ServerSnapshot& snapshot) {
  SetDlgItemText(kClients, DecimalText(rows_.size()).c_str());
  SetDlgItemText(kActive, DecimalText(snapshot.busy).c_str());
  SetDlgItemText(kPort, DecimalText(snapshot.port).c_str());
  SetDlgItemText(kBytesReceived, FormatByteCount(snapshot.received).c_str());
  SetDlgItemText(kBytesSent, FormatByteCount(snapshot.sent).c_str());
  SetDlgItemText(kTotalBytes, FormatByteCount(snapshot.total).c_str());
}

void CServerDlg::UpdateRows(const ServerSnapshot& snapshot) {
  const auto numbered = [](std::uint32_t number) {
    return [number](const ClientRow& row) { return row.number == number; };
  };
  // Gone clients: the rows below move up.
  for (int row = int(rows_.size()) - 1; row >= 0; --row) {
    if (std::none_of(snapshot.clients.begin(), snapshot.clients.end(), numbered(rows_[std::size_t(row)].number))) {
      list_.DeleteItem(row);
      rows_.erase(rows_.begin() + row);
    }
  }
  for (const ClientRow& client : snapshot.clients) {
    const auto at = std::find_if(rows_.begin(), rows_.end(), numbered(client.number));
    if (at != rows_.end()) {
      if (!(*at == client)) {
        *at = client;
        WriteRow(int(at - rows_.begin()));
      }
      continue;
    }
    // A new client goes above the first row whose shown name is greater, ignoring case.
    int row = 0;
    while (row < list_.GetItemCount() && strcasecmp(list_.GetItemText(row, 0).c_str(), client.hostName.c_str()) <= 0) ++row;
    rows_.insert(rows_.begin() + row, client);
    list_.InsertItem(row, "");
    WriteRow(row);
  }
}

void CServerDlg::WriteRow(int row) {
  const ClientRow& client = rows_[std::size_t(row)];
  list_.SetItemText(row, 0, resolveNames_ ? client.hostName : client.address);
  list_.SetItemText(row, 1, FormatByteCount(client.received).c_str());
  list_.SetItemText(row, 2, FormatByteCount(client.sent).c_str());
}

void CServerDlg::OnResolve() {
  resolveNames_ = resolve_.GetCheck() == winlite::BST_CHECKED;
  list_.DeleteColumn(0);
  list_.InsertColumn(0, resolveNames_ ? "Hostname" : "IP-Address", winlite::LVCFMT_RIGHT, 100);
  for (int row = 0; row < int(rows_.size()); ++row) WriteRow(row);
}

void CServerDlg::OnListRightClick(winlite::NMHDR* header) {
  const auto* click = reinterpret_cast<const winlite::NMITEMACTIVATE*>(header);
  if (click->iItem < 0 || click->iItem >= int(rows_.size())) return;
  selectedClient_ = rows_[std::size_t(click->iItem)].number;
  const winlite::POINT at = winlite::ClientToScreen(list_.m_hWnd, click->ptAction);
  mfclite::CMenu menu;
  menu.m_hMenu = winlite::LoadPopupMenu(ClientMenu(), 0);
  menu.TrackPopupMenu(winlite::TPM_LEFTALIGN | winlite::TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CServerDlg::OnCloseClient() {
  if (MessageBox("Do you really want to close this client?", "Close Client",
                 winlite::MB_YESNO | winlite::MB_ICONQUESTION) == winlite::IDYES)
    server_.CloseClientNumbered(selectedClient_);
}

void CServerDlg::OnAllClientsGone() {
  if (!rows_.empty() || noClients_ != nullptr || terminating_) return;
  CNoClientsDlg question(names_.product, this);
  noClients_ = &question;
  const std::intptr_t answer = question.DoModal();
  noClients_ = nullptr;
  if (answer == kYes) Terminate(1);
}
