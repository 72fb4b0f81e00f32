// opensetting.cpp - the dialog that names a stored setting to open, with its cable-delay choice;
// its browse button picks the name from the server's setting store
#include "mainwin/opensetting.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "guidebook/ndhelp.h"
#include "handlers.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"
#include "segments/filepickdata.h"
#include "segments/filepickdialog.h"

namespace {

using Open = MainWinOpenSetting;

bool Selected(NDWin* window, const char* name) {
  const auto* button = dynamic_cast<NDCBut*>(window->GetNamedWgt(name));
  return button != nullptr && button->GetState() != 0;
}

void Select(NDWin* window, const char* name, bool selected) {
  if (auto* button = dynamic_cast<NDCBut*>(window->GetNamedWgt(name))) button->SetState(selected ? 1 : 0);
}

}  // namespace

CableDelayFlags CableDelayFlags::Of(const Dstring& option) {
  if (option == "NDEL") return {1, 0};
  if (option == "ODEL") return {0, 1};
  return {1, 1};
}

const char* CableDelayFlags::Option() const {
  if (mLoadSetting != 0 && mLoadCableDelays == 0) return "NDEL";
  if (mLoadSetting == 0 && mLoadCableDelays != 0) return "ODEL";
  return "YDEL";
}

Dstring SettingWithoutFolder(const Dstring& name) {
  constexpr std::size_t kFolder = 9;
  const std::string text = name.c_str();
  if (text.size() >= kFolder && text.compare(0, 8, "Settings") == 0 && (text[8] == '\\' || text[8] == '/'))
    return Dstring(text.substr(kFolder).c_str());
  return name;
}

MainWinOpenSetting::MainWinOpenSetting(OpenSettingTransferBuffer* buffer)
    : NDWin("MainWin", "OpenSetting"), mBuffer(buffer) {
  SetWgtNfyHandler("PButBrowse", NDPBut::kNfyHit, CallMember<Open, &Open::HitPButBrowse>, this);
  SetWgtNfyHandler("PButOk", NDPBut::kNfyHit, CallMember<Open, &Open::HitPButOk>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<Open, &Open::HitPButCancel>, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, CallMember<Open, &Open::HitPButHelp>, this);
}

OpenSettingTransferBuffer* MainWinOpenSetting::LoadProcess(OpenSettingTransferBuffer* buffer) {
  MainWinOpenSetting dialog(buffer);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return static_cast<OpenSettingTransferBuffer*>(result);
}

void MainWinOpenSetting::NfyInit() {
  NDWin::NfyInit();
  if (auto* name = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdSetting"))) name->SetText(mBuffer->mSetting.c_str());
  const CableDelayFlags& flags = mBuffer->mFlags;
  Select(this, "PanelSetting.RButCableDelayYes", flags.mLoadSetting != 0 && flags.mLoadCableDelays != 0);
  Select(this, "PanelSetting.RButCableDelayNo", flags.mLoadSetting != 0 && flags.mLoadCableDelays == 0);
  Select(this, "PanelSetting.RButCableDelayOnly", flags.mLoadSetting == 0 && flags.mLoadCableDelays != 0);
}

void MainWinOpenSetting::HitPButBrowse() {
  ConditionList conditions;
  FWBlocker blocker("MainWinOpenSetting::HitPButBrowse", conditions);
  if (blocker.Block() != 0) return;
  FilePickData record;
  record.SetInitialPath("Settings");
  record.SetMode(FP_OPEN_SETTING);
  record.SetFilter("(All Settings)  *");
  record.SetSelectionMode(FP_SELECT_SINGLE);
  NDMsw::SetWaitCursor(1);
  const unsigned picked = FilepickFilePick::LoadProcess(&record);
  NDMsw::SetWaitCursor(0);
  if (picked != 0 || record.GetSaveFilename().length() == 0) return;
  if (auto* name = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdSetting")))
    name->SetText(SettingWithoutFolder(record.GetSaveFilename()).c_str());
}

void MainWinOpenSetting::HitPButOk() {
  if (const auto* name = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdSetting"))) mBuffer->mSetting = name->GetText();
  const bool yes = Selected(this, "PanelSetting.RButCableDelayYes");
  mBuffer->mFlags.mLoadSetting = yes || Selected(this, "PanelSetting.RButCableDelayNo") ? 1 : 0;
  mBuffer->mFlags.mLoadCableDelays = yes || Selected(this, "PanelSetting.RButCableDelayOnly") ? 1 : 0;
  EndModal(mBuffer);
}

void MainWinOpenSetting::HitPButCancel() { EndModal(nullptr); }
void MainWinOpenSetting::HitPButHelp() { NDHelp::HelpOnWindow(this); }
