// exportsegments.cpp - the dialog that names what to export (all global, all local or one
// segment) and the file of the server's computer it goes to
#include "basetypes/conditionlist.h"
#include "handlers.h"
#include "mainwin/filepicking.h"
#include "mainwin/segmenttransfer.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"

namespace {

using SegmentsExport = MainWinExportSegments;

constexpr char kExportAllGlobal[] = "PanelSource.RButAllGlobal";
constexpr char kExportAllLocal[] = "PanelSource.RButAllLocal";
constexpr char kExportSingle[] = "PanelSource.RButSingle";
constexpr char kExportSegment[] = "PanelSource.STEdSegment";
constexpr char kExportFile[] = "PanelDestination.STEdFileName";
// The widgets that name the one segment.
const char* const kExportSegmentWidgets[] = {kExportSegment, "PanelSource.PButBrowseSegment", nullptr};

}  // namespace

MainWinExportSegments::MainWinExportSegments(MainWinExportSegmentsTransferBuffer* buffer)
    : MainWinSegmentTransfer("ExportSegments"), mBuffer(buffer) {
  SetWgtNfyHandler(kExportAllGlobal, NDPBut::kNfyHit, CallMember<SegmentsExport, &SegmentsExport::HitRButAll>, this);
  SetWgtNfyHandler(kExportAllLocal, NDPBut::kNfyHit, CallMember<SegmentsExport, &SegmentsExport::HitRButAll>, this);
  SetWgtNfyHandler(kExportSingle, NDPBut::kNfyHit, CallMember<SegmentsExport, &SegmentsExport::HitRButSingle>, this);
  SetWgtNfyHandler("PanelSource.PButBrowseSegment", NDPBut::kNfyHit, CallMember<SegmentsExport, &SegmentsExport::HitPButBrowseSegment>,
                   this);
  SetWgtNfyHandler("PanelDestination.PButBrowseFile", NDPBut::kNfyHit, CallMember<SegmentsExport, &SegmentsExport::HitPButBrowseFile>,
                   this);
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallMember<SegmentsExport, &SegmentsExport::HitPButOK>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<SegmentsExport, &SegmentsExport::HitPButCancel>, this);
}

MainWinExportSegmentsTransferBuffer* MainWinExportSegments::LoadProcess(MainWinExportSegmentsTransferBuffer* buffer) {
  MainWinExportSegments dialog(buffer);
  return static_cast<MainWinExportSegmentsTransferBuffer*>(dialog.Run());
}

void MainWinExportSegments::NfyInit() {
  NDWin::NfyInit();
  SetText(kExportFile, mBuffer->mFileName);
  SetText(kExportSegment, mBuffer->mSegmentName);
  const bool all = mBuffer->mAll != 0;
  Select(!all ? kExportSingle : mBuffer->mGlobal != 0 ? kExportAllGlobal : kExportAllLocal);
  EnableAll(kExportSegmentWidgets, !all);
}

void MainWinExportSegments::HitRButAll() { EnableAll(kExportSegmentWidgets, false); }
void MainWinExportSegments::HitRButSingle() { EnableAll(kExportSegmentWidgets, true); }

void MainWinExportSegments::HitPButBrowseSegment() {
  ConditionList conditions;
  FWBlocker blocker("MainWinExportSegments::HitPButBrowseSegment", conditions);
  if (blocker.Block() != 0) return;
  FilePickData record;
  if (PickFiles(record, "Segments", FP_SELECT_SEGMENT, nullptr) && record.GetNumFilenames() != 0)
    SetText(kExportSegment, record.GetSaveFilename());
}

void MainWinExportSegments::HitPButBrowseFile() {
  BrowseFile("MainWinExportSegments::HitPButBrowseFile", "EXPORTSEGMENT_PATH", FP_SAVE_FILE, kExportFile);
}

void MainWinExportSegments::HitPButOK() {
  mBuffer->mFileName = Text(kExportFile);
  mBuffer->mSegmentName = Text(kExportSegment);
  const bool global = Selected(kExportAllGlobal);
  mBuffer->mAll = global || Selected(kExportAllLocal) ? 1 : 0;
  mBuffer->mGlobal = global ? 1 : 0;
  EndModal(mBuffer);
}

void MainWinExportSegments::HitPButCancel() { EndModal(nullptr); }
