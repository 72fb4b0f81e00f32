// calibrationdrivers.h - the drivers that write calibration tables back into the modules
#pragma once

#include "hwengine/objectmodel/hardwaredriver.h"

class ParcelProperty;
class Property;
struct CalSelectorRow;

// Packs the parcel of the first anchored calibration property by its row's data kind and
// writes it into the module (command 384 with the row's write selector). A property that was
// only reset writes nothing; the driver is called again until the module reports ready.
class PinIndependentCalHwDriver : public HardwareDriver {
public:
  explicit PinIndependentCalHwDriver(const CalSelectorRow* table) : table_(table) {}

  // Needs a parcel property at its first anchor and a row of its name in the selector table.
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override {
    return Execute(worst, conditions);
  }

  unsigned long GetWriteSelector() const { return writeSelector_; }
  unsigned GetDataKind() const { return dataKind_; }

protected:
  // The parcel property of the first anchor; the start-up error naming `className` when the
  // first anchor holds another kind of property.
  ExState LinkParcelProperty(const char* className, ConditionList& conditions);
  ExState LinkSelector(ConditionList& conditions);
  // The linked property when it holds a table to write: null for a property that was only
  // reset, and without a linked property (then with the start-up error in `worst`).
  const ParcelProperty* PropertyToWrite(ExState& worst, ConditionList& conditions) const;

private:
  const CalSelectorRow* table_;
  ParcelProperty* property_ = nullptr;
  unsigned long writeSelector_ = 0;
  unsigned dataKind_ = 0;
};

// The per-pin form: the pin is selected (register 127) and, once the module reports ready,
// the block is written with command 384, or 385 while the central module runs.
class PinDependentCalHwDriver : public PinIndependentCalHwDriver {
public:
  using PinIndependentCalHwDriver::PinIndependentCalHwDriver;

  // Also needs "RUN_STOP" at the pin.
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;

private:
  Property* runStop_ = nullptr;
};

// The table form of the per-pin driver: the parcel's last item is the write selector and its
// item 1 the data kind; the last item is not packed.
class PinDependentCTabHwDriver : public PinIndependentCalHwDriver {
public:
  PinDependentCTabHwDriver() : PinIndependentCalHwDriver(nullptr) {}

  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;

private:
  Property* runStop_ = nullptr;
};
