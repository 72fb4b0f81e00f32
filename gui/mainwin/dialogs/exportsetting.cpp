// exportsetting.cpp - the dialog that names the file the setting in force is exported to; its
// browse button picks the file on the server's computer, and OK asks before overwriting one
#include "mainwin/exportsetting.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "handlers.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/scpiquote.h"
#include "mainwin/filepicking.h"

namespace {

using Export = MainWinExportSetting;

// Whether the server's computer has the file; a failed query counts as no file, not as an error.
bool FileExists(const Dstring& name) {
  Dstring answer;
  return FrontdeskInst::Probe(FrontdeskInst::GetAppHandle() + ":MMEM:INF? " + ScpiQuoted(name), answer) == 0;
}

bool OverwriteAnswered(const Dstring& name) {
  NDAlrtRequest request{NDAlrtRequest::Kind::Custom, "", {}};
  NDStrR::Format(request.text, NDStrR::Load("MainWin", "StrRFileExists").c_str(), {name.c_str()});
  request.info.button1 = nd_answer::kYes;
  request.info.button2 = nd_answer::kNo;
  request.info.defaultButton = nd_answer::kNo;
  request.info.escapeAnswer = nd_answer::kNo;
  return NDAlrtW::Run(request) != nd_answer::kNo;
}

}  // namespace

MainWinExportSetting::MainWinExportSetting(ExportSettingTransferBuffer* buffer)
    : MainWinSettingTransfer("ExportSetting", "STEdFilename", "PanelExport", buffer) {
  SetWgtNfyHandler("PButBrowse", NDPBut::kNfyHit, CallMember<Export, &Export::HitPButBrowse>, this);
  SetWgtNfyHandler("PButOk", NDPBut::kNfyHit, CallMember<Export, &Export::HitPButOk>, this);
}

ExportSettingTransferBuffer* MainWinExportSetting::LoadProcess(ExportSettingTransferBuffer* buffer) {
  MainWinExportSetting dialog(buffer);
  return static_cast<ExportSettingTransferBuffer*>(dialog.Run());
}

void MainWinExportSetting::HitPButBrowse() {
  ConditionList conditions;
  FWBlocker blocker("MainWinExportSetting::HitPButBrowse", conditions);
  if (blocker.Block() != 0) return;
  const std::string text = Name().c_str();
  const std::size_t separator = text.find_last_of("\\/");
  FilePickData record;
  record.SetSaveFilename(separator == std::string::npos ? text.c_str() : text.substr(separator + 1).c_str());
  const Dstring folder = separator == std::string::npos ? text.c_str() : text.substr(0, separator).c_str();
  if (PickFiles(record, folder, FP_EXPORT_SETTING, "(All Files)  *") && record.GetSaveFilename().length() != 0)
    ShowName(record.GetSaveFilename());
}

void MainWinExportSetting::HitPButOk() {
  ConditionList conditions;
  FWBlocker blocker("MainWinExportSetting::HitPButOk", conditions);
  if (blocker.Block() != 0) return;
  const Dstring name = Name();
  if (FileExists(name) && !OverwriteAnswered(name)) {
    if (NDWgt* field = NameField()) field->SetFocus();
    return;
  }
  Accept();
}
