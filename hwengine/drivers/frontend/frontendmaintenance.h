// frontendmaintenance.h - front-end calibration start, direct DAC/ADC access, both states, N-point block
#pragma once

#include <vector>

#include "drivers/common/moduledrivers.h"
#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/repeatingdriver.h"

// Starts the automatic calibration of a front end by module command: "START_AUTO_CAL_FE" 1
// sends 0x30007, 2 sends 0x10125, 3 sends 0x30008, any other value 0x30005. It may take a day.
class HwDrvR231xStartAutoCalFE : public PinCommandDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

  static unsigned long CommandOf(unsigned long value);

private:
  Property* start_ = nullptr;
};

// Starts the self calibration of the front ends of a module: 0x10120 into the command register
// (checked write, repeated until the module takes it), then the wait for the module's expected
// status. The transfers return at once while the driver runs; it may take half an hour.
class HwDrvR231xStartSelfCalFE : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Property* start_ = nullptr;
  bool started_ = false;
};

// Writes the raw DAC word of "DIRECT_ACCESS_DAC" (items d0, d1, d2) to register 505:
// (d0 << 24) | ((d1 << 16) & 0xFFFFFF) | (d2 & 0xFFFF). A parcel of fewer than three items is
// refused with FW_ERR_DIRECT_ACCESS_REQUEST.
class HwDrvDirectAccessDac : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  ParcelProperty* access_ = nullptr;
  DataItem word_;
};

// A raw DAC or ADC read: the caller's parcel holds the request and receives the value. The DAC
// read (register 504) takes d0 and d1, the ADC read (register 497) d0; a request without its
// items is refused with FW_ERR_DIRECT_ACCESS_REQUEST and nothing is read.
class RdParcelPropDirectAccess : public ParcelProperty {
public:
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

protected:
  RdParcelPropDirectAccess(const char* name, int dataType, const void* resetValue,
                           const char* attribute, int semanticType, unsigned short categoryFlags,
                           bool adc);

private:
  bool adc_;
};

// The read of one kind, with the row factory's constructor.
template <bool Adc>
class RdParcelPropDirectAccessOf : public RdParcelPropDirectAccess {
public:
  RdParcelPropDirectAccessOf(const char* name, int dataType, const void* resetValue,
                             const char* attribute, int semanticType, unsigned short categoryFlags)
      : RdParcelPropDirectAccess(name, dataType, resetValue, attribute, semanticType,
                                 categoryFlags, Adc) {}
};

// "DIRECT_ACCESS_DAC" read back: register 504, sub-code ((d0 & 0xFF) << 8) | (d1 & 0xFF).
using RdParcelPropDirectAccDac = RdParcelPropDirectAccessOf<false>;
// "DIRECT_ACCESS_ADC": register 497, sub-code d0, read as a float.
using RdParcelPropDirectAccAdc = RdParcelPropDirectAccessOf<true>;

// The module's serial number driver for "SERIAL_NUMBER_FE": the pin is selected, sub-code 17.
class HwDrvFrontEndSerNr : public HwDrvR23XXaSerNr {
public:
  HwDrvFrontEndSerNr() : HwDrvR23XXaSerNr("SERIAL_NUMBER_FE", 17, true) {}
};

// Writes "STATE" to register 256 of the pin and of the next pin.
class HwDrvR2394aBothStates : public RepeatingDriver<HardwareDriver> {
public:
  ExState Link(ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Property* state_ = nullptr;
};

// Writes "NPointParams" as the module's 288-byte N-point block (sub-code 32786): three doubles,
// the pair count, a word, then the pairs of floats. The block holds 32 pairs: a parcel of fewer
// than 4 or more than 68 items is refused with FW_ERR_NPOINT_PARAMS_COUNT.
class HwDrvNPointParams : public HardwareDriver {
public:
  static constexpr unsigned long kFewestItems = 4;
  static constexpr unsigned long kMostItems = 68;

  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

  // The module block of the parcel (which holds 4 to 68 items).
  static std::vector<unsigned char> Encode(const DataParcel& items);

private:
  ParcelProperty* params_ = nullptr;
  std::vector<unsigned char> block_;
};
