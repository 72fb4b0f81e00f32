// analyzerinputs_test.cpp - the analyzer input handlers and drivers as the descriptor rows make them
#include <string>

#include <gtest/gtest.h>

#include "../../descriptiondirectory.h"
#include "../../poolfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "registry/scopedregistryroot.h"
#include "../../sessionconditions.h"

namespace {

struct AnalyzerModule {
  const char* type;
  const char* frontEnds;
  float divided;  // the comparator threshold of 0.4 V behind 50 Ohm in series
};

// A clock module and one analyzer module, offline, allocated by one session.
class AnalyzerInputRows : public ::testing::TestWithParam<AnalyzerModule> {
protected:
  void SetUp() override {
    description.Describe("SYSTEM S { COMPONENTS { C D } }\n",
                         OfflineInstrument("C", "R2357A") +
                             OfflineInstrument("D", GetParam().type, GetParam().frontEnds));
    ASSERT_EQ(firmware.OpenSession(session, "inputs"), 0);
    ASSERT_EQ(firmware.BeginAdminTransaction(session), 0);
    ASSERT_EQ(firmware.ReadSystemConfiguration(description.Prefix().c_str(), session), 0)
        << Collected();
    ASSERT_LT(firmware.AllocateSystemDynamic("S", nullptr, session), 2) << Collected();
    ASSERT_EQ(firmware.EndAdminTransaction(session), 0);
    ASSERT_LT(firmware.ConnectSystem("S", session), 2) << Collected();
    Collected();
  }
  std::string Collected() { return TakeSessionTokenText(firmware, session); }
  // The first signal with a comparator threshold.
  std::string AnalyzerPin() {
    DstringList signals;
    firmware.BeginTransaction(session);
    firmware.ListSignals(signals, session);
    firmware.AbortTransaction(session);
    for (unsigned long i = 0; i < signals.length(); ++i) {
      int exists = 0;
      firmware.ExistProperty("KESS_LOTHRESHOLD", signals[i], exists, session);
      if (exists) return signals[i].c_str();
    }
    return "";
  }
  ExState Set(const std::string& pin, const char* property, float value) {
    DataParcel parcel;
    parcel.append(DataItem(value));
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    EXPECT_EQ(firmware.SetProperty(property, pin.c_str(), parcel, session), 0) << Collected();
    return firmware.EndTransaction(VcRcNewRecord, session);
  }
  float Read(const std::string& pin, const char* property) {
    DataParcel value;
    EXPECT_EQ(firmware.GetProperty(property, pin.c_str(), value, 0, session), 0) << Collected();
    return value.length() == 1 ? value[0].f() : -99.0f;
  }

  registry::ScopedRegistryRoot root;
  DescriptionDirectory description;
  FirmwareInterface firmware;
  unsigned short session = 0;
};

TEST_P(AnalyzerInputRows, TheThresholdIsDividedByTheSerialResistorAndTheRangeChecked) {
  const std::string pin = AnalyzerPin();
  ASSERT_FALSE(pin.empty());
  ASSERT_EQ(Set(pin, "KESS_SERIAL_RESIST", 50.0f), 0) << Collected();
  ASSERT_EQ(Set(pin, "KESS_THRESHOLD", 0.4f), 0) << Collected();
  EXPECT_FLOAT_EQ(Read(pin, "KESS_LOTHRESHOLD"), GetParam().divided);
  EXPECT_EQ(Set(pin, "KESS_INP_RANGE", 2.5f), 2);
  EXPECT_NE(Collected().find("INPUT_RANGE"), std::string::npos);
  EXPECT_EQ(Set(pin, "KESS_INP_RANGE", 1.95f), 0) << Collected();
  EXPECT_FLOAT_EQ(Read(pin, "KESS_INP_RANGE"), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    FrontEnds, AnalyzerInputRows,
    ::testing::Values(AnalyzerModule{"R2318B", "R2316B, R2319B", 0.2f},
                      AnalyzerModule{"R2388A", "FE_R2388A", 0.2f},
                      AnalyzerModule{"R2314A", "FE_R2314", 0.2f},
                      AnalyzerModule{"R2336A", "FE_R2336", 0.2f}));

}  // namespace
