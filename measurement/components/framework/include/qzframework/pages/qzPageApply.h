// qzPageApply.h - what a component page's own apply and its group check boxes share: the apply
// of every edited object until a refused setting ends it, a group check box's state given to its
// members, the radio group a button is in, the power-unit radios of the object's display unit and
// the use check boxes of a control's pass/fail methods
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "com/unknown.h"
#include "winlite/types.h"

struct ITavMeasureBase;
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
// The power-unit row (its label and radios) shown only while the object measures optically; the
// controls after it in the section of anchorId down to lastId move with it.
void QzShowPowerUnitRow(CqzTavMeasurePropPage& page, IUnknown* object, const std::vector<int>& row, int anchorId,
                        int lastId);

// The use check boxes of a control's pass/fail methods, in the order of the use flags: each
// checked as read(term, &use) gives (unchecked for a failed read), or written by write(term, use)
// with a refusal reported under name by the page (it ends the apply).
void QzShowUseChecks(winlite::HWND dialog, std::span<const int> ids,
                     const std::function<HRESULT(std::size_t, VARIANT_BOOL*)>& read);
void QzApplyUseChecks(CqzTavMeasurePropPage& page, ITavMeasureBase* control, std::span<const int> ids, DISPID dispid,
                      const std::string& name, const std::function<HRESULT(std::size_t, VARIANT_BOOL)>& write);
