// deskewzeropoint.h - reading the zero-point deskew back, and storing it in gigabit front ends
#pragma once

#include <cstdint>

#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/property.h"

// The zero-point deskew of an R2390, R2393, R2329 or R23IO_stim channel, read from the module:
// sub-code 36871 with "MAIN_DELAY" 1, else 36872; command 403 while the central module runs.
class RdPropDeskew0 : public Property {
public:
  using Property::Property;

  // Appends the value read as a float item.
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  // Needs "MAIN_DELAY" and "RUN_STOP" at the pin and the first pin.
  ExState Link(ConditionList& conditions) override;

private:
  Property* mainDelay_ = nullptr;
  Property* runStop_ = nullptr;
};

// The zero-point deskew of a gigabit front end: the float at byte 24 of its customer-deskew
// calibration table (the table code).
class RdPropGigaDeskew0 : public Property {
public:
  RdPropGigaDeskew0(const char* name, int dataType, const void* resetValue, const char* attribute,
                    int semanticType, unsigned short categoryFlags, std::uint32_t tableCode);

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  ExState Link(ConditionList& conditions) override;

  std::uint32_t GetTableCode() const { return tableCode_; }

private:
  std::uint32_t tableCode_;
  Property* runStop_ = nullptr;
};

// Stores a new "DESKEW_0" of an R2390, R2393, R2329 or R23IO_stim channel: puts it at byte 24
// of both deskew calibration blocks (sub-codes 0x9007 and 0x9008), writes them back, makes the
// module store them and nudges "DEL1" and "DEL2" by 1 ns and back so that it takes effect. A
// block answered shorter than 28 bytes is refused with FW_ERR_DESKEW_TABLE_TOO_SHORT: nothing
// is written back or stored.
class HwDrvDeskew0 : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Property* deskew_ = nullptr;
  Property* delay1_ = nullptr;
  Property* delay2_ = nullptr;
};

// Stores a new "DESKEW_0" of a gigabit front end: reads its customer-deskew table, replaces
// the float at byte 24, writes the table back and makes the module store it (0x40003 framed
// on registers 33 and 34), then rewrites "DEL1" into register 225 (first 1 ns beside it) so
// that the new deskew takes effect. A table answered shorter than 28 bytes is refused with
// FW_ERR_DESKEW_TABLE_TOO_SHORT: nothing is written or stored.
class HwDrvGigaDeskew0 : public HardwareDriver {
public:
  explicit HwDrvGigaDeskew0(std::uint32_t tableCode) : tableCode_(tableCode) {}

  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

  std::uint32_t GetTableCode() const { return tableCode_; }

private:
  std::uint32_t tableCode_;
  Property* deskew_ = nullptr;
  Property* delay_ = nullptr;
};
