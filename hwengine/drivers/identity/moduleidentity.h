// moduleidentity.h - read properties of what a module is: BIOS version, messages, board numbers
#pragma once

#include "drivers/shared/onepropertyhandler.h"
#include "hwengine/objectmodel/pinbound.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/readonlyproperty.h"

// The module software version, read from the module's identification on every read ("9.99"
// offline): item 0 of the answer becomes the version text.
class RdPropR23XXaBiosVersion : public PinBound<ReadOnlyProperty> {
public:
  using PinBound::PinBound;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// A message of the module's power-on or self tests, read with a message code chosen by the
// property name: item 0 of the request selects the second code when it is a non-zero unsigned
// value, and receives the text ("Offline" for an offline module). The self-test message of
// a module that reports status 3 is not read, unless the property waits for it.
class RdPropR23XXaRdMsgsFromBios : public PinBound<ReadOnlyProperty> {
public:
  using PinBound::PinBound;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  // Sets the codes by the property name and needs the first pin.
  ExState Link(ConditionList& conditions) override;

  unsigned long GetFirstCode() const { return firstCode_; }
  unsigned long GetSecondCode() const { return secondCode_; }
  bool GetWaitFlag() const { return wait_; }

private:
  unsigned long firstCode_ = 22;
  unsigned long secondCode_ = 21;
  bool wait_ = false;
};

// Reads the text of the sub-code once and makes it the property's reset, current and new
// value ("0" for a reply without text); a failed read keeps the descriptor row's reset value.
// A front end's pin is selected first.
ExState ReadIdentityText(Property& property, unsigned long subCode, ConditionList& conditions,
                         bool selectPin);

// A board number read once at link with its sub-code, on the front end after selecting the
// pin when `FrontEnd`.
template <class Base, unsigned long SubCode, bool FrontEnd>
class IdentityTextProperty : public Base {
public:
  using Base::Base;

  ExState Link(ConditionList& conditions) override {
    return ReadIdentityText(*this, SubCode, conditions, FrontEnd);
  }
};

// The board identification number (sub-code 18).
using RdPropR23XXaIdNr = IdentityTextProperty<ReadOnlyProperty, 18, false>;
// The module serial number (sub-code 16). It can be set: HwDrvR23XXaSerNr writes it,
// PropHdlrR23XXaSerNr checks its length.
using RdPropR23XXaSerNr = IdentityTextProperty<Property, 16, false>;
// The front end's identification (sub-code 19) and serial number (sub-code 17).
using RdPropFrontEndIdNr = IdentityTextProperty<ReadOnlyProperty, 19, true>;
using RdPropFrontEndSerNr = IdentityTextProperty<Property, 17, true>;

// Refuses a serial number longer than 16 characters (FW_ERR_SER_NR_TOO_LONG).
class PropHdlrR23XXaSerNr : public OnePropertyHandler {
public:
  explicit PropHdlrR23XXaSerNr(const char* property = "SERIAL_NUMBER")
      : OnePropertyHandler(property) {}

  ExState Validate(ConditionList& conditions) override;
};

// The same check of "SERIAL_NUMBER_FE".
class PropHdlrFrontEndSerNr : public PropHdlrR23XXaSerNr {
public:
  PropHdlrFrontEndSerNr() : PropHdlrR23XXaSerNr("SERIAL_NUMBER_FE") {}
};

// The pin number the module sees for the property's first pin, as an unsigned value.
class RdPropR232XaPinNr : public Property {
public:
  using Property::Property;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  ExState Link(ConditionList& conditions) override;

private:
  unsigned long pinNumber_ = 0;
};
