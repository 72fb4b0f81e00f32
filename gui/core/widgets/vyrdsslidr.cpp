// vyrdsslidr.cpp - the bound slider: value times denominator, rounded half away from zero
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"

NDPFld VyrDsSlidr::OiFields[] = {{"DsBaseName", 0, nd_field::kString, 2, 0, 0},
                                 {"DsCmdName", 0, nd_field::kString, 2, 0, 0},
                                 {"ColorFailed", 0, nd_field::kRef, 2, 0, 0},
                                 {"ColorClashing", 0, nd_field::kRef, 2, 0, 0},
                                 {"Denominator1", 0, nd_field::kString, 2, 0, 0},
                                 {"Denominator2", 0, nd_field::kString, 2, 0, 0},
                                 {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrDsSlidr::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrDsSlidr, mDsBaseName);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrDsSlidr, mDsCmdName);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrDsSlidr, mColorFailed);
  OiFields[3].offset = ND_FIELD_OFFSET(VyrDsSlidr, mColorClashing);
  OiFields[4].offset = ND_FIELD_OFFSET(VyrDsSlidr, mDenominator1);
  OiFields[5].offset = ND_FIELD_OFFSET(VyrDsSlidr, mDenominator2);
  RegisterAs("VyrDsSlidr", NDSlidr::Class());
}
VyrDsSlidr::VyrDsSlidr() : VyrDsSlidr(Class(), nullptr) {}
VyrDsSlidr::VyrDsSlidr(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<VyrDsSlidr, VyrDsBound<NDSlidr>>(klass, c) {}
VyrDsSlidr::VyrDsSlidr(const char* module, const char* name)
    : VyrKitClass<VyrDsSlidr, VyrDsBound<NDSlidr>>(module, name) {
  ApplyLayoutFields(Class());
}
VyrDsSlidr::~VyrDsSlidr() = default;

NDColor* VyrDsSlidr::GetColorFailed() const { return dynamic_cast<NDColor*>(mColorFailed); }
NDColor* VyrDsSlidr::GetColorClashing() const { return dynamic_cast<NDColor*>(mColorClashing); }
void VyrDsSlidr::SetColorFailed(NDColor* color) { mColorFailed = color; }
void VyrDsSlidr::SetColorClashing(NDColor* color) { mColorClashing = color; }

void VyrDsSlidr::NfyInit() {
  NDSlidr::NfyInit();
  // The leading number of each text; a text that is no number gives 0.
  mDenominators[0] = std::strtod(mDenominator1.GetStr(), nullptr);
  mDenominators[1] = std::strtod(mDenominator2.GetStr(), nullptr);
  mNormalColour = mFg;
  ConditionList conditions;
  if (!IsInEditor()) Bind(conditions);
}

void VyrDsSlidr::NfyEnd() {
  ConditionList conditions;
  if (!IsInEditor()) Unbind(conditions);
  NDSlidr::NfyEnd();
}

void VyrDsSlidr::ShowThumbColour(const VyrParamDs& source) {
  NDRes* colour = mNormalColour;
  if (source.IsFailed()) colour = mColorFailed;
  else if (source.IsClashing()) colour = mColorClashing;
  if (colour == mFg) return;
  mFg = colour;
  Invalidate();
}

int VyrDsSlidr::Refresh(ConditionList& conditions) {
  if (mProposing) return 0;
  VyrParamDs* source = IsInEditor() ? nullptr : Source();
  if (!source) return 0;
  double value = 0;
  const int result = source->d(value, conditions);
  if (result != 0) return result;
  double min = 0, max = 0;
  GetScale(GetMainScale(), &min, &max);
  // std::round takes halves away from zero.
  const double position = std::round(value * GetDenominator(short(GetMainScale())));
  SetValue(std::fmin(std::fmax(position, min), max));
  ShowThumbColour(*source);
  return 0;
}

int VyrDsSlidr::NfyPropose(double position) {
  ConditionList conditions;
  FWBlocker blocker("VyrDsSlidr::NfyPropose", conditions);
  VyrParamDs* source = IsInEditor() ? nullptr : Source();
  if (!source || blocker.Block() != 0) return 1;
  const double denominator = GetDenominator(short(GetMainScale()));
  char text[64];
  std::snprintf(text, sizeof text, "%g", position / denominator);
  mProposing = true;
  double read = 0;
  const bool corrected = source->SetStrValue(Dstring(text), conditions) == 0 && source->d(read, conditions) == 0;
  mProposing = false;
  ShowThumbColour(*source);
  if (!corrected) return 1;
  SetValue(std::round(read * denominator));
  return 0;
}
