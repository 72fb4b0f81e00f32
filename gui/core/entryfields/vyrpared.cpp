// vyrpared.cpp - the parameter entry field: typed values, steps and their commits
#include <string>

#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "panelcore/fwblocker.h"
#include "panelcore/paramtext.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrparfield.h"

namespace {

// The elements of the box: step up, the value, step down.
constexpr int kStepUpElt = 0;
constexpr int kValueElt = 1;
constexpr int kStepDownElt = 2;
// The kit's kind of a text field with step arrows.
constexpr int kStepTextKind = 5;

}  // namespace

NDPFld VyrParEd::OiFields[kOiFieldCount];

void VyrParEd::CppRegister() {
  FillOiFields<VyrParEd>(OiFields);
  RegisterAs("VyrParEd", NDCBox::Class(), EltSelected);
  UnitEd::CppRegister();
}
VyrParEd::VyrParEd() : VyrParEd(Class(), nullptr) {}
VyrParEd::VyrParEd(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrParEd, VyrParField<NDCBox>>(klass, c) {
  mKind = kStepTextKind;
}
VyrParEd::VyrParEd(const char* module, const char* name) : VyrKitClass<VyrParEd, VyrParField<NDCBox>>(module, name) {
  mKind = kStepTextKind;
  ApplyLayoutFields(Class());
}
VyrParEd::~VyrParEd() = default;

VyrUnitLabel* VyrParEd::NewUnitLabel() const { return new UnitEd(); }

NDWgt& VyrParEd::Coloured() {
  if (NDSTEd* text = GetSTEd()) return *text;
  return *this;
}

void VyrParEd::SelectShownElt() {
  mDisplaying = true;
  SelectElt(kValueElt, 0);
  mDisplaying = false;
}

void VyrParEd::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker(BlockLabel("NfyInit").c_str(), conditions);
  const int blocked = blocker.Block();
  NDCBox::NfyInit();
  if (blocked) return;
  RemoveAllElts();
  for (int id = kStepUpElt; id <= kStepDownElt; ++id) AppendElt("", id);
  SelectShownElt();
  RememberColours(Coloured());
  if (NDSTEd* text = GetSTEd()) text->SetNfyHandler(NDSTEd::kNfyValidate, TextProposed, this);
  SetUpUnitLabel();
  if (!IsInEditor() && IsBound()) Bind(conditions);
  else SetEltLabel(kValueElt, "");
  if (!mIsEnabled) {
    Disable();
    mUnitLabel->Enable();
  }
}

void VyrParEd::NfyEnd() {
  EndField();
  NDCBox::NfyEnd();
}

int VyrParEd::SetDsBaseName(const char* name, ConditionList& conditions) {
  mLastValueText = Dstring("");
  const int result = VyrParField<NDCBox>::SetDsBaseName(name, conditions);
  if (IsInitialized() && !IsBound()) SetEltLabel(kValueElt, "");
  return result;
}

int VyrParEd::SetDsCmdName(const char* name, ConditionList& conditions) {
  if (IsInitialized() && !IsInEditor() && IsBound() && GetDsCmdName() == std::string(name ? name : "")) return 0;
  mLastValueText = Dstring("");
  const int result = VyrParField<NDCBox>::SetDsCmdName(name, conditions);
  if (IsInitialized() && !IsBound()) SetEltLabel(kValueElt, "");
  return result;
}

void VyrParEd::ShowRead(const Dstring&, bool failed, ConditionList& conditions) {
  mLastValueText.sprintf("%.12E", mValue);
  ShowFailure(Coloured(), failed);
  // A label whose attributes do not read leaves the display alone: the value shows here then,
  // in the default unit.
  if (!mUnitLabel || mUnitLabel->Refresh(conditions) != 0) DisplayValue(mValue);
}

void VyrParEd::DisplayValue(double value) {
  mDisplaying = true;
  SelectElt(kValueElt, 0);
  SetEltLabel(kValueElt, mUnavailable ? "" : FormatValue(value).c_str());
  SelectElt(kValueElt, 0);
  mDisplaying = false;
  NDEvent::DiscardPending(0, 1);
}

int VyrParEd::AdjustAndSend(int direction, ConditionList& conditions) {
  const std::string typed = mStepping ? mTypedBeforeStep : GetProposedText();
  SelectShownElt();
  if (typed.empty()) return 0;
  const Dstring text = EnteredValueText(typed.c_str(), direction, ShownUnits());
  if (IsInEditor() || text == mLastValueText) return 0;
  VyrParamDs* source = Source();
  if (!source) return 0;
  NDMsw::SetWaitCursor(1);
  mLastValueText = text;
  const int result = source->SetStrValue(text, conditions);
  NDMsw::SetWaitCursor(0);
  return result;
}

void VyrParEd::OwnerTakeFocus() {
  if (NDSTEd* text = GetSTEd()) text->SetFocus();
}

void VyrParEd::NfyVisChange() {
  NDCBox::NfyVisChange();
  if (!mUnitLabel) return;
  if (IsVisible() && mShowUnits) mUnitLabel->Show();
  else mUnitLabel->Hide();
}

void VyrParEd::NfyMouseClick(NDEventRec* event) {
  // A click on the step arrows selects an outer element, which replaces the typed text.
  mTypedBeforeStep = GetProposedText();
  mStepping = true;
  NDCBox::NfyMouseClick(event);
  mStepping = false;
}

void VyrParEd::NfyKeyCirc(NDEventRec* event) {
  namespace kc = display::key_code;
  switch (event->key) {
    case kc::kReturn:
    case kc::kEnter:
      KeyHandled();
      if (mBusy) return;
      {
        mBusy = true;
        ConditionList conditions;
        AdjustAndSend(0, conditions);
        mBusy = false;
      }
      return;
    case kc::kTab:
      // Holds commits until the focus has left; the window moves the focus on.
      if (!mBusy && !IsInEditor()) mBusy = true;
      return;
    case kc::kHome:
    case kc::kEnd: KeyHandled(); return;
    default:
      mTypedBeforeStep = GetProposedText();
      mStepping = true;
      NDCBox::NfyKeyCirc(event);
      mStepping = false;
  }
}

void VyrParEd::NfyFocusLost() {
  if (!IsInEditor()) {
    mBusy = true;
    ConditionList conditions;
    AdjustAndSend(0, conditions);
    mBusy = false;
  }
  NDCBox::NfyFocusLost();
}

void VyrParEd::NfyEltSelected(int index) {
  if (mDisplaying || !GetWin() || mUnavailable || !mIsEnabled) {
    if (!mDisplaying) SelectShownElt();
    return;
  }
  if (index == kValueElt) return;
  if (mBusy) {
    SelectShownElt();
    return;
  }
  mBusy = true;
  ConditionList conditions;
  AdjustAndSend(index == kStepUpElt ? 1 : -1, conditions);
  mBusy = false;
}

int VyrParEd::EltSelected(NDRes* source, int nfy, void* data) {
  auto* field = dynamic_cast<VyrParEd*>(source);
  const auto* chosen = static_cast<const NDCBoxEltSelectedNfy*>(data);
  if (nfy != NDCBox::kNfyEltSelected || !field || !chosen) return 0;
  field->NfyEltSelected(chosen->index);
  return 0;
}

int VyrParEd::TextProposed(NDRes* source, int nfy, void*) {
  auto* text = dynamic_cast<NDSTEd*>(source);
  auto* field = text ? static_cast<VyrParEd*>(text->GetNfyHandlerClientData(nfy)) : nullptr;
  // Return proposes the text too, with the focus kept: the field commits that on the key.
  if (field && !text->HasFocus()) field->NfyFocusLost();
  return 0;
}
