// qzPowerUnitRadios.h - the watts and dBm radios of a page that writes the display threshold unit
// itself (it is only in the custom part of the base interface, not in the dispatch table)
//   CqzPowerUnitRadios powerUnit_{kWattsId, kDbmId};
//   return powerUnit_.Apply(*this, CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid), ...);
#pragma once

#include "com/dispatch.h"
#include "com/unknown.h"
#include "winlite/types.h"

class CqzTavMeasurePropPage;

// The watts and dBm radios of a page that writes the display threshold unit itself: a click marks
// the choice and makes the page dirty, a load shows the object's unit and forgets the choice, and
// the apply writes a marked choice to every object.
class CqzPowerUnitRadios {
 public:
  CqzPowerUnitRadios(int wattsId, int dbmId) : wattsId_(wattsId), dbmId_(dbmId) {}
  // A click of either radio (the wParam of WM_COMMAND); false for another command.
  bool OnCommand(CqzTavMeasurePropPage& page, winlite::WPARAM wParam);
  void Load(winlite::HWND dialog, IUnknown* object);
  // After the page's own apply gave applied: for -1 or the unit's DISPID, a marked choice to every
  // object; applied itself when it failed or nothing is marked.
  HRESULT Apply(CqzTavMeasurePropPage& page, HRESULT applied, IUnknown** objects, ULONG count, DISPID dispid);

 private:
  int wattsId_;
  int dbmId_;
  bool changed_ = false;
};
