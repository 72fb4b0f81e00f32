// transactionhardwaredriver.h - a driver that writes a table of registers as one framed group
#pragma once

#include "containers/rwcollectable.h"
#include "containers/rwordered.h"
#include "hwengine/objectmodel/hardwaredriver.h"

class DataItem;
class Dstring;
class Property;

// Row flags of a parameter table.
enum TransactionRowFlag : int {
  kRowPerPin = 0x01,           // the row applies at every pin of the driver's instrument
  kRowOptional = 0x02,         // a missing property is skipped without a condition
  kRowNoPinSelection = 0x04,   // written without selecting its pin first
  kRowLink = 0x08,             // the property is anchored to the driver
  kRowNotOnReset = 0x10        // a property in state Reset is not written
};

// One row of a parameter table; a table ends with a row whose name is null.
struct TransactionParameterRow {
  int reg;
  const char* name;
  int flags;
};

// Writes the changed properties of its parameter table, in table order, each into its
// register: it selects the driver's pin (register 127) and waits until the module accepts it;
// two or more writes are framed by 1 and 0 in register 120, the writes following in the next
// call; a parameter at another pin selects that pin first. Per-pin rows take over the drivers
// made for the other pins of the instrument.
//   const TransactionParameterRow kLevels[] = {{135, "HIL", 0}, {136, "LOL", 0}, {0, nullptr, 0}};
//   HardwareDriver* driver = new TransactionHardwareDriver(kLevels);
class TransactionHardwareDriver : public HardwareDriver {
public:
  // One register write of the driver: register, property and its row flags.
  class SingleParameter : public RWCollectable {
  public:
    SingleParameter(int reg, Property* property, int noPinSelection, int notOnReset)
        : reg_(reg), property_(property), noPinSelection_(noPinSelection),
          notOnReset_(notOnReset) {}
    int GetRegister() const { return reg_; }
    Property* GetProperty() const { return property_; }
    int HasNoPinSelection() const { return noPinSelection_; }
    int IsNotOnReset() const { return notOnReset_; }
    // Changed, or Reset unless the row keeps reset values back.
    bool IsToBeWritten() const;

  private:
    int reg_;
    Property* property_;
    int noPinSelection_;
    int notOnReset_;
  };

  // The table must outlive the driver.
  explicit TransactionHardwareDriver(const TransactionParameterRow* table);
  ~TransactionHardwareDriver() override;

  ExState Link(ConditionList& conditions) override;
  // Starts over: phase 0, no pin selected.
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;
  virtual int RunTransaction(ExState& worst, ConditionList& conditions);
  // The pins of the first pin's instrument, by ascending pin number.
  virtual ExState CollectPins(RWOrdered& pins, ConditionList& conditions);
  // The register value of a string new value: this base refuses (FW_INTERNAL_ENUM_MAPPING, 2).
  virtual ExState MapEnum(Property& property, DataItem& out, ConditionList& conditions);
  // The double new value as a float; 0.
  virtual ExState DoubleToFloat(Property& property, DataItem& out, ConditionList& conditions);

  // Enters the property once; with `link` it is anchored to the driver at the first pin.
  void AddParameter(int reg, Property* property, int noPinSelection, int link, int notOnReset);
  // The property found at the pin (FW_SYSTEM_STARTUP_ERR and 2 when missing).
  ExState AddParameterRow(int reg, const Dstring& name, int noPinSelection, int link,
                          int notOnReset, ConditionList& conditions);
  // The same, silently nothing when the property is missing.
  void AddOptionalParameterRow(int reg, const Dstring& name, int noPinSelection, int link,
                               int notOnReset);

  unsigned long GetParameterCount() const { return parameters_.entries(); }
  const SingleParameter* GetParameter(unsigned long i) const;

private:
  ExState AddRow(const TransactionParameterRow& row, ConditionList& conditions);
  ExState TakeOverPerPinRows(ConditionList& conditions);
  // Writes the register (mode = phase) and raises `worst`; true while it stays below 2.
  bool Write(ModuleIo& io, Instrument& instrument, unsigned long reg, const DataItem& value,
             ExState& worst, ConditionList& conditions);

  const TransactionParameterRow* table_;
  RWOrdered parameters_;
  int phase_ = 0;
  int selectedPin_ = -1;
};

// A DriverFactory for a transaction driver over a fixed table of rows:
//   {"HwDrvR2350ExtClock", &MakeTransactionDriver<kExternalClockRows>},  (a FactoryEntry)
template <const TransactionParameterRow* Rows>
HardwareDriver* MakeTransactionDriver() {
  return new TransactionHardwareDriver(Rows);
}
