// importsegments.cpp - the dialog that names the file of the server's computer to import
// segments from, the pool they go to (a setting's or the global one) and whether they replace
// segments of the same name
#include "basetypes/conditionlist.h"
#include "guidebook/ndhelp.h"
#include "handlers.h"
#include "mainwin/filepicking.h"
#include "mainwin/segmenttransfer.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"

namespace {

using SegmentsImport = MainWinImportSegments;

constexpr char kImportFile[] = "PanelSource.STEdFileName";
constexpr char kImportLocal[] = "PanelDestination.PanelSegmentPool.RButLocal";
constexpr char kImportGlobal[] = "PanelDestination.PanelSegmentPool.RButGlobal";
constexpr char kImportSetting[] = "PanelDestination.STEdSetting";
constexpr char kImportOverwrite[] = "PanelOverwrite.RButYes";
constexpr char kImportKeep[] = "PanelOverwrite.RButNo";
// The widgets that name the setting, usable only for a setting's pool.
const char* const kImportSettingWidgets[] = {"PanelDestination.TAreaSetting", kImportSetting, "PanelDestination.PButBrowseSetting",
                                       nullptr};

}  // namespace

MainWinImportSegments::MainWinImportSegments(MainWinImportSegmentsTransferBuffer* buffer)
    : MainWinSegmentTransfer("ImportSegments"), mBuffer(buffer) {
  SetWgtNfyHandler(kImportLocal, NDPBut::kNfyHit, CallMember<SegmentsImport, &SegmentsImport::HitRButLocal>, this);
  SetWgtNfyHandler(kImportGlobal, NDPBut::kNfyHit, CallMember<SegmentsImport, &SegmentsImport::HitRButGlobal>, this);
  SetWgtNfyHandler("PanelSource.PButBrowseFile", NDPBut::kNfyHit, CallMember<SegmentsImport, &SegmentsImport::HitPButBrowseFile>, this);
  SetWgtNfyHandler("PanelDestination.PButBrowseSetting", NDPBut::kNfyHit,
                   CallMember<SegmentsImport, &SegmentsImport::HitPButBrowseSetting>, this);
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallMember<SegmentsImport, &SegmentsImport::HitPButOK>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<SegmentsImport, &SegmentsImport::HitPButCancel>, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, CallMember<SegmentsImport, &SegmentsImport::HitPButHelp>, this);
}

MainWinImportSegmentsTransferBuffer* MainWinImportSegments::LoadProcess(MainWinImportSegmentsTransferBuffer* buffer) {
  MainWinImportSegments dialog(buffer);
  return static_cast<MainWinImportSegmentsTransferBuffer*>(dialog.Run());
}

void MainWinImportSegments::NfyInit() {
  NDWin::NfyInit();
  SetText(kImportFile, mBuffer->mFileName);
  const bool global = mBuffer->mSettingName.length() == 0;
  Select(global ? kImportGlobal : kImportLocal);
  SetText(kImportSetting, mBuffer->mSettingName);
  EnableAll(kImportSettingWidgets, !global);
  Select(mBuffer->mOverwrite != 0 ? kImportOverwrite : kImportKeep);
}

void MainWinImportSegments::HitRButLocal() { EnableAll(kImportSettingWidgets, true); }
void MainWinImportSegments::HitRButGlobal() { EnableAll(kImportSettingWidgets, false); }

void MainWinImportSegments::HitPButBrowseFile() {
  BrowseFile("MainWinImportSegments::HitPButBrowseFile", "IMPORTSEGMENT_PATH", FP_OPEN_FILE, kImportFile);
}

void MainWinImportSegments::HitPButBrowseSetting() {
  ConditionList conditions;
  FWBlocker blocker("MainWinImportSegments::HitPButBrowseSetting", conditions);
  if (blocker.Block() != 0) return;
  FilePickData record;
  if (PickFiles(record, "Settings", FP_SELECT_SETTING, nullptr) && record.GetNumFilenames() != 0)
    SetText(kImportSetting, record.GetSaveFilename());
}

void MainWinImportSegments::HitPButOK() {
  const bool global = Selected(kImportGlobal);
  if (!global && Text(kImportSetting).length() == 0) {
    NDAlrtW::ShowInfo("Setting Name empty!");
    return;
  }
  mBuffer->mFileName = Text(kImportFile);
  mBuffer->mOverwrite = Selected(kImportOverwrite) ? 1 : 0;
  mBuffer->mSettingName = global ? Dstring() : Text(kImportSetting);
  EndModal(mBuffer);
}

void MainWinImportSegments::HitPButCancel() { EndModal(nullptr); }
void MainWinImportSegments::HitPButHelp() { NDHelp::HelpOnWindow(this); }
