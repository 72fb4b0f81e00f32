// serialtestersettings.h - test fixture: settings of the serial tester system in one transaction, and its request words
#pragma once

#include <string>
#include <vector>

#include "basetypes/dataparcel.h"
#include "hwengine/transactions/transactionengine.h"
#include "modulebus/module_bus.h"
#include "serialtestersystem.h"

// The serial tester system after a reset, with both modules' request words cleared, and helpers
// that set several values in one transaction and read the request words back.
class SerialTesterSettings : public SerialTesterSystem {
protected:
  static constexpr const char* kGeneratorTrigger = "GEN:GENERATOR1 .TRIGGEROUT";
  static constexpr const char* kAnalyzerTrigger = "ANA:ANALYZER1 .TRIGGEROUT";

  struct Setting {
    const char* property;
    const char* pin;
    unsigned long value;
  };
  struct Requests {
    unsigned long changed;
    unsigned long runStop;
    bool operator==(const Requests&) const = default;
  };

  void BuildReset(bool onBus) {
    Build(onBus);
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    EXPECT_EQ(firmware.ResetSystem(session), 0) << Collected();
    EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0) << Collected();
    ClearRequests(kGeneratorPin);
    ClearRequests(kAnalyzerPin);
    bus.ClearLog();
  }
  ExState SetAll(const std::vector<Setting>& settings) {
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    for (const Setting& s : settings) {
      DataParcel value;
      value.append(DataItem(s.value));
      EXPECT_EQ(firmware.SetProperty(s.property, s.pin, value, session), 0)
          << s.property << " " << Collected();
    }
    return firmware.EndTransaction(VcRcNewRecord, session);
  }
  unsigned long Committed(const char* property, const char* pin) {
    DataParcel value;
    EXPECT_EQ(Get(property, pin, value), 0) << property;
    return value.length() == 1 ? value[0].u() : 99999;
  }
  // The application reads both request words and clears them.
  void ClearRequests(const char* pin) {
    EXPECT_EQ(SetAll({{"LUMI_PATTERN_CHANGED_FLAG", pin, 0}, {"LUMI_RUN_STOP_REQUEST", pin, 0}}),
              0)
        << Collected();
  }
  Requests RequestsOf(const char* pin) {
    return {Committed("LUMI_PATTERN_CHANGED_FLAG", pin), Committed("LUMI_RUN_STOP_REQUEST", pin)};
  }
  // The generator's writes of the trigger output frame since the last ClearLog: the pin
  // selection (127), the frame (120), mode (303), period (301), divider (4) and bit position
  // (300).
  std::vector<modulebus::RegisterWrite> TriggerFrameWrites() const {
    std::vector<modulebus::RegisterWrite> frame;
    for (const modulebus::RegisterWrite& write : generator.Writes())
      if (write.reg == 127 || write.reg == 120 || write.reg == 303 || write.reg == 301 ||
          write.reg == 4 || write.reg == 300)
        frame.push_back(write);
    return frame;
  }
};
