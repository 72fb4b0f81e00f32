// moduledrivers.h - drivers of the rows every module shares: completion, serial number, connect, ...
#pragma once

#include <vector>

#include "basetypes/dataitem.h"
#include "drivers/shared/onepropertydriver.h"
#include "drivers/shared/pincommanddriver.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pinbound.h"
#include "hwengine/objectmodel/repeatingdriver.h"

class Pin;
class Property;

// Waits until the module reports the operation complete ("OPC").
class HwDrvR23XXaOPC : public RepeatingDriver<PinBound<HardwareDriver>> {
public:
  int GoAgain(ExState& worst, ConditionList& conditions) override;
};

// Sends "SERIAL_NUMBER" to the module as one block: the text length + 1 as a big-endian word,
// then the text with its ending zero. A text over 250 characters does not fit the module's
// 255-byte buffer and is refused with FW_ERR_SER_NR_TOO_LONG; nothing is sent.
class HwDrvR23XXaSerNr : public HardwareDriver {
public:
  static constexpr std::size_t kLongestText = 250;

  HwDrvR23XXaSerNr() : HwDrvR23XXaSerNr("SERIAL_NUMBER", 16, false) {}

  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

protected:
  // Another serial number row, block sub-code and whether the pin is selected first.
  HwDrvR23XXaSerNr(const char* property, unsigned long subCode, bool selectsPin)
      : property_(property), subCode_(subCode), selectsPin_(selectsPin) {}

private:
  const char* property_;
  unsigned long subCode_;
  bool selectsPin_;
  Property* serialNumber_ = nullptr;
  std::vector<unsigned char> buffer_;
  unsigned long length_ = 0;
};

// Sends the text of "SEQUENCE_COMPACT" to the sequencer of the selected pin.
class HwDrvR23XXaModSeqCompact : public OnePropertyDriver {
public:
  HwDrvR23XXaModSeqCompact() : OnePropertyDriver("SEQUENCE_COMPACT") {}

  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;
};

// Switches the pin to main delay 1 (module command 0x30003) or 2 (0x30004).
class HwDrvR23XXaMainDel : public PinCommandDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Property* mainDelay_ = nullptr;
};

// Connects (command 7) or disconnects (8, for the value 0) the module's outputs.
class HwDrvR23XXaConnect : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Property* connect_ = nullptr;
  DataItem command_;
};

// Makes the module update its firmware logic; the last two steps may take 20 minutes.
class HwDrvR23XXUpdateCPLDs : public RepeatingDriver<OnePropertyDriver> {
public:
  HwDrvR23XXUpdateCPLDs() : RepeatingDriver("UPDATE_CPLDS") {}

  int GoAgain(ExState& worst, ConditionList& conditions) override;
};
