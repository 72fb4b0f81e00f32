// infofixture.h - test helper: module infos on the demo system and their firmware steps
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/transactionengine.h"
#include "propertyvalues.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "sequencefixture.h"
#include "sequencerules.h"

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

  ConditionList conditions;
};
