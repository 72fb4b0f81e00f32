// deskewpan.cpp - the deskew window's scrolling panel: construction, scroll routing and the
// removal of its rows
#include "segments/deskewpan.h"

#include "oikit/ndscroll.h"
#include "oikit/ndtbar.h"
#include "oikit/ndwidgets.h"
#include "panelcore/vyrparfield.h"

NDPFld DeskewPan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void DeskewPan::CppRegister() { RegisterAs("DeskewPan", VyrPanel::Class()); }

DeskewPan::DeskewPan() : DeskewPan(Class(), nullptr) {}

DeskewPan::DeskewPan(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<DeskewPan, VyrPanel>(klass, construct) {
  Construct();
}

DeskewPan::~DeskewPan() = default;

void DeskewPan::Construct() {
  mScrollBar = dynamic_cast<NDSb*>(GetNamedWgt("SbScroll"));
  if (mScrollBar) mScrollBar->SetNfyHandler(NDSb::kNfyScroll, _ProposeScroll, this);
  mLabelAreas.clear();
  mDelayFields.clear();
  mMeasureButtons.clear();
  mRowsBuilt = 0;
  mFirstEntryShown = 0;
  mAdjustMode = 1;
}

int DeskewPan::_ProposeScroll(NDRes* source, int nfy, void* data) {
  const auto* info = static_cast<const NDSbInfo*>(data);
  if (info) static_cast<DeskewPan*>(source->GetNfyHandlerClientData(nfy))->ProposeScroll(info->pos);
  return 0;
}

void DeskewPan::ProposeScroll(long position) {
  mFirstEntryShown = static_cast<std::uint16_t>(position < 0 ? 0 : position);
}

void DeskewPan::RemoveCompWidgets() {
  if (IsInEditor()) return;
  // A component deleted leaves the panel first; a delay field takes its unit label along.
  for (std::size_t row = 0; row < mRowsBuilt; ++row) {
    if (row < mLabelAreas.size()) NDResDelete(mLabelAreas[row]);
    if (row < mDelayFields.size()) NDResDelete(mDelayFields[row]);
    if (row < mMeasureButtons.size()) NDResDelete(mMeasureButtons[row]);
  }
  mLabelAreas.clear();
  mDelayFields.clear();
  mMeasureButtons.clear();
  mRowsBuilt = 0;
}

void DeskewPan::NfyEnd() {
  RemoveCompWidgets();
  VyrPanel::NfyEnd();
}
