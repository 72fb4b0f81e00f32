// qzTavMeasPropertyBrowsingBaseImpl.h - the control's property browsing: the predefined names,
// display texts and values of its properties as a property browser asks for them
#pragma once

#include "com/perpropertybrowsing.h"
#include "qzframework/qzTavMeasurementBaseSupport.h"

// Converts between the OLE lists and the measurement setup, which keeps the names per DISPID.
class CqzTavMeasPropertyBrowsingBaseImpl : public IqzTavMeasurementBaseSupportImpl {
 public:
  // The names and cookies in task memory the caller frees; E_OUTOFMEMORY hands out nothing.
  virtual HRESULT GetPredefinedStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies);
  // A new BSTR also when the setup fails (then perhaps empty); the setup's status.
  virtual HRESULT GetDisplayString(DISPID dispid, BSTR* text);
  virtual HRESULT GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value);
};
