// describedsystemfixture.h - test fixture: system "SYS" whose instrument DG1 is described
#pragma once

#include <string>
#include <vector>

#include "hwengine/transactions/transactionengine.h"
#include "networkfixture.h"

// The system "SYS" of the network fixture with its instrument DG1 (VXI0, logical address 24)
// in the description, so that transactions unlock it, and the pin Q of DG1 registered under
// its system name "DG1:Q".
class DescribedSystemFixture : public NetworkFixture {
protected:
  static constexpr int kSession = 3;
  static constexpr int kOther = 4;

  DescribedSystemFixture();

  // A pin of DG1 registered under its system name "DG1:<name>".
  Pin* DescribedPin(const char* name, int pinNumber);
  // A float property at the pin (Q when none is given), reset value 0.
  Property* Float(const char* name, PropertyHandler* handler = nullptr,
                  HardwareDriver* driver = nullptr, Pin* at = nullptr);
  // A float property with category flags and an attribute text.
  Property* Flagged(const char* name, unsigned short flags, Pin* at,
                    const char* attribute = "");
  // A set of the new value in the open transaction.
  ExState Set(Property* property, float value, bool overwrite = false);

  Instrument* dg1 = nullptr;
  TransactionEngine& engine = system.GetTransactions();
  Pin* pin = nullptr;
  std::vector<std::string> log;
};
