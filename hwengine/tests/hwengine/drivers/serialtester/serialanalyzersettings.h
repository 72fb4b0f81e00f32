// serialanalyzersettings.h - test fixture: values of any kind set at the serial tester analyzer, with the conditions and register writes they give
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "drivers/shared/driverhelpers.h"
#include "serialtestersettings.h"

// One value of any kind for a property at the analyzer's first input.
struct AnalyzerValue {
  const char* property;
  DataItem item;
};

class SerialAnalyzerSettings : public SerialTesterSettings {
protected:
  void SetUp() override { BuildReset(false); }

  // Sets the values in one transaction; the result, with the tokens and messages of the
  // conditions in `tokens` and `messages`.
  ExState SetValues(const std::vector<AnalyzerValue>& values) {
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    for (const AnalyzerValue& v : values) {
      DataParcel parcel;
      parcel.append(v.item);
      EXPECT_EQ(firmware.SetProperty(v.property, kAnalyzerPin, parcel, session), 0)
          << v.property << " " << Collected();
    }
    const ExState result = firmware.EndTransaction(VcRcNewRecord, session);
    ConditionList list;
    firmware.GetConditionList(list, session);
    tokens = Tokens(list);
    messages.clear();
    for (unsigned long i = 0; i < list.length(); ++i)
      messages.push_back(static_cast<const ConditionList&>(list)[i].message.c_str());
    return result;
  }
  // The committed value of a numeric property at the analyzer's first input.
  double CommittedNumber(const char* property, const char* pin = kAnalyzerPin) {
    DataParcel value;
    EXPECT_EQ(Get(property, pin, value), 0) << property;
    return value.length() == 1 ? ClockNumber(value[0]) : -99999.0;
  }
  // The analyzer's register writes to the given registers since the log was cleared.
  std::vector<modulebus::RegisterWrite> AnalyzerWrites(std::initializer_list<unsigned long> regs) {
    std::vector<modulebus::RegisterWrite> kept;
    for (const modulebus::RegisterWrite& write : analyzer.Writes())
      if (std::find(regs.begin(), regs.end(), write.reg) != regs.end()) kept.push_back(write);
    return kept;
  }

  std::vector<std::string> tokens;
  std::vector<std::string> messages;
};
