// deskewzeropoint.h - reading the zero-point deskew back, and storing it in gigabit front ends
#pragma once

#include <cstdint>

#include "drivers/shared/pinrunstopproperty.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/property.h"

struct ModuleAccess;

// What both zero-point deskew reads share: the float at byte 24 of a calibration table read
// from the module (command 403 while the central module runs).
class DeskewReadProperty : public PinRunStopProperty<Property> {
public:
  using PinRunStopProperty::PinRunStopProperty;

  // Appends the value read as a float item.
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

protected:
  // The sub-code of the table the deskew is read from.
  virtual std::uint32_t TableCode() const = 0;
};

// The zero-point deskew of an R2390, R2393, R2329 or R23IO_stim channel: sub-code 36871 with
// "MAIN_DELAY" 1, else 36872.
class RdPropDeskew0 : public DeskewReadProperty {
public:
  using DeskewReadProperty::DeskewReadProperty;

  // Needs "MAIN_DELAY" besides what every deskew read needs.
  ExState Link(ConditionList& conditions) override;

protected:
  std::uint32_t TableCode() const override;

private:
  Property* mainDelay_ = nullptr;
};

// The zero-point deskew of a gigabit front end: from its customer-deskew calibration table
// (the table code).
class RdPropGigaDeskew0 : public DeskewReadProperty {
public:
  RdPropGigaDeskew0(const char* name, int dataType, const void* resetValue, const char* attribute,
                    int semanticType, unsigned short categoryFlags, std::uint32_t tableCode);

  std::uint32_t GetTableCode() const { return tableCode_; }

protected:
  std::uint32_t TableCode() const override { return tableCode_; }

private:
  std::uint32_t tableCode_;
};

// What both zero-point deskew stores share: the new "DESKEW_0" and the delays at the pin that
// are nudged after it (a missing one is a start-up error at the first execution); a property
// that was only reset stores nothing.
class DeskewStoreDriver : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  // Selects the pin and stores the deskew.
  int GoAgain(ExState& worst, ConditionList& conditions) override;

protected:
  // `secondDelay` names the second delay to nudge ("DEL1" is the first); null for none.
  explicit DeskewStoreDriver(const char* secondDelay) : secondDelay_(secondDelay) {}
  // Stores the new deskew at the selected pin.
  virtual void Store(const ModuleAccess& module, ExState& worst, ConditionList& conditions) = 0;

  Property* deskew_ = nullptr;
  Property* delays_[2] = {};

private:
  const char* secondDelay_;
};

// Stores a new "DESKEW_0" of an R2390, R2393, R2329 or R23IO_stim channel: puts it at byte 24
// of both deskew calibration blocks (sub-codes 0x9007 and 0x9008), writes them back, makes the
// module store them and nudges "DEL1" and "DEL2" by 1 ns and back so that it takes effect. A
// block answered shorter than 28 bytes is refused with FW_ERR_DESKEW_TABLE_TOO_SHORT: nothing
// is written back or stored.
class HwDrvDeskew0 : public DeskewStoreDriver {
public:
  HwDrvDeskew0() : DeskewStoreDriver("DEL2") {}

protected:
  void Store(const ModuleAccess& module, ExState& worst, ConditionList& conditions) override;
};

// Stores a new "DESKEW_0" of a gigabit front end: reads its customer-deskew table, replaces
// the float at byte 24, writes the table back and makes the module store it (0x40003 framed
// on registers 33 and 34), then rewrites "DEL1" into register 225 (first 1 ns beside it) so
// that the new deskew takes effect. A table answered shorter than 28 bytes is refused with
// FW_ERR_DESKEW_TABLE_TOO_SHORT: nothing is written or stored.
class HwDrvGigaDeskew0 : public DeskewStoreDriver {
public:
  explicit HwDrvGigaDeskew0(std::uint32_t tableCode)
      : DeskewStoreDriver(nullptr), tableCode_(tableCode) {}

  std::uint32_t GetTableCode() const { return tableCode_; }

protected:
  void Store(const ModuleAccess& module, ExState& worst, ConditionList& conditions) override;

private:
  std::uint32_t tableCode_;
};
