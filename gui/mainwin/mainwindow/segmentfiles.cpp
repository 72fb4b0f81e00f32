// segmentfiles.cpp - segments imported from and exported to a file of the server's computer, as
// the import and export dialogs name them; failures are shown
#include <string>

#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "mainwin/segmenttransfer.h"
#include "oikit/ndmsw.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/scpiquote.h"
#include "segments/vyrsegmentpool.h"
#include "segmentsupport.h"

namespace {

// The command on the GUI's handle under the wait cursor; a failure is shown.
void SendShown(const Dstring& tail, ConditionList& conditions) {
  NDMsw::SetWaitCursor(1);
  Dstring answer;
  const int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + tail, answer, conditions);
  NDMsw::SetWaitCursor(0);
  panelcore::ShowFailure(conditions, result);
}

// The part of a path behind its last slash or backslash.
Dstring LastPathPart(const Dstring& path) {
  const std::string text = path.c_str();
  const std::size_t separator = text.find_last_of("\\/");
  return separator == std::string::npos ? path : Dstring(text.substr(separator + 1).c_str());
}

}  // namespace

void MainWinMainWindow::ImportSegments() {
  ConditionList conditions;
  MainWinImportSegmentsTransferBuffer buffer;
  if (int result = GetCurrentSetting(buffer.mSettingName, conditions)) {
    panelcore::ShowFailure(conditions, result);
    return;
  }
  if (MainWinImportSegments::LoadProcess(&buffer) == nullptr) return;
  // The server takes the overwrite flag as a number.
  SendShown(":MMEM:SEGM:LOAD " + ScpiQuoted(buffer.mFileName) + "," + (buffer.mOverwrite != 0 ? "1" : "0") + "," +
                ScpiQuoted(buffer.mSettingName),
            conditions);
}

void MainWinMainWindow::ExportSegments() {
  ConditionList conditions;
  MainWinExportSegmentsTransferBuffer buffer;
  if (MainWinExportSegments::LoadProcess(&buffer) == nullptr) return;
  Dstring setting;
  if (buffer.mAll != 0) {
    if (buffer.mGlobal == 0)
      if (int result = GetCurrentSetting(setting, conditions)) return panelcore::ShowFailure(conditions, result);
    SendShown(":MMEM:SEGM:SAVE " + ScpiQuoted(buffer.mFileName) + "," + ScpiQuoted(setting), conditions);
    return;
  }
  Dstring path;
  if (int result = VyrSegmentPool::RealPath(buffer.mSegmentName, path, conditions))
    return panelcore::ShowFailure(conditions, result);
  if (std::string(path.c_str()).rfind(kGlobalSegments, 0) != 0)
    if (int result = GetCurrentSetting(setting, conditions)) return panelcore::ShowFailure(conditions, result);
  SendShown(":MMEM:SEGM:SAVE " + ScpiQuoted(buffer.mFileName) + "," + ScpiQuoted(setting) + "," +
                ScpiQuoted(LastPathPart(path)),
            conditions);
}
