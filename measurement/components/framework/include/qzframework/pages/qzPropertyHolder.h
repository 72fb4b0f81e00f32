// qzPropertyHolder.h - the settable properties of a control, read from its type information and
// kept in name order with their current values
#pragma once

#include <vector>

#include "com/dispatch.h"

class CQZProperty;

// Owns its records, sorted by name without regard to case.
//   CQZPropertyHolder holder;
//   holder.LoadFromDispatch(control, &dispids);  // throws the HRESULT of a failed read
//   if (CQZProperty* delay = holder.Find(kDispidStartDelay)) ...
class CQZPropertyHolder {
 public:
  CQZPropertyHolder() = default;
  CQZPropertyHolder(const CQZPropertyHolder&) = delete;
  CQZPropertyHolder& operator=(const CQZPropertyHolder&) = delete;
  virtual ~CQZPropertyHolder();

  // Adds the object's properties (those of filter when given) that have a put function of one
  // parameter of a supported kind and are not held yet, then reads every held property's value
  // and predefined values from the object. False when the object has no type information; a
  // failing read is thrown as its HRESULT.
  bool LoadFromDispatch(IDispatch* object, const std::vector<DISPID>* filter);
  CQZProperty* Find(DISPID dispid) const;
  int GetCount() const { return int(items_.size()); }
  // Null when the index is out of range.
  CQZProperty* GetAt(int index) const;
  void Clear();

 private:
  void Insert(CQZProperty* property);

  std::vector<CQZProperty*> items_;
};

// Reads and writes a property through IDispatch; the failure of Invoke.
HRESULT GetDispatchProperty(IDispatch* object, DISPID dispid, VARIANT* value);
HRESULT PutDispatchProperty(IDispatch* object, DISPID dispid, const VARIANT& value);
