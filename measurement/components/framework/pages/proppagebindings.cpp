// proppagebindings.cpp - a page's radio groups, combo boxes, check boxes and switches stated as
// data, loaded, applied and enabled by the page template
#include <algorithm>

#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/messages.h"

using namespace winlite;

namespace {

const QzControlBinding* BindingOf(const std::vector<QzControlBinding>& bindings, int id) {
  const auto found = std::find_if(bindings.begin(), bindings.end(), [id](const auto& one) { return one.id == id; });
  return found == bindings.end() ? nullptr : &*found;
}

const QzRadioBinding* GroupOf(const std::vector<QzRadioBinding>& groups, int button) {
  for (const QzRadioBinding& group : groups)
    if (std::find(group.buttons.begin(), group.buttons.end(), button) != group.buttons.end()) return &group;
  return nullptr;
}

const QzSwitchBinding* SwitchOf(const QzPageBindings& bindings, int check) {
  for (const QzSwitchBinding& one : bindings.switches)
    if (one.check == check) return &one;
  return nullptr;
}

}  // namespace

void CqzTavMeasurePropPage::BindControls(const QzPageBindings& bindings) {
  bindings_ = &bindings;
  for (const QzSwitchBinding& one : bindings.switches) SetDependents(one.check, one.dependents);
}

void CqzTavMeasurePropPage::AddBoundDispids(std::vector<DISPID>& dispids) const {
  if (bindings_ == nullptr) return;
  for (const QzRadioBinding& group : bindings_->radios) dispids.push_back(group.dispid);
  for (const QzRadioBinding& group : bindings_->radioTexts) dispids.push_back(group.dispid);
  for (const QzControlBinding& combo : bindings_->combos) dispids.push_back(combo.dispid);
  for (const QzControlBinding& check : bindings_->checks) dispids.push_back(check.dispid);
}

void CqzTavMeasurePropPage::LoadBoundControls(DISPID dispid) {
  if (bindings_ == nullptr || ObjectCount() == 0 || m_hWnd == nullptr) return;
  IUnknown* object = Objects()[0];
  const auto wanted = [dispid](DISPID one) { return dispid == -1 || dispid == one; };
  for (const QzRadioBinding& group : bindings_->radios)
    if (wanted(group.dispid)) LoadRadioGroup(group.buttons.front(), group.dispid, object);
  for (const QzRadioBinding& group : bindings_->radioTexts)
    if (wanted(group.dispid)) LoadRadioText(group.buttons.front(), group.dispid, object);
  for (const QzControlBinding& combo : bindings_->combos)
    if (wanted(combo.dispid)) FillComboFromProperty(combo.id, combo.dispid, object, nullptr);
  for (const QzControlBinding& check : bindings_->checks)
    if (wanted(check.dispid)) LoadCheckBox(check.id, check.dispid);
}

void CqzTavMeasurePropPage::EnableBoundSwitches() {
  if (bindings_ == nullptr) return;
  for (const QzSwitchBinding& one : bindings_->switches) EnableDependents(one.check);
}

bool CqzTavMeasurePropPage::OnBoundCommand(WPARAM wParam) {
  if (bindings_ == nullptr) return false;
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == CBN_SELCHANGE) {
    if (BindingOf(bindings_->combos, id) == nullptr) return false;
    ApplyComboBox(id);
  } else if (code != BN_CLICKED) {
    return false;
  } else if (const QzRadioBinding* group = GroupOf(bindings_->radios, id)) {
    ApplyRadioGroup(group->buttons.front());
    // Each button of the group that is a switch: its dependents follow the new choice.
    for (int button : group->buttons) EnableDependents(button);
  } else if (const QzRadioBinding* texts = GroupOf(bindings_->radioTexts, id)) {
    ApplyRadioText(texts->buttons.front());
  } else {
    const QzSwitchBinding* switched = SwitchOf(*bindings_, id);
    const bool bound = BindingOf(bindings_->checks, id) != nullptr;
    if (switched == nullptr && !bound) return false;
    if (bound) ApplyCheckBox(id);
    if (switched != nullptr && switched->group) {
      QzCheckGroupMembers(m_hWnd, id, switched->dependents);
      for (int member : switched->dependents)
        if (BindingOf(bindings_->checks, member) != nullptr) ApplyCheckBox(member);
    }
    // Also the dependents of a group's members, which EnableDependents reaches one level down.
    EnableDependents(id);
  }
  SetDirty(true);
  return true;
}
