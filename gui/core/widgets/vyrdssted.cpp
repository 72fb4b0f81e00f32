// vyrdssted.cpp - the bound one-line text field
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"

namespace {

// The server's answer for a parameter without a value, as text and as a number.
bool IsNoValue(const Dstring& text) {
  return std::string(text.c_str()) == "CLAS" || std::strtod(text.c_str(), nullptr) == 9.91e37;
}

}  // namespace

NDPFld VyrDsSTEd::OiFields[] = {{"DsBaseName", 0, nd_field::kString, 2, 0, 0},
                                {"DsCmdName", 0, nd_field::kString, 2, 0, 0},
                                {"BgColorFailed", 0, nd_field::kRef, 2, 0, 0},
                                {"FgColorFailed", 0, nd_field::kRef, 2, 0, 0},
                                {"IsSetupConfigParameter", 0, nd_field::kShort, 2, 0, 0},
                                {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrDsSTEd::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrDsSTEd, mDsBaseName);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrDsSTEd, mDsCmdName);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrDsSTEd, mBgColorFailed);
  OiFields[3].offset = ND_FIELD_OFFSET(VyrDsSTEd, mFgColorFailed);
  OiFields[4].offset = ND_FIELD_OFFSET(VyrDsSTEd, mIsSetupConfigParameter);
  RegisterAs("VyrDsSTEd", NDSTEd::Class(), NfyValidate);
}
VyrDsSTEd::VyrDsSTEd() : VyrDsSTEd(Class(), nullptr) {}
VyrDsSTEd::VyrDsSTEd(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrDsSTEd, VyrDsBound<NDSTEd>>(klass, c) {}
VyrDsSTEd::VyrDsSTEd(const char* module, const char* name) : VyrKitClass<VyrDsSTEd, VyrDsBound<NDSTEd>>(module, name) {
  ApplyLayoutFields(Class());
}
VyrDsSTEd::~VyrDsSTEd() = default;

void VyrDsSTEd::NfyInit() {
  NDSTEd::NfyInit();
  RememberColours(*this);
  ConditionList conditions;
  if (!IsInEditor()) Bind(conditions);
}

void VyrDsSTEd::NfyEnd() {
  ConditionList conditions;
  if (!IsInEditor()) Unbind(conditions);
  NDSTEd::NfyEnd();
}

int VyrDsSTEd::Refresh(ConditionList& conditions) {
  VyrParamDs* source = IsInEditor() ? nullptr : Source();
  if (!source) return 0;
  Dstring text;
  const int result = source->QueryStrValue(text, conditions);
  SetText(IsNoValue(text) ? "" : text.c_str());
  ShowFailure(*this, source->IsFailed() != 0);
  return result;
}

int VyrDsSTEd::SendValue(ConditionList& conditions) {
  VyrParamDs* source = IsInEditor() ? nullptr : Source();
  if (!source) return 0;
  NDWaitCursor wait;
  return source->SetStrValue(Dstring(GetText()), conditions);
}

int VyrDsSTEd::NfyValidate(NDRes* source, int nfy, void*) {
  auto* field = dynamic_cast<VyrDsSTEd*>(source);
  if (nfy != NDSTEd::kNfyValidate || !field || field->losingFocus_) return 0;
  ConditionList conditions;
  field->SendValue(conditions);
  return 0;
}

void VyrDsSTEd::NfyDeactivate() {
  NDSTEd::NfyDeactivate();
  if (!HasFocus()) return;
  ConditionList conditions;
  SendValue(conditions);
}

void VyrDsSTEd::NfyFocusLost() {
  losingFocus_ = true;
  NDSTEd::NfyFocusLost();
  losingFocus_ = false;
  ConditionList conditions;
  SendValue(conditions);
}
