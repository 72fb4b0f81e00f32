// dataconvwin.cpp - the data conversion dialog: the old coding's icons, the new coding's
// choice and the conversion on OK
#include "segments/dataconvwin.h"

#include <cstdint>

#include "basetypes/conditionlist.h"
#include "oikit/ndcbox.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "segments/dataconvmapping.h"
#include "segments/scrollpan.h"
#include "segments/vyrsegmentds.h"

namespace {

constexpr const char* kConvModule = "DataConv";

DataConvDataConvWin* ConvDialogOf(NDRes* source, int nfy) {
  return static_cast<DataConvDataConvWin*>(source->GetNfyHandlerClientData(nfy));
}

int ConvOkProc(NDRes* source, int nfy, void*) {
  ConvDialogOf(source, nfy)->HitPButOk();
  return 0;
}

int ConvCancelProc(NDRes* source, int nfy, void*) {
  ConvDialogOf(source, nfy)->HitPButCancel();
  return 0;
}

int ConvNewCodingProc(NDRes* source, int nfy, void* data) {
  const int index = data ? static_cast<NDCBoxEltSelectedNfy*>(data)->index : ND_NOT_FOUND;
  ConvDialogOf(source, nfy)->EltSelectedCBoxNewCoding(index);
  return 0;
}

}  // namespace

DataConvDataConvWin::DataConvDataConvWin(VyrSegmentDs* segment) : NDWin(kConvModule, "DataConvWin"), mSegment(segment) {
  SetWgtNfyHandler("PButOk", NDPBut::kNfyHit, ConvOkProc, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, ConvCancelProc, this);
  SetWgtNfyHandler("CBoxNewCoding", NDCBox::kNfyEltSelected, ConvNewCodingProc, this);
}

unsigned DataConvDataConvWin::LoadProcess(VyrSegmentDs* segment) {
  DataConvDataConvWin dialog(segment);
  dialog.Init();
  const unsigned result = dialog.Process() == &dialog ? 1 : 0;
  dialog.Terminate();
  return result;
}

ScrollPan* DataConvDataConvWin::Panel() const { return dynamic_cast<ScrollPan*>(GetNamedWgt("ScrollPanel")); }

void DataConvDataConvWin::ReadOldCoding() {
  if (!mSegment) return;
  ConditionList conditions;
  FWBlocker blocker("DataConvDataConvWin::GetOldStateString", conditions);
  int result = blocker.Block();
  Dstring coding;
  if (result == 0) result = mSegment->GetCoding(coding, conditions, 0);
  if (result == 0) mOldCoding = coding;
  else if (result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

void DataConvDataConvWin::NfyInit() {
  NDWin::NfyInit();
  ReadOldCoding();
  const Dstring states = ConversionStates(mOldCoding);
  for (unsigned long i = 0; i < states.length(); ++i) {
    auto* area = dynamic_cast<NDIArea*>(NDRes::LoadDetach(kConvModule, "IAreaTemplate"));
    if (!area) continue;
    NDRect16 box = area->GetBox();
    box.ori = {static_cast<std::int16_t>(94 + 13 * i), 7};
    area->SetBox(&box);
    AddWgtAtIndex(area, GetWgtCount());
    const char* icon = StateIconName(states.c_str()[i]);
    area->SetIcon(icon ? dynamic_cast<NDIcon*>(NDRLib::Find(kConvModule, icon)) : nullptr);
    area->Show();
    mOldStateAreas.push_back(area);
  }
  if (auto* box = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxNewCoding"))) {
    box->Init();  // its layout's codings become elements now, ahead of the other components
    if (box->GetCurElt() == ND_NOT_FOUND) box->SelectElt(0, 0);
    mNewCoding = box->GetEltLabel(box->GetCurElt());
  }
  if (ScrollPan* panel = Panel()) panel->SetNewCoding();
}

void DataConvDataConvWin::NfyEnd() {
  // A component deleted leaves the window first.
  for (NDIArea* area : mOldStateAreas) NDResDelete(area);
  mOldStateAreas.clear();
  NDWin::NfyEnd();
}

void DataConvDataConvWin::HitPButOk() {
  ScrollPan* panel = Panel();
  if (!panel || !mSegment) return;
  ConditionList conditions;
  FWBlocker blocker("DataConvDataConvWin::HitPButOk", conditions);
  NDMsw::SetWaitCursor(1);
  int result = blocker.Block();
  if (result == 0) result = mSegment->ConvertCoding(panel->GetNewCoding(), panel->GetNewMapping(), conditions);
  NDMsw::SetWaitCursor(0);
  if (result == 0) {
    EndModal(this);
    return;
  }
  if (result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

void DataConvDataConvWin::HitPButCancel() { EndModal(nullptr); }

void DataConvDataConvWin::EltSelectedCBoxNewCoding(int index) {
  auto* box = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxNewCoding"));
  if (!box || index < 0) return;
  mNewCoding = box->GetEltLabel(index);
  if (ScrollPan* panel = Panel()) panel->SetNewCoding();
}
