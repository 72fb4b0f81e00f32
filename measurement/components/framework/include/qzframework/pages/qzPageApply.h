// qzPageApply.h - what a component page's own apply and its group check boxes share: the apply
// of every edited object until a refused setting ends it, and a group check box's state given
// to its members
#pragma once

#include <functional>
#include <vector>

#include "com/unknown.h"
#include "winlite/types.h"

// apply(object) for each object; a thrown HRESULT (a refusal the page reported) ends it and is
// returned; S_OK when every object was applied.
HRESULT QzApplyToEachObject(IUnknown** objects, ULONG count, const std::function<void(IUnknown*)>& apply);
bool QzIsChecked(winlite::HWND dialog, int id);
// The members checked as the group check box is.
void QzCheckGroupMembers(winlite::HWND dialog, int group, const std::vector<int>& members);
