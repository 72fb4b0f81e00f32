// vyrparfield.cpp - what both parameter fields share: their views, the value read, the unit
// label's place, state and lifetime
#include "panelcore/vyrparfield.h"

#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "oikit/ndfield.h"
#include "oikit/ndwidgets.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/paramtext.h"
#include "panelcore/vyrparamds.h"

namespace {

// The instrument's answer for a value it does not have.
constexpr double kUnavailableValue = 9.91e37;

}  // namespace

template <class KitBase>
VyrParField<KitBase>::~VyrParField() {
  ConditionList conditions;
  Unbind(conditions);
  ReleaseUnitLabel();
}

template <class KitBase>
template <class Self>
void VyrParField<KitBase>::FillOiFields(NDPFld (&fields)[kOiFieldCount]) {
  const NDPFld table[kOiFieldCount] = {
      {"DsBaseName", ND_FIELD_OFFSET(Self, mDsBaseName), nd_field::kString, 2, 0, 0},
      {"DsCmdName", ND_FIELD_OFFSET(Self, mDsCmdName), nd_field::kString, 2, 0, 0},
      {"BgColorFailed", ND_FIELD_OFFSET(Self, mBgColorFailed), nd_field::kRef, 2, 0, 0},
      {"FgColorFailed", ND_FIELD_OFFSET(Self, mFgColorFailed), nd_field::kRef, 2, 0, 0},
      {"IsEnabled", ND_FIELD_OFFSET(Self, mIsEnabled), nd_field::kShort, 2, 0, 0},
      {"ShowUnits", ND_FIELD_OFFSET(Self, mShowUnits), nd_field::kShort, 2, 0, 0},
      {"IsSetupConfigParameter", ND_FIELD_OFFSET(Self, mIsSetupConfigParameter), nd_field::kShort, 2, 0, 0},
      {nullptr, 0, nd_field::kEnd, 0, 0, 0}};
  for (int i = 0; i < kOiFieldCount; ++i) fields[i] = table[i];
}

template <class KitBase>
std::string VyrParField<KitBase>::BlockLabel(const char* operation) const {
  return std::string(this->GetClass() ? this->GetClass()->GetName() : "VyrParEd") + "::" + operation;
}

template <class KitBase>
Dstring VyrParField<KitBase>::OwnerHeader() const {
  return this->IsBound() ? this->GetDsName() : Dstring("");
}

template <class KitBase>
UnitsData VyrParField<KitBase>::ShownUnits() const {
  UnitsData shown = mUnits;
  if (shown.exponent == kUnknownExponent) shown.exponent = 0;
  return shown;
}

template <class KitBase>
Dstring VyrParField<KitBase>::FormatValue(double value) const {
  return ::FormatValue(value, ShownUnits().exponent, Precision());
}

template <class KitBase>
void VyrParField<KitBase>::SetEnabledComplete(unsigned enable) {
  if (enable) this->Enable();
  else this->Disable();
  if (!mUnitLabel) return;
  if (enable) mUnitLabel->Enable();
  else mUnitLabel->Disable();
}

template <class KitBase>
int VyrParField<KitBase>::Refresh(ConditionList& conditions) {
  if (this->IsInEditor() || !this->IsBound()) return 0;
  VyrParamDs* source = this->Source();
  if (!source) return 0;
  FWBlocker blocker(BlockLabel("Refresh").c_str(), conditions);
  if (int result = blocker.Block()) return result;
  Dstring answer;
  const int result = source->QueryStrValue(answer, conditions);
  mValue = std::strtod(answer.c_str(), nullptr);
  mUnavailable = mValue == kUnavailableValue;
  ShowRead(answer, source->IsFailed() != 0, conditions);
  return result;
}

template <class KitBase>
int VyrParField<KitBase>::Bind(ConditionList& conditions) {
  if (!this->IsBound()) return 0;
  if (int result = VyrDsBound<KitBase>::Bind(conditions)) return result;
  if (!mUnitLabel) return 0;
  mLabelRegistered = true;
  return Dte::RegisterView(mUnitLabel->GetAttrName(), mUnitLabel, conditions, 0);
}

template <class KitBase>
int VyrParField<KitBase>::Unbind(ConditionList& conditions) {
  const int result = VyrDsBound<KitBase>::Unbind(conditions);
  if (!mLabelRegistered) return result;
  mLabelRegistered = false;
  const int label = Dte::UnregisterView(mUnitLabel->GetAttrName(), mUnitLabel, conditions);
  return result ? result : label;
}

template <class KitBase>
void VyrParField<KitBase>::PlaceUnitLabel() {
  if (!mUnitLabel) return;
  const NDRect16& field = this->GetBox();
  const NDRect16 box{{std::int16_t(field.ori.x + field.ext.x), field.ori.y},
                     {mUnitLabel->GetBox().ext.x, field.ext.y}};
  mUnitLabel->SetBox(&box);
}

template <class KitBase>
void VyrParField<KitBase>::SetUpUnitLabel() {
  mUnitLabel = NewUnitLabel();
  mUnitLabel->SetParEd(this);
  PlaceUnitLabel();
  if (!mShowUnits) mUnitLabel->Hide();
  if (NDPanel* panel = this->GetParent()) panel->AddWgtAtIndex(mUnitLabel, panel->GetWgtCount());
}

template <class KitBase>
void VyrParField<KitBase>::ReleaseUnitLabel() {
  if (!mUnitLabel) return;
  VyrUnitLabel* label = mUnitLabel;
  mUnitLabel = nullptr;
  label->SetParEd(nullptr);
  // A panel that is being deleted has let go of this field but still holds the label, and
  // deletes it itself.
  if (!this->GetParent() && label->GetParent()) return;
  delete label;
}

template <class KitBase>
void VyrParField<KitBase>::EndField() {
  ConditionList conditions;
  if (!this->IsInEditor() && this->IsBound()) {
    FWBlocker blocker(BlockLabel("NfyEnd").c_str(), conditions);
    blocker.Block();
    Unbind(conditions);
  }
  ReleaseUnitLabel();
}

template <class KitBase>
void VyrParField<KitBase>::NfyResize() {
  KitBase::NfyResize();
  if (this->GetParent() && this->GetParent()->IsInitialized()) PlaceUnitLabel();
  this->Invalidate();
}

template <class KitBase>
void VyrParField<KitBase>::NfyEnable() {
  KitBase::NfyEnable();
  if (mUnitLabel) mUnitLabel->Enable();
}

template <class KitBase>
void VyrParField<KitBase>::NfyDisable() {
  KitBase::NfyDisable();
  if (mUnitLabel) mUnitLabel->Disable();
}

template class VyrParField<NDCBox>;
template class VyrParField<VyrTArea>;
template void VyrParField<NDCBox>::FillOiFields<VyrParEd>(NDPFld (&)[kOiFieldCount]);
template void VyrParField<VyrTArea>::FillOiFields<VyrParLb>(NDPFld (&)[kOiFieldCount]);
