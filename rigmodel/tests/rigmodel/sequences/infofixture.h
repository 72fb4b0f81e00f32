// infofixture.h - test helper: module infos on the demo system and their firmware steps
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "sequencefixture.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

// Every item of a parcel as a number; an item without one reads -1.
inline std::vector<double> ParcelNumbers(const DataParcel& value) {
  std::vector<double> numbers;
  for (unsigned long i = 0; i < value.length(); ++i) {
    double number = -1;
    NumberAt(value, i, number);
    numbers.push_back(number);
  }
  return numbers;
}

// Every item of a committed firmware property as a number (texts as -1); empty when
// unreadable.
inline std::vector<double> ReadCommittedItems(const char* property, const Dstring& signal) {
  DataParcel value;
  ConditionList conditions;
  if (KessAdmTransActionHdlg::GetProperty(property, signal, value, conditions) != 0) return {};
  return ParcelNumbers(value);
}

// The demo system whose module infos a test drives in firmware transactions of the handle's
// session.
class InfoFixture : public SequenceFixture {
protected:
  // Runs the steps in one transaction, committed; their state.
  template <class Steps>
  ExState InTransaction(Steps steps) {
    EXPECT_EQ(KessAdmTransActionHdlg::BeginTransaction(conditions), 0);
    const ExState state = steps(ContextFirmware());
    EXPECT_EQ(KessAdmTransActionHdlg::EndTransaction(VcRcNewRecord, conditions), 0);
    return state;
  }
  // Rebuilds the module sets on the fitted demo pins with the analyzer inputs recording in
  // ECAP and the front ends of the connectors sized as given (generator first).
  void RebuildWithEcapInputs(const std::vector<unsigned>& sizes) {
    FitDemoPins();
    for (const char* pin : {"0103001", "0103002"})
      Answer(std::string(":_GEN:DIAG:PROP:STR \"KESS_REC_MODE\",\"") + pin + "\",\"ECAP\"");
    const char* pins[] = {"0102001", "0102002", "0103001", "0103002"};
    for (unsigned i = 0; i < sizes.size() && i < 4; ++i)
      Answer(std::string(":_GEN:DIAG:PROP:UNS \"NR_OF_CONNECTORS\",\"") + pins[i] + "\"," +
             std::to_string(sizes[i]));
    ConditionList built;
    ASSERT_EQ(parser->BuildModuleSets(built), 0) << testing::PrintToString(Tokens(built));
  }

  ConditionList conditions;
};
