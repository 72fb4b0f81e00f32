// vyrdsbuttons.cpp - the bound check and radio buttons
#include "basetypes/conditionlist.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"

namespace {

// The label of a bound button that draws its own (bound, not in the editor): none without a
// source, a failed source's in fgFailed; otherwise the kit's.
void DrawBoundLabel(NDCBut& button, NDRes*& fg, NDRes* fgFailed, VyrParamDs* source, bool own,
                    display::Canvas& canvas, const NDRect16& box) {
  if (own && !source) return;
  NDRes* const savedFg = fg;
  if (own && source->IsFailed() && fgFailed) fg = fgFailed;
  button.NDCBut::NfyDrawLabel(canvas, &box);
  fg = savedFg;
}

}  // namespace

// VyrDsCBut

NDPFld VyrDsCBut::OiFields[] = {{"DsBaseName", 0, nd_field::kString, 2, 0, 0},
                                {"DsCmdName", 0, nd_field::kString, 2, 0, 0},
                                {"OnValue", 0, nd_field::kString, 2, 0, 0},
                                {"OffValue", 0, nd_field::kString, 2, 0, 0},
                                {"BgColorFailed", 0, nd_field::kRef, 2, 0, 0},
                                {"FgColorFailed", 0, nd_field::kRef, 2, 0, 0},
                                {"IsSetupConfigFunction", 0, nd_field::kShort, 2, 0, 0},
                                {"IsSetupConfigParameter", 0, nd_field::kShort, 2, 0, 0},
                                {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrDsCBut::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrDsCBut, mDsBaseName);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrDsCBut, mDsCmdName);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrDsCBut, mOnValue);
  OiFields[3].offset = ND_FIELD_OFFSET(VyrDsCBut, mOffValue);
  OiFields[4].offset = ND_FIELD_OFFSET(VyrDsCBut, mBgColorFailed);
  OiFields[5].offset = ND_FIELD_OFFSET(VyrDsCBut, mFgColorFailed);
  OiFields[6].offset = ND_FIELD_OFFSET(VyrDsCBut, mIsSetupConfigFunction);
  OiFields[7].offset = ND_FIELD_OFFSET(VyrDsCBut, mIsSetupConfigParameter);
  RegisterAs("VyrDsCBut", NDCBut::Class());
}
VyrDsCBut::VyrDsCBut() : VyrDsCBut(Class(), nullptr) {}
VyrDsCBut::VyrDsCBut(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrDsCBut, VyrDsBound<NDCBut>>(klass, c) {}
VyrDsCBut::VyrDsCBut(const char* module, const char* name) : VyrKitClass<VyrDsCBut, VyrDsBound<NDCBut>>(module, name) {
  ApplyLayoutFields(Class());
}
VyrDsCBut::~VyrDsCBut() = default;

void VyrDsCBut::NfyInit() {
  NDCBut::NfyInit();
  ConditionList conditions;
  if (!IsInEditor()) Bind(conditions);
}

void VyrDsCBut::NfyEnd() {
  ConditionList conditions;
  if (!IsInEditor()) Unbind(conditions);
  NDCBut::NfyEnd();
}

int VyrDsCBut::Refresh(ConditionList& conditions) {
  VyrParamDs* source = IsInEditor() ? nullptr : Source();
  if (!source) return 0;
  Dstring text;
  const int result = ReadText(*source, text, conditions);
  if (mOnValue.Str() == text.c_str()) SetState(1);
  else if (mOffValue.Str() == text.c_str()) SetState(0);
  Invalidate();
  return result;
}

void VyrDsCBut::Hit() {
  NDCBut::Hit();
  VyrParamDs* source = IsInEditor() ? nullptr : Source();
  if (!source) return;
  ConditionList conditions;
  WriteText(*source, GetState() ? mOnValue.GetStr() : mOffValue.GetStr(), conditions);
}

void VyrDsCBut::NfyDrawLabel(display::Canvas& canvas, const NDRect16* box) {
  DrawBoundLabel(*this, mFg, mFgColorFailed, Source(), IsBound() && !IsInEditor(), canvas, *box);
}

// VyrDsRBut

NDPFld VyrDsRBut::OiFields[] = {{"DsBaseName", 0, nd_field::kString, 2, 0, 0},
                                {"DsCmdName", 0, nd_field::kString, 2, 0, 0},
                                {"OnValue", 0, nd_field::kString, 2, 0, 0},
                                {"BgColorFailed", 0, nd_field::kRef, 2, 0, 0},
                                {"FgColorFailed", 0, nd_field::kRef, 2, 0, 0},
                                {"IsDisabled", 0, nd_field::kShort, 2, 0, 0},
                                {"IsSetupConfigFunction", 0, nd_field::kShort, 2, 0, 0},
                                {"IsSetupConfigParameter", 0, nd_field::kShort, 2, 0, 0},
                                {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrDsRBut::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrDsRBut, mDsBaseName);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrDsRBut, mDsCmdName);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrDsRBut, mOnValue);
  OiFields[3].offset = ND_FIELD_OFFSET(VyrDsRBut, mBgColorFailed);
  OiFields[4].offset = ND_FIELD_OFFSET(VyrDsRBut, mFgColorFailed);
  OiFields[5].offset = ND_FIELD_OFFSET(VyrDsRBut, mIsDisabled);
  OiFields[6].offset = ND_FIELD_OFFSET(VyrDsRBut, mIsSetupConfigFunction);
  OiFields[7].offset = ND_FIELD_OFFSET(VyrDsRBut, mIsSetupConfigParameter);
  RegisterAs("VyrDsRBut", NDRBut::Class());
}
VyrDsRBut::VyrDsRBut() : VyrDsRBut(Class(), nullptr) {}
VyrDsRBut::VyrDsRBut(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrDsRBut, VyrDsBound<NDRBut>>(klass, c) {}
VyrDsRBut::VyrDsRBut(const char* module, const char* name) : VyrKitClass<VyrDsRBut, VyrDsBound<NDRBut>>(module, name) {
  ApplyLayoutFields(Class());
}
VyrDsRBut::~VyrDsRBut() = default;

void VyrDsRBut::SetIsDisabled(short disabled) {
  mIsDisabled = disabled;
  if (disabled) Disable();
  else Enable();
}

void VyrDsRBut::NfyInit() {
  NDRBut::NfyInit();
  ConditionList conditions;
  if (!IsInEditor()) Bind(conditions);
  if (mIsDisabled) Disable();
}

void VyrDsRBut::NfyEnd() {
  ConditionList conditions;
  if (!IsInEditor()) Unbind(conditions);
  NDRBut::NfyEnd();
}

int VyrDsRBut::Refresh(ConditionList& conditions) {
  VyrParamDs* source = IsInEditor() ? nullptr : Source();
  if (!source) return 0;
  Dstring text;
  const int result = ReadText(*source, text, conditions);
  // Only this button changes: the group's other buttons follow their own values.
  mState = mOnValue.Str() == text.c_str() ? 1 : 0;
  Invalidate();
  return result;
}

void VyrDsRBut::Hit() {
  NDRBut::Hit();
  VyrParamDs* source = IsInEditor() || mIsDisabled ? nullptr : Source();
  if (!source || !GetState()) return;
  ConditionList conditions;
  WriteText(*source, mOnValue.GetStr(), conditions);
}

void VyrDsRBut::NfyDrawLabel(display::Canvas& canvas, const NDRect16* box) {
  NDRect16 moved = *box;
  // The label box begins at 9.
  moved.ext.x = std::int16_t(moved.ext.x + moved.ori.x - 9);
  moved.ori.x = 9;
  DrawBoundLabel(*this, mFg, mFgColorFailed, Source(), IsBound() && !IsInEditor(), canvas, moved);
}
