// opensetting.cpp - the dialog that names a stored setting to open; its browse button picks the
// name from the server's setting store
#include "mainwin/opensetting.h"

#include "basetypes/conditionlist.h"
#include "handlers.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"
#include "mainwin/filepicking.h"

namespace {
using Open = MainWinOpenSetting;
}  // namespace

MainWinOpenSetting::MainWinOpenSetting(OpenSettingTransferBuffer* buffer)
    : MainWinSettingTransfer("OpenSetting", "STEdSetting", "PanelSetting", buffer) {
  SetWgtNfyHandler("PButBrowse", NDPBut::kNfyHit, CallMember<Open, &Open::HitPButBrowse>, this);
  SetWgtNfyHandler("PButOk", NDPBut::kNfyHit, CallMember<Open, &Open::HitPButOk>, this);
}

OpenSettingTransferBuffer* MainWinOpenSetting::LoadProcess(OpenSettingTransferBuffer* buffer) {
  MainWinOpenSetting dialog(buffer);
  return static_cast<OpenSettingTransferBuffer*>(dialog.Run());
}

void MainWinOpenSetting::HitPButBrowse() {
  ConditionList conditions;
  FWBlocker blocker("MainWinOpenSetting::HitPButBrowse", conditions);
  if (blocker.Block() != 0) return;
  FilePickData record;
  if (PickFiles(record, "Settings", FP_OPEN_SETTING, "(All Settings)  *") && record.GetSaveFilename().length() != 0)
    ShowName(SettingWithoutFolder(record.GetSaveFilename()));
}

void MainWinOpenSetting::HitPButOk() { Accept(); }
