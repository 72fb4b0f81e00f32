// systemdialog.cpp - the systems of a firmware server with their "in use" state, refreshed twice
// a second while the dialog is open
#include "mainwin/systemdialog.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "guidebook/ndhelp.h"
#include "handlers.h"
#include "oikit/ndlbox.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "panelcore/startupchoice.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/scpiquote.h"
#include "parser/parseroutput.h"

namespace {

using panelcore::kLockedByOtherClient;
constexpr int kStatusColumn = 1;
using Sys = SystemDialog;

}  // namespace

SystemDialog::SystemDialog(SystemDialogTransferBuffer* buffer) : NDWin("System", "Dialog"), mBuffer(buffer) {
  SetWgtNfyHandler("LBoxResource", NDLBox::kNfyValidate, CallMember<Sys, &Sys::ValidateLBoxResource>, this);
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallMember<Sys, &Sys::HitPButOK>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<Sys, &Sys::HitPButCancel>, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, CallMember<Sys, &Sys::HitPButHelp>, this);
  SetWgtNfyHandler("LBoxResource", NDLBox::kNfySelChanged, CallMember<Sys, &Sys::CellSelOperationLBoxResource>, this);
}

SystemDialogTransferBuffer* SystemDialog::LoadProcess(SystemDialogTransferBuffer* buffer) {
  SystemDialog dialog(buffer);
  ConditionList conditions;
  void* result = nullptr;
  if (const int listed = dialog.GetResources(conditions)) {
    if (listed != kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, listed);
  } else {
    dialog.Init();
    dialog.Show();
    result = dialog.Process();
  }
  dialog.Terminate();
  return static_cast<SystemDialogTransferBuffer*>(result);
}

int SystemDialog::GetResources(ConditionList& conditions) {
  NDMsw::SetWaitCursor(1);
  Dstring answer;
  const int result = FrontdeskInst::Call(mBuffer->mInstrument, ":VYR:INST:RES:LIST? \"KESS\"", answer, conditions);
  NDMsw::SetWaitCursor(0);
  if (result != 0) return result;
  mResources.clear();
  ParserOutput reader(answer, conditions);
  DataParcel names;
  if (reader.Parse(names) < 0) return -1;
  for (unsigned long i = 0; i < names.length(); ++i)
    if (names[i].ValueType() == DIstringT) mResources.push_back({names[i].s().c_str(), ""});
  if (auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("LBoxResource"))) {
    list->SetRowCount(0);
    for (const Resource& resource : mResources) list->AppendRow({resource.name, ""});
  }
  return 0;
}

void SystemDialog::ShowStatus(int row) {
  auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("LBoxResource"));
  if (list == nullptr) return;
  const char* text = mResources[static_cast<size_t>(row)].used == "TRUE" ? "StrRisUsed" : "StrRisNotUsed";
  list->SetCellText(row, kStatusColumn, NDStrR::Load("System", text));
  list->Invalidate();
}

int SystemDialog::GetResourcesStatus(ConditionList& conditions) {
  for (size_t row = 0; row < mResources.size(); ++row) {
    Dstring answer;
    const Dstring command = ":VYR:INST:RES:USED? " + ScpiQuoted(mResources[row].name.c_str());
    if (int result = FrontdeskInst::Call(mInstrument, command, answer, conditions)) return result;
    if (mResources[row].used == answer.c_str()) continue;
    mResources[row].used = answer.c_str();
    ShowStatus(static_cast<int>(row));
  }
  return 0;
}

void SystemDialog::NfyInit() {
  NDWin::NfyInit();
  mInstrument = mBuffer->mInstrument;
  mResource = mBuffer->mResource;
  auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("LBoxResource"));
  // Its columns come from its own initialisation, which the status column needs first.
  if (list != nullptr) {
    list->Init();
    list->SetHeader({NDStrR::Load("System", "StrRAvailableResource"), NDStrR::Load("System", "StrRStatus")});
  }
  int found = ND_NOT_FOUND;
  for (size_t row = 0; row < mResources.size(); ++row)
    if (mResource == mResources[row].name.c_str()) found = static_cast<int>(row);
  if (found != ND_NOT_FOUND && list != nullptr) {
    list->SetFocusRow(found);
    list->SetFocus();
    list->SelectRow(found);
  } else {
    mResource = "";
  }
  NfyAlarm(kStatusAlarm);
  UpdateState();
}

void SystemDialog::NfyAlarm(int id) {
  if (id != kStatusAlarm) return;
  ConditionList dropped;
  GetResourcesStatus(dropped);
  StartAlarm(kStatusAlarm, kStatusPeriodMs);
}

void SystemDialog::NfyEnd() {
  StopAlarm(kStatusAlarm);
  NDWin::NfyEnd();
}

void SystemDialog::UpdateState() {
  if (NDWgt* ok = GetNamedWgt("PButOK")) {
    if (mResource.length() != 0)
      ok->Enable();
    else
      ok->Disable();
  }
}

void SystemDialog::CellSelOperationLBoxResource() {
  const auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("LBoxResource"));
  const int row = list != nullptr ? list->GetFocusRow() : ND_NOT_FOUND;
  mResource = row >= 0 && static_cast<size_t>(row) < mResources.size() ? mResources[static_cast<size_t>(row)].name.c_str() : "";
  UpdateState();
}

void SystemDialog::HitPButOK() {
  if (mResource.length() == 0) return;
  mBuffer->mInstrument = mInstrument;
  mBuffer->mResource = mResource;
  EndModal(mBuffer);
}

void SystemDialog::ValidateLBoxResource() { HitPButOK(); }
void SystemDialog::HitPButCancel() { EndModal(nullptr); }
void SystemDialog::HitPButHelp() { NDHelp::HelpOnWindow(this); }
