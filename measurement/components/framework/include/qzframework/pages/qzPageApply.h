// qzPageApply.h - what a component page's own apply and its group check boxes share: the apply
// of every edited object until a refused setting ends it, a group check box's state given to its
// members, the radio group a button is in, and the power-unit radios of the object's display unit
#pragma once

#include <functional>
#include <vector>

#include "com/unknown.h"
#include "winlite/types.h"

struct ITavMeasureBaseCustom;
class CqzTavMeasurePropPage;

// apply(object) for each object; a thrown HRESULT (a refusal the page reported) ends it and is
// returned; S_OK when every object was applied.
HRESULT QzApplyToEachObject(IUnknown** objects, ULONG count, const std::function<void(IUnknown*)>& apply);
bool QzIsChecked(winlite::HWND dialog, int id);
// The members checked as the group check box is.
void QzCheckGroupMembers(winlite::HWND dialog, int group, const std::vector<int>& members);
// The first button of the radio group (an entry of groups with its buttons) that holds the button;
// 0 when none does.
template <class Groups>
int QzFirstButtonOfGroup(const Groups& groups, int button) {
  for (const auto& group : groups)
    for (int id : group.buttons)
      if (id == button) return group.buttons.front();
  return 0;
}
// The object's custom part of the base interface (the display threshold unit is only there, not
// in the dispatch table); null when it has none.
com::ComPtr<ITavMeasureBaseCustom> QzCustomOf(IUnknown* object);
// The watts and dBm radios checked where their caption ("Watts", "dBm") names the object's display
// threshold unit (neither for volts); false when the object gives no unit.
bool QzLoadPowerUnitRadios(winlite::HWND dialog, IUnknown* object, int wattsId, int dbmId);
// Watts (else dBm) as every object's display threshold unit; a refusal is reported by the page
// under "Power Unit" and ends the apply.
HRESULT QzApplyPowerUnit(CqzTavMeasurePropPage& page, IUnknown** objects, ULONG count, bool watts);
