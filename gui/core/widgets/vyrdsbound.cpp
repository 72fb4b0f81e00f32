// vyrdsbound.cpp - binding of the bound widgets to their parameter sources
#include "panelcore/vyrdsbound.h"

#include <string>
#include <type_traits>

#include "basetypes/conditionlist.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/dte.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrwgt.h"

namespace {

template <class KitBase>
const char* BoundClassName() {
  if constexpr (std::is_same_v<KitBase, NDRBut>) return "VyrDsRBut";
  else if constexpr (std::is_same_v<KitBase, NDSTEd>) return "VyrDsSTEd";
  else if constexpr (std::is_same_v<KitBase, VyrCBox>) return "VyrDsCBox";
  else if constexpr (std::is_same_v<KitBase, NDSlidr>) return "VyrDsSlidr";
  else if constexpr (std::is_same_v<KitBase, NDCBox>) return "VyrParEd";
  else if constexpr (std::is_same_v<KitBase, VyrTArea>) return "VyrParLb";
  else return "VyrDsCBut";
}

}  // namespace

template <class KitBase>
Dstring VyrDsBound<KitBase>::GetDsName() const {
  return Dstring((mDsBaseName.Str() + mDsCmdName.Str()).c_str());
}

template <class KitBase>
VyrParamDs* VyrDsBound<KitBase>::Source() const {
  return IsBound() ? Dte::GetDsByName(GetDsName()) : nullptr;
}

template <class KitBase>
VyrDsBound<KitBase>::~VyrDsBound() {
  ConditionList conditions;
  Unbind(conditions);
}

template <class KitBase>
int VyrDsBound<KitBase>::Bind(ConditionList& conditions) {
  if (!IsBound()) return 0;
  // The engine keeps the view from the registration on, also when the first refresh fails.
  mRegistered = true;
  return Dte::RegisterView(GetDsName(), this, conditions, SubCmdFlag());
}

template <class KitBase>
int VyrDsBound<KitBase>::Unbind(ConditionList& conditions) {
  if (!IsBound() || !mRegistered) return 0;
  mRegistered = false;
  return Dte::UnregisterView(GetDsName(), this, conditions);
}

template <class KitBase>
int VyrDsBound<KitBase>::Rename(NDVStr& name, const char* value, const char* operation, ConditionList& conditions) {
  const std::string label = std::string(BoundClassName<KitBase>()) + "::" + operation;
  FWBlocker blocker(label.c_str(), conditions);
  if (int result = blocker.Block()) return result;
  const bool live = this->IsInitialized() && !this->IsInEditor();
  if (live) {
    if (int result = Unbind(conditions)) return result;
  }
  name.SetStr(value ? value : "");
  if (!live) return 0;
  return Bind(conditions);
}

template <class KitBase>
int VyrDsBound<KitBase>::SetDsBaseName(const char* name, ConditionList& conditions) {
  return Rename(mDsBaseName, name, "SetDsBaseName", conditions);
}

template <class KitBase>
int VyrDsBound<KitBase>::SetDsCmdName(const char* name, ConditionList& conditions) {
  return Rename(mDsCmdName, name, "SetDsCmdName", conditions);
}

template <class KitBase>
int VyrDsBound<KitBase>::ReadText(VyrParamDs& source, Dstring& text, ConditionList& conditions) const {
  return mIsSetupConfigFunction ? source.QuerySubCmd(text, conditions) : source.QueryStrValue(text, conditions);
}

template <class KitBase>
int VyrDsBound<KitBase>::WriteText(VyrParamDs& source, const char* text, ConditionList& conditions) const {
  NDWaitCursor wait;  // the user's write may take a while: the windows show it
  if (mIsSetupConfigFunction) return source.SetSubCmd(Dstring(text), conditions, Dstring(""));
  return source.SetStrValue(Dstring(text), conditions);
}

template <class KitBase>
NDColor* VyrDsBound<KitBase>::GetBgColorFailed() const {
  return dynamic_cast<NDColor*>(mBgColorFailed);
}

template <class KitBase>
NDColor* VyrDsBound<KitBase>::GetFgColorFailed() const {
  return dynamic_cast<NDColor*>(mFgColorFailed);
}

template <class KitBase>
void VyrDsBound<KitBase>::SetBgColorFailed(NDColor* color) {
  mBgColorFailed = color;
}

template <class KitBase>
void VyrDsBound<KitBase>::SetFgColorFailed(NDColor* color) {
  mFgColorFailed = color;
}

template <class KitBase>
void VyrDsBound<KitBase>::RememberColours(const NDWgt& target) {
  mInitialBg = target.GetBgColor();
  mInitialFg = target.GetFgColor();
}

template <class KitBase>
void VyrDsBound<KitBase>::ShowFailure(NDWgt& target, bool failed) {
  target.SetBgColor(failed ? GetBgColorFailed() : mInitialBg);
  target.SetFgColor(failed ? GetFgColorFailed() : mInitialFg);
}

template class VyrDsBound<NDCBut>;
template class VyrDsBound<NDRBut>;
template class VyrDsBound<NDSTEd>;
template class VyrDsBound<VyrCBox>;
template class VyrDsBound<NDSlidr>;
template class VyrDsBound<NDCBox>;
template class VyrDsBound<VyrTArea>;
