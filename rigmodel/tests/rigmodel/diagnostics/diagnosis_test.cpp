// diagnosis_test.cpp - the :DIAGnosis commands on the demo system and the simulated module bus
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "diagaccess.h"
#include "diagtables.h"
#include "../demomodelfixture.h"
#include "modulebus/module_bus.h"

namespace {

using Strings = std::vector<std::string>;

constexpr unsigned long kServiceAddress = 24;

// The demo system behind _GEN and a service module at logical address 24 of the simulated
// module bus, which `:DIAGnosis:VXI "VXI0"` makes the service path's interface.
class DiagnosisTest : public DemoModelFixture {
protected:
  void SetUp() override {
    bus.Reset();
    bus.AddModule({"VXI0", kServiceAddress});
    DemoModelFixture::SetUp();
  }
  void TearDown() override { bus.Reset(); }

  void UseServiceModule() { Answer(":_GEN:DIAG:VXI \"VXI0\""); }

  modulebus::Bus& bus = modulebus::Bus::Shared();
  modulebus::SimModule module{bus, "VXI0", kServiceAddress};
};

TEST_F(DiagnosisTest, RegisterWritesAndReadsReachTheModuleOnTheBus) {
  UseServiceModule();
  Answer(":_GEN:DIAG:LADD24:REG3 -5");
  EXPECT_EQ(module.Register(3), 0xFFFFFFFBu);
  bool logged = false;
  for (const modulebus::RegisterWrite& write : module.Writes())
    logged = logged || (write.reg == 3 && write.value == 0xFFFFFFFBu);
  EXPECT_TRUE(logged) << "the write is in the module's call log";
  EXPECT_EQ(Answer(":_GEN:DIAG:LADD24:REG3?"), "-5");
  EXPECT_EQ(Answer(":_GEN:DIAG:LADD24:REG3:UNS?"), "4294967291");

  float real = 1.5f;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &real, sizeof bits);
  module.SetRegister(4, bits);
  EXPECT_EQ(Answer(":_GEN:DIAG:LADD24:REG4:FL?"), "1.5E+0");
  EXPECT_EQ(Answer(":_GEN:DIAG:LADD24:REG4:DUMM?"), std::to_string(static_cast<std::int32_t>(bits)));

  module.Set16(6, 0x1234);
  EXPECT_EQ(Answer(":_GEN:DIAG:LADD24:LREG6?"), std::to_string(0x1234));
  Answer(":_GEN:DIAG:LADD24:LREG8 77");
  EXPECT_EQ(module.Register16(8), 77u);
}

TEST_F(DiagnosisTest, AddressesRegistersAndTheOneCommandRuleAreChecked) {
  UseServiceModule();
  const struct {
    const char* message;
    const char* token;
  } cases[] = {
      {":_GEN:DIAG:LADD256:REG1?", "KESS_DIAG_LADD_RANGE"},
      {":_GEN:DIAG:LADD0:REG1?", "KESS_DIAG_LADD_RANGE"},
      {":_GEN:DIAG:LADD8:REG512?", "KESS_DIAG_REG_RANGE"},
      {":_GEN:DIAG:LADD256:REG1 4", "KESS_DIAG_LADD_RANGE"},
      {":_GEN:DIAG:LADD24:REG1 4;:_GEN:DIAG:LADD24:REG2 5",
       "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"},
      {":_GEN:DIAG:BOOT;:_GEN:DIAG:LADD24:REG2 5", "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"},
  };
  for (const auto& c : cases) {
    const Strings tokens = Refused(c.message);
    ASSERT_FALSE(tokens.empty()) << c.message;
    EXPECT_EQ(tokens.front(), c.token) << c.message;
  }
  EXPECT_EQ(module.Register(1), 0u);
  EXPECT_EQ(module.Register(2), 0u);
  EXPECT_EQ(NextError("_GEN"), "0,\"No error\"");
  Run(":_GEN:DIAG:LADD256:REG1?");
  EXPECT_NE(NextError("_GEN").find("256 lies outside 1 to 255"), std::string::npos);
}

TEST_F(DiagnosisTest, IoDriverBehaviourIsSetAndRead) {
  Answer(":_GEN:DIAG:IODR SYNC");
  EXPECT_EQ(Answer(":_GEN:DIAG:IODR?"), "SYNC");
  Answer(":_GEN:DIAG:IODR ASYN,ON,0.25");
  EXPECT_EQ(Answer(":_GEN:DIAG:IODR? IOM"), "ASYN");
  EXPECT_EQ(Answer(":_GEN:DIAG:IODR? TOUT"), "ON");
  EXPECT_EQ(Answer(":_GEN:DIAG:IODR? IOLD"), "0.25");
  Answer(":_GEN:DIAG:IODR SYNC,OFF");
  EXPECT_EQ(Answer(":_GEN:DIAG:IODR?"), "SYNC");
  EXPECT_EQ(Answer(":_GEN:DIAG:IODR? TOUT"), "OFF");
}

TEST_F(DiagnosisTest, ConnectorDelaysUseTheirSuffix) {
  Answer(":_GEN:DIAG:CGR1:MOD2:CONN1:ADEL2 1.5E-10");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:FLO? \"ANA_DELAY2\",\"0102001\""), "1.5E-10");
  EXPECT_EQ(Answer(":_GEN:DIAG:CGR1:MOD2:CONN1:ADEL2?"), "1.5E-10");
  EXPECT_NE(Answer(":_GEN:DIAG:PROP:FLO? \"ANA_DELAY1\",\"0102001\""), "1.5E-10");
  EXPECT_EQ(Refused(":_GEN:DIAG:CGR1:MOD2:CONN1:ADEL3 1E-10"),
            Strings{"KESS_INVALID_DELAY_SUFFIX"});
  const struct {
    const char* message;
    const char* token;
  } suffixes[] = {
      {":_GEN:DIAG:CGR2:MOD2:CONN1:ADEL1?", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:DIAG:CGR1:MOD4:CONN1:ADEL1?", "KESS_CFG_INVALID_MODULE_SUFFIX"},
      {":_GEN:DIAG:CGR1:MOD2:CONN9:ADEL1?", "KESS_CFG_INVALID_PIN_SUFFIX"},
  };
  for (const auto& c : suffixes) EXPECT_EQ(Refused(c.message), Strings{c.token}) << c.message;
}

TEST(DiagnosisTables, DacAccessPacksNumberAboveTheValuesLowBits) {
  const struct {
    unsigned long dac, value, word;
  } cases[] = {{3, 100, (3ul << 16) | 100ul}, {1, 65537, (1ul << 16) | 1ul}, {0, 0xFFFF, 0xFFFF}};
  for (const auto& c : cases) {
    DataParcel data;
    data.append(DataItem(c.dac));
    data.append(DataItem(c.value));
    const DataParcel word = DacAccessWord(data);
    ASSERT_EQ(word.length(), 1u);
    EXPECT_EQ(word[0].u(), c.word) << c.dac << "," << c.value;
  }
}

TEST(DiagnosisTables, ConnectorEntriesFollowSubCodeAndDelaySuffix) {
  EXPECT_STREQ(ConnectorEntryProperty(0, 1), "ANA_DELAY1");
  EXPECT_STREQ(ConnectorEntryProperty(0, 2), "ANA_DELAY2");
  EXPECT_STREQ(ConnectorEntryProperty(5, 2), "DELAY2");
  EXPECT_STREQ(ConnectorEntryProperty(13, 0), "R2316A_MUX_DESKEW_PROD");
  EXPECT_EQ(ConnectorEntryProperty(2, 0), nullptr);
  EXPECT_EQ(ConnectorEntryProperty(14, 0), nullptr);
  EXPECT_STREQ(kDiagReadOnlyProperties[DiagReadOnlyRow(17, 2)], "CTD_DELAY2_HW");
  EXPECT_STREQ(kDiagReadOnlyProperties[DiagReadOnlyRow(24, 0)], "PARAM_CURVE");
  EXPECT_EQ(DiagReadOnlyRow(26, 0), -1);
  EXPECT_STREQ(OwnCalibrationTable(1073808408), "MUX_DESKEW_INPUTS");
  EXPECT_EQ(OwnCalibrationTable(7), nullptr);
}

TEST_F(DiagnosisTest, DacWritesOfAModuleWithoutDacAccessAreRefused) {
  // The demo's front ends have no "DAC_ACCESS": the firmware's condition is reported.
  EXPECT_EQ(Refused(":_GEN:DIAG:CGR1:MOD2:DAC 3,100"), Strings{"FWFW_SIGNAL_PROPERTY_NOT_FOUND"});
  EXPECT_EQ(Refused(":_GEN:DIAG:CGR1:MOD2:DAC 3,100,9"), Strings{"KESS_CFG_INVALID_PIN_SUFFIX"})
      << "the clock group has no signal 9";
}

TEST_F(DiagnosisTest, ModuleCommandsAddressTheClockSignalOrConnectorOne) {
  Answer(":_GEN:DIAG:CGR1:MOD2:IBT ON");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:UNS? \"IBUS_TERM\",\"0102001\""), "1");
  EXPECT_EQ(Answer(":_GEN:DIAG:CGR1:MOD2:IBT?"), "ON");
}

TEST_F(DiagnosisTest, CalibrationTablesTakeExpressionsAndIdentifiers) {
  const std::string named = ":_GEN:DIAG:CGR1:MOD2:CONN1:CTAB";
  Answer(named + " \"R2316_IAMP_CAL_TABLE\",(1.5)");
  const std::string table = Answer(named + "? \"R2316_IAMP_CAL_TABLE\"");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:TABL? \"R2316_IAMP_CAL_TABLE\",\"0102001\""), table);
  EXPECT_NE(table.find("1.5"), std::string::npos) << table;
  EXPECT_EQ(Refused(named + " 1073808406,(1,2)"), Strings{"KESS_QUERY_COMMAND_NOT_AVAILABLE"});
  // An expression that does not parse writes nothing.
  EXPECT_FALSE(Refused(named + " \"R2316_IAMP_CAL_TABLE\",(7.5,").empty());
  EXPECT_EQ(Answer(named + "? \"R2316_IAMP_CAL_TABLE\""), table);
}

TEST_F(DiagnosisTest, RequestsAnswerTheCommandsAndSuffixRanges) {
  EXPECT_EQ(Answer(":SR:_GEN:DIAG:CGR@:MOD:CONN:ADEL1"), "1");
  EXPECT_EQ(Answer(":SR:_GEN:DIAG:CGR1:MOD@:CONN:ADEL1"), "3");
  EXPECT_EQ(Answer(":SR:_GEN:DIAG:CGR1:MOD2:CONN@:ADEL1"), "2");
  EXPECT_EQ(Answer(":SR:_GEN:DIAG:CGR1:MOD2:CONN1:ADEL@"), "2");
  Answer(":_GEN:DIAG:IODR SYNC");
  EXPECT_EQ(Answer(":VC:_GEN:DIAG:IODR"), "\":DIAG:IODR\"");
  Answer(":_GEN:DIAG:CGR1:MOD2:CONN1:ADEL2 2E-10");
  EXPECT_NE(Answer(":VC:_GEN:DIAG:CGR1:MOD2:CONN1:ADEL2").find("ADEL"), std::string::npos);
  EXPECT_EQ(Answer(":VC:_GEN:DIAG:LADD24:REG1"), "\"\"");
}


}  // namespace
