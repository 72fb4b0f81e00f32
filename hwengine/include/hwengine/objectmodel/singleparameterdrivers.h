// singleparameterdrivers.h - drivers that write one property's new value into one module register
#pragma once

#include "basetypes/dstring.h"
#include "hwengine/objectmodel/hardwaredriver.h"

class DataItem;
class Instrument;
class ModuleIo;
class Property;

// The common part of the single-register drivers: the property bound by name at Link, the
// register, and the value mapping (strings through MapEnum, doubles through DoubleToFloat).
// Check mode 1 leaves a property that was only reset unwritten; 0 writes it too.
class SingleParameterHardwareDriver : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override {
    return Execute(worst, conditions);
  }
  // The register value of a string new value; this base has no enumeration and refuses with
  // FW_INTERNAL_ENUM_MAPPING, 2. Drivers of enumerations override it.
  virtual ExState MapEnum(DataItem& out, ConditionList& conditions);
  // The double new value as a float; 0.
  virtual ExState DoubleToFloat(DataItem& out, ConditionList& conditions);

  const Dstring& GetPropertyName() const { return propertyName_; }
  Property* GetBoundProperty() const { return property_; }
  unsigned long GetRegister() const { return register_; }
  int GetCheckMode() const { return checkMode_; }

protected:
  SingleParameterHardwareDriver(const Dstring& propertyName, unsigned long reg, int checkMode);
  // Whether there is a value to write: not for a property only reset under check mode 1, nor
  // (worst state 2) without the bound property or module access.
  bool BeginWrite(ExState& worst, Instrument*& instrument, ModuleIo*& io,
                  ConditionList& conditions);
  // The value to write; `worst` takes the mapping's result.
  ExState ValueToWrite(DataItem& value, ExState& worst, ConditionList& conditions);
  // BeginWrite, then ValueToWrite: whether the value is ready to be written.
  bool PrepareWrite(DataItem& value, ExState& worst, Instrument*& instrument, ModuleIo*& io,
                    ConditionList& conditions);

private:
  Dstring propertyName_;
  Property* property_ = nullptr;
  unsigned long register_;
  int checkMode_;
};

// Writes the value into a module-wide register and answers "not done" until the module
// reports ready after the write.
//   new NoPinSingleParameterHardwareDriver("SINGLE_STEPS", 126, 0)
class NoPinSingleParameterHardwareDriver : public SingleParameterHardwareDriver {
public:
  NoPinSingleParameterHardwareDriver(const Dstring& propertyName, unsigned long reg,
                                     int checkMode)
      : SingleParameterHardwareDriver(propertyName, reg, checkMode) {}

  int Execute(ExState& worst, ConditionList& conditions) override;
};

// Selects the pin (register 127) and answers "not done" until the module accepts it, then
// writes the value into the register.
//   new PinSingleParameterHardwareDriver("KESS_THRESHOLD", 133, 0)
class PinSingleParameterHardwareDriver : public SingleParameterHardwareDriver {
public:
  PinSingleParameterHardwareDriver(const Dstring& propertyName, unsigned long reg, int checkMode)
      : SingleParameterHardwareDriver(propertyName, reg, checkMode) {}

  int Execute(ExState& worst, ConditionList& conditions) override;
  // The pin number of the first pin; 0 without a pin.
  virtual int GetPinNumber() const;

protected:
  // BeginWrite, the pin number into register 127, then ValueToWrite: -1 when the value is
  // ready to be written, else the driver's answer (1: the module is busy, run again; 0:
  // nothing to write, or failed with `worst` raised).
  int PreparePinWrite(DataItem& value, ExState& worst, Instrument*& instrument, ModuleIo*& io,
                      ConditionList& conditions);
};
