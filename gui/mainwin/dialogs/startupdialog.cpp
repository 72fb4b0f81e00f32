// startupdialog.cpp - the start-up dialog: the server panel, the system panel, the setting panel
// and the show-at-start check button, kept in line with the working set
#include "mainwin/startupdialog.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "guidebook/ndhelp.h"
#include "handlers.h"
#include "mainwin/networkproperties.h"
#include "mainwin/systemdialog.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndlbox.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/startupchoice.h"
#include "riglink/vyrinstrument.h"

namespace {

using panelcore::kLockedByOtherClient;
using Dlg = StartUpDialog;

constexpr int kCloseBoxRequest = 2;  // the kit's close request

StartUpDialog::NetworkProc networkProc = NetworkProperties::LoadProcess;
StartUpDialog::SystemProc systemProc = SystemDialog::LoadProcess;


void Select(NDWgt* button, bool selected) {
  if (auto* radio = dynamic_cast<NDCBut*>(button)) radio->SetState(selected ? 1 : 0);
}

}  // namespace

void StartUpDialog::SetSubDialogs(NetworkProc network, SystemProc system) {
  networkProc = network != nullptr ? network : NetworkProperties::LoadProcess;
  systemProc = system != nullptr ? system : SystemDialog::LoadProcess;
}

StartUpDialog::StartUpDialog(StartUpConfig* config) : NDWin("StartUp", "Dialog"), mCaller(config) {
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallMember<Dlg, &Dlg::HitPButOK>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<Dlg, &Dlg::HitPButCancel>, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, CallMember<Dlg, &Dlg::HitPButHelp>, this);
  SetWgtNfyHandler("PanelSystem.PButReconnectSystem", NDPBut::kNfyHit, CallMember<Dlg, &Dlg::HitPButReconnectSystem>,
                   this);
  SetWgtNfyHandler("PanelServer.PButChangeServer", NDPBut::kNfyHit, CallMember<Dlg, &Dlg::HitPButChangeServer>, this);
  SetWgtNfyHandler("PanelSystem.PButChangeSystem", NDPBut::kNfyHit, CallMember<Dlg, &Dlg::HitPButChangeSystem>, this);
  SetWgtNfyHandler("PanelSetting.RButOpen", NDCBut::kNfyHit, CallMember<Dlg, &Dlg::HitRButOpen>, this);
  SetWgtNfyHandler("PanelSetting.RButNew", NDCBut::kNfyHit, CallMember<Dlg, &Dlg::HitRButNew>, this);
  SetWgtNfyHandler("PanelSetting.RButUse", NDCBut::kNfyHit, CallMember<Dlg, &Dlg::HitRButUse>, this);
  SetWgtNfyHandler("PanelSetting.PanelCableDelays.RButIncludeCableDelays", NDCBut::kNfyHit,
                   CallMember<Dlg, &Dlg::HitRButIncludeCableDelays>, this);
  SetWgtNfyHandler("PanelSetting.PanelCableDelays.RButExcludeCableDelays", NDCBut::kNfyHit,
                   CallMember<Dlg, &Dlg::HitRButExcludeCableDelays>, this);
  SetWgtNfyHandler("PanelSetting.PanelCableDelays.RButLoadOnlyCableDelays", NDCBut::kNfyHit,
                   CallMember<Dlg, &Dlg::HitRButLoadOnlyCableDelays>, this);
  SetWgtNfyHandler("CButOnStartupShowDialog", NDCBut::kNfyHit, CallMember<Dlg, &Dlg::HitCButOnStartupShowDialog>,
                   this);
  SetWgtNfyHandler("PanelSetting.LBoxSettings", NDLBox::kNfySelChanged,
                   CallMember<Dlg, &Dlg::CellSelOperationLBoxSettings>, this);
  RegisterForRequest(kCloseBoxRequest);
}

StartUpConfig* StartUpDialog::LoadProcess(StartUpConfig* config) {
  std::string label;
  NDStrR::Format(label, NDStrR::Load("StartUp", "StrRDialogTitle").c_str(),
                 {NDFmtArg(static_cast<long>(panelcore::GetConfigParamSet()))});
  StartUpDialog dialog(config);
  dialog.SetLabel(label.c_str());
  // Run modally from the start, it opens as a dialog of the desktop, not as a main frame.
  void* result = dialog.Process();
  dialog.Terminate();
  return static_cast<StartUpConfig*>(result);
}

void StartUpDialog::NfyInit() {
  mWorking = *mCaller;
  NDWin::NfyInit();
  ConditionList conditions;
  UpdateServerPanel(conditions);
  UpdateSystemPanel(conditions);
  UpdateSettingPanel(1, conditions);
  UpdateOnStartupPanel();
  UpdateState();
}

int StartUpDialog::UpdateServerPanel(ConditionList&) {
  auto* server = dynamic_cast<NDSTEd*>(GetNamedWgt("PanelServer.STEdServer"));
  auto* port = dynamic_cast<NDSTEd*>(GetNamedWgt("PanelServer.STEdPort"));
  if (server == nullptr || port == nullptr) return 0;
  riglink::VyrInstrument* instrument = mWorking.GetInstrument();
  if (instrument == nullptr) {
    server->SetText("");
    port->SetText("");
    return 0;
  }
  const Dstring host = instrument->GetHost();
  server->SetText(host == panelcore::kLocalServerIP ? NDStrR::Load("StartUp", "StrRLocalHost").c_str() : host.c_str());
  port->SetText(instrument->GetPort());
  return 0;
}

int StartUpDialog::UpdateSystemPanel(ConditionList& conditions) {
  NDWgt* panel = GetNamedWgt("PanelSystem");
  const bool connected = mWorking.IsConnected() != 0;
  EnableIf(panel, connected);
  if (!connected) return 0;
  Dstring system;
  int result = 0;
  if (mWorking.GetHandle().length() != 0) result = mWorking.GetCurrentResource(system, conditions);
  if (auto* text = dynamic_cast<NDSTEd*>(GetNamedWgt("PanelSystem.STEdSystem"))) text->SetText(system.c_str());
  return result;
}

int StartUpDialog::UpdateSettingPanel(unsigned refill, ConditionList& conditions) {
  auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("PanelSetting.LBoxSettings"));
  int result = 0;
  if (refill != 0 && mWorking.GetHandle().length() != 0) {
    mNames.clear();
    if (list != nullptr) list->SetRowCount(0);
    DataParcel names;
    result = mWorking.ListSettings(names, conditions);
    if (result == 0) {
      for (unsigned long i = 0; i < names.length(); ++i)
        if (names[i].ValueType() == DIstringT) mNames.push_back(names[i].s().c_str());
      for (size_t row = 0; list != nullptr && row < mNames.size(); ++row) {
        list->AppendRow({mNames[row]});
        if (mWorking.GetSetting() == mNames[row].c_str()) {
          list->SelectRow(static_cast<int>(row));
          list->SetFocusRow(static_cast<int>(row));
          list->ScrollRowIntoView(static_cast<int>(row));
        }
      }
    }
  }
  if (refill != 0 && mWorking.GetSettingOption() == panelcore::kSettingNone)
    mWorking.SetSettingOption(mWorking.GetSetting() == "UNTITLED" || mNames.empty() ? panelcore::kSettingUse
                                                                                   : panelcore::kSettingOpen);
  const bool hasNames = !mNames.empty();
  const int option = mWorking.GetSettingOption();
  EnableIf(GetNamedWgt("PanelSetting"), mWorking.GetHandle().length() != 0);
  EnableIf(GetNamedWgt("PanelSetting.RButOpen"), hasNames);
  Select(GetNamedWgt("PanelSetting.RButOpen"), hasNames && option == panelcore::kSettingOpen);
  Select(GetNamedWgt("PanelSetting.RButNew"), option == panelcore::kSettingNew);
  Select(GetNamedWgt("PanelSetting.RButUse"), option == panelcore::kSettingUse);
  const bool opening = hasNames && option == panelcore::kSettingOpen;
  EnableIf(GetNamedWgt("PanelSetting.PanelCableDelays"), opening);
  EnableIf(list, opening);
  if (list != nullptr)
    list->SetBgColor(dynamic_cast<NDColor*>(NDRLib::Find("StartUp", opening ? "LBoxDefBgColor" : "PanelDefBgColor")));
  const Dstring& delay = mWorking.GetCableDelay();
  Select(GetNamedWgt("PanelSetting.PanelCableDelays.RButIncludeCableDelays"), delay == "YDEL");
  Select(GetNamedWgt("PanelSetting.PanelCableDelays.RButExcludeCableDelays"), delay == "NDEL");
  Select(GetNamedWgt("PanelSetting.PanelCableDelays.RButLoadOnlyCableDelays"), delay == "ODEL");
  Invalidate();
  return result;
}

void StartUpDialog::UpdateOnStartupPanel() {
  Select(GetNamedWgt("CButOnStartupShowDialog"), mWorking.GetShowDialog() != 0);
}

void StartUpDialog::UpdateState() {
  EnableIf(GetNamedWgt("PButOK"), mWorking.IsComplete() != 0);
  NDWgt* reconnect = GetNamedWgt("PanelSystem.PButReconnectSystem");
  if (reconnect == nullptr) return;
  if (VYREnvironment::GetEnv(VYRKESSUSERLEVEL) == "R&D")
    reconnect->Show();
  else
    reconnect->Hide();
  EnableIf(reconnect, mWorking.GetHandle().length() != 0);
}

void StartUpDialog::HitPButOK() {
  *mCaller = mWorking;
  EndModal(mCaller);
}

void StartUpDialog::HitPButCancel() {
  ConditionList conditions;
  panelcore::ShowFailure(conditions, mWorking.Release(conditions));
  // The caller's set shares the connection and handle the dialog began with; they are given up
  // now, or were by a change of server or system, so the caller's set no longer names them.
  mCaller->Forget();
  EndModal(nullptr);
}

void StartUpDialog::NfyRequest(int request) {
  if (request == kCloseBoxRequest) HitPButCancel();
}

void StartUpDialog::HitPButHelp() { NDHelp::HelpOnWindow(this); }

void StartUpDialog::SetOption(int option) {
  mWorking.SetSettingOption(option);
  ConditionList conditions;
  UpdateSettingPanel(0, conditions);
  UpdateOnStartupPanel();
  UpdateState();
}

void StartUpDialog::HitRButOpen() { SetOption(panelcore::kSettingOpen); }
void StartUpDialog::HitRButNew() { SetOption(panelcore::kSettingNew); }
void StartUpDialog::HitRButUse() { SetOption(panelcore::kSettingUse); }

void StartUpDialog::SetCableDelay(const char* option) {
  mWorking.SetCableDelay(option);
  ConditionList conditions;
  UpdateSettingPanel(0, conditions);
}

void StartUpDialog::HitRButIncludeCableDelays() { SetCableDelay("YDEL"); }
void StartUpDialog::HitRButExcludeCableDelays() { SetCableDelay("NDEL"); }
void StartUpDialog::HitRButLoadOnlyCableDelays() { SetCableDelay("ODEL"); }

void StartUpDialog::HitCButOnStartupShowDialog() {
  if (const auto* check = dynamic_cast<NDCBut*>(GetNamedWgt("CButOnStartupShowDialog")))
    mWorking.SetShowDialog(check->GetState());
  ConditionList conditions;
  UpdateSettingPanel(0, conditions);
  UpdateOnStartupPanel();
  UpdateState();
}

void StartUpDialog::CellSelOperationLBoxSettings() {
  const auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("PanelSetting.LBoxSettings"));
  const int row = list != nullptr ? list->GetFocusRow() : ND_NOT_FOUND;
  const bool listed = row >= 0 && static_cast<size_t>(row) < mNames.size();
  mWorking.SetSetting(listed ? mNames[static_cast<size_t>(row)].c_str() : "");
  ConditionList conditions;
  UpdateSettingPanel(0, conditions);
  UpdateState();
}

void StartUpDialog::HitPButChangeServer() {
  NetworkPropertiesTransferBuffer buffer;
  riglink::VyrInstrument* instrument = mWorking.GetInstrument();
  buffer.mServer = instrument != nullptr ? Dstring(instrument->GetHost()) : VYREnvironment::GetEnv(VYRKESSSERVER);
  buffer.mPort = instrument != nullptr ? Dstring(instrument->GetPort()) : VYREnvironment::GetEnv(VYRKESSPORT);
  if (networkProc(&buffer) == nullptr) return;
  if (instrument != nullptr && buffer.mServer == instrument->GetHost() && buffer.mPort == instrument->GetPort()) return;
  ConditionList conditions;
  int result = 0;
  if (mWorking.IsConnected() != 0) {
    if (mWorking.GetHandle().length() != 0) result = mWorking.CloseSystem(conditions, 0);
    if (result == 0) result = mWorking.Disconnect(conditions);
  }
  if (result == 0) result = mWorking.Connect(buffer.mServer, buffer.mPort, conditions);
  if (result == kLockedByOtherClient) return;
  panelcore::ShowFailure(conditions, result);
  ConditionList updates;
  mNames.clear();
  int update = UpdateServerPanel(updates);
  update = std::max(update, UpdateSystemPanel(updates));
  update = std::max(update, UpdateSettingPanel(0, updates));
  UpdateState();
  panelcore::ShowFailure(updates, update);
}

void StartUpDialog::HitPButChangeSystem() {
  ConditionList conditions;
  Dstring proposal;
  if (mWorking.GetHandle().length() != 0) {
    const int result = mWorking.GetCurrentResource(proposal, conditions);
    if (result != 0) {
      panelcore::ShowFailure(conditions, result);
      return;
    }
  }
  SystemDialogTransferBuffer buffer;
  buffer.mInstrument = mWorking.GetInstrument();
  buffer.mResource = proposal;
  if (systemProc(&buffer) == nullptr) return;
  int result = 0;
  if (mWorking.GetHandle().length() != 0) result = mWorking.CloseSystem(conditions, 0);
  if (result == 0) result = mWorking.OpenSystem(buffer.mResource, conditions, 0);
  panelcore::ShowFailure(conditions, result);
  if (result == kLockedByOtherClient) return;
  mNames.clear();
  ConditionList systemConditions;
  const int system = UpdateSystemPanel(systemConditions);
  ConditionList settingConditions;
  const int setting = UpdateSettingPanel(1, settingConditions);
  UpdateState();
  if (setting != 0)
    panelcore::ShowFailure(settingConditions, setting);
  else
    panelcore::ShowFailure(systemConditions, system);
}

void StartUpDialog::HitPButReconnectSystem() {
  if (mWorking.GetHandle().length() == 0) return;
  NDMsw::SetWaitCursor(1);
  ConditionList conditions;
  Dstring system;
  int result = mWorking.GetCurrentResource(system, conditions);
  if (result == 0) result = mWorking.CloseSystem(conditions, 1);
  if (result == 0) result = mWorking.OpenSystem(system, conditions, 1);
  NDMsw::SetWaitCursor(0);
  panelcore::ShowFailure(conditions, result);
  if (result == kLockedByOtherClient) return;
  mNames.clear();
  ConditionList updates;
  UpdateSystemPanel(updates);
  UpdateSettingPanel(1, updates);
  UpdateState();
}
