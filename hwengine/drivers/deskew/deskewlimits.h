// deskewlimits.h - the limit checks of the cable and zero-point deskew of a channel
#pragma once

#include "basetypes/dstring.h"
#include "hwengine/objectmodel/propertyhandler.h"

// Accepts a new deskew value v (single-precision seconds) with -limit <= v <= limit; else adds
// the token with v, -limit, limit and the short pin name and refuses the transaction.
class DeskewLimitHandler : public PropertyHandler {
public:
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  float GetLimit() const { return limit_; }

protected:
  DeskewLimitHandler(const char* propertyName, float limit, const char* token)
      : PropertyHandler(0), propertyName_(propertyName), limit_(limit), token_(token) {}

private:
  Dstring propertyName_;
  float limit_;
  const char* token_;
  Property* property_ = nullptr;
};

// "DESKEW_CABLE" within 25 ns.
class PropHdlrDeskewCable : public DeskewLimitHandler {
public:
  PropHdlrDeskewCable() : DeskewLimitHandler("DESKEW_CABLE", 2.5e-8f, "FW_ERR_DESKEW_CABLE") {}
};

// "DESKEW_CABLE" of the gigabit front ends within 20 ns.
class PropHdlrDeskewGigaCable : public DeskewLimitHandler {
public:
  PropHdlrDeskewGigaCable() : DeskewLimitHandler("DESKEW_CABLE", 2e-8f, "FW_ERR_DESKEW_CABLE") {}
};

// "DESKEW_0" within 3 ns.
class PropHdlrDeskew0 : public DeskewLimitHandler {
public:
  PropHdlrDeskew0() : DeskewLimitHandler("DESKEW_0", 3e-9f, "FW_ERR_DESKEW_0") {}
};
