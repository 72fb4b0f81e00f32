// vyrparlb.cpp - the display-only parameter field
#include "basetypes/conditionlist.h"
#include "oikit/ndresources.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrparfield.h"

NDPFld VyrParLb::OiFields[kOiFieldCount];

void VyrParLb::CppRegister() {
  FillOiFields<VyrParLb>(OiFields);
  RegisterAs("VyrParLb", VyrTArea::Class());
  LbUnitEd::CppRegister();
}
VyrParLb::VyrParLb() : VyrParLb(Class(), nullptr) {}
VyrParLb::VyrParLb(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrParLb, VyrParField<VyrTArea>>(klass, c) {}
VyrParLb::VyrParLb(const char* module, const char* name)
    : VyrKitClass<VyrParLb, VyrParField<VyrTArea>>(module, name) {
  ApplyLayoutFields(Class());
}
VyrParLb::~VyrParLb() = default;

VyrUnitLabel* VyrParLb::NewUnitLabel() const { return new LbUnitEd(); }

void VyrParLb::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker(BlockLabel("NfyInit").c_str(), conditions);
  const int blocked = blocker.Block();
  VyrTArea::NfyInit();
  RememberColours(*this);
  SetUpUnitLabel();
  if (!blocked && !IsInEditor() && IsBound()) Bind(conditions);
  if (!mIsEnabled) {
    Disable();
    mUnitLabel->Enable();
  }
}

void VyrParLb::NfyEnd() {
  EndField();
  VyrTArea::NfyEnd();
}

int VyrParLb::Bind(ConditionList& conditions) {
  const int result = VyrParField<VyrTArea>::Bind(conditions);
  // Shown only: the engine's collected writes leave this source out.
  if (VyrParamDs* source = Source()) source->SetReadOnly(1);
  return result;
}

void VyrParLb::ShowRead(const Dstring& answer, bool failed, ConditionList&) {
  mLastValueText = answer;
  ShowFailure(*this, failed);
  DisplayValue(mValue);
}

void VyrParLb::DisplayValue(double value) {
  SetLabel(mUnavailable ? "" : FormatValue(value).c_str());
  mBusy = false;
}
