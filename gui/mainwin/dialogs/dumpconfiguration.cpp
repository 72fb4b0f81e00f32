// dumpconfiguration.cpp - the dump dialog: detailed or short, and the destination file, picked
// on the server's computer from the folder of the last pick
#include "mainwin/dumpconfiguration.h"

#include "basetypes/conditionlist.h"
#include "handlers.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "panelcore/entrypoints.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "mainwin/filepicking.h"

namespace {

using Dump = MainWinDumpConfiguration;
constexpr const char* kFolderKey = "DUMPCONFIG_PATH";

NDSTEd* FileField(const NDWin& dialog) {
  return dynamic_cast<NDSTEd*>(dialog.GetNamedWgt("PanelDestination.STEdFilename"));
}

NDCBut* DetailedButton(const NDWin& dialog) {
  return dynamic_cast<NDCBut*>(dialog.GetNamedWgt("PanelMode.RButDetailed"));
}

}  // namespace

MainWinDumpConfiguration::MainWinDumpConfiguration(MainWinDumpConfigurationTransferBuffer* buffer)
    : NDWin("MainWin", "DumpConfiguration"), mBuffer(buffer) {
  SetWgtNfyHandler("PanelDestination.PButBrowse", NDPBut::kNfyHit, CallMember<Dump, &Dump::HitPButBrowse>, this);
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallMember<Dump, &Dump::HitPButOK>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<Dump, &Dump::HitPButCancel>, this);
}

MainWinDumpConfigurationTransferBuffer* MainWinDumpConfiguration::LoadProcess(
    MainWinDumpConfigurationTransferBuffer* buffer) {
  MainWinDumpConfiguration dialog(buffer);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return static_cast<MainWinDumpConfigurationTransferBuffer*>(result);
}

void MainWinDumpConfiguration::NfyInit() {
  NDWin::NfyInit();
  if (NDCBut* detailed = DetailedButton(*this)) detailed->SetState(mBuffer->mDetailed != 0 ? 1 : 0);
  if (auto* brief = dynamic_cast<NDCBut*>(GetNamedWgt("PanelMode.RButShort")))
    brief->SetState(mBuffer->mDetailed != 0 ? 0 : 1);
  if (NDSTEd* file = FileField(*this)) file->SetText(mBuffer->mFilename.c_str());
}

void MainWinDumpConfiguration::HitPButBrowse() {
  ConditionList conditions;
  FWBlocker blocker("MainWinDumpConfiguration::HitPButBrowse", conditions);
  if (blocker.Block() != 0) return;
  int exists = 0;
  int result = VYRSystemProfile::Exists(kFolderKey, exists, conditions);
  Dstring folder = "c:\\";
  if (result == 0 && exists != 0) result = VYRSystemProfile::GetValue(kFolderKey, folder, conditions);
  if (result != 0) {
    panelcore::ShowFailure(conditions, result);
    return;
  }
  FilePickData record;
  if (!PickFiles(record, folder, FP_SAVE_FILE, "(All Files)  *") || record.GetSaveFilename().length() == 0) return;
  panelcore::ShowFailure(conditions, VYRSystemProfile::SetValue(kFolderKey, record.GetInitialPath(), conditions));
  if (NDSTEd* file = FileField(*this)) file->SetText(record.GetSaveFilename().c_str());
}

void MainWinDumpConfiguration::HitPButOK() {
  const NDCBut* detailed = DetailedButton(*this);
  mBuffer->mDetailed = detailed != nullptr && detailed->GetState() != 0 ? 1 : 0;
  if (const NDSTEd* file = FileField(*this)) mBuffer->mFilename = file->GetText();
  EndModal(mBuffer);
}

void MainWinDumpConfiguration::HitPButCancel() { EndModal(nullptr); }
