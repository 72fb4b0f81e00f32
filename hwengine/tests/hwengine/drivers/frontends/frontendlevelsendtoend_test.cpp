// frontendlevelsendtoend_test.cpp - generator, analyzer, optical, S2313A and S2346A front ends end to end through the firmware interface
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../../descriptiondirectory.h"
#include "../../networkfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "conditiontokens.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"
#include "../../sessionconditions.h"

namespace {

using modulebus::RegisterWrite;
using EndToEndWrites = std::vector<RegisterWrite>;

std::uint32_t FloatBits(float value) {
  std::uint32_t word = 0;
  std::memcpy(&word, &value, sizeof word);
  return word;
}

// The S2313A's capability block: amplitude, offset and single-ended mode, 0.3 V to 3 V
// amplitude and -1 V to 1 V offset.
std::vector<std::uint8_t> S2313aCapabilities() {
  std::vector<std::uint8_t> block(24, 0);
  block[7] = 0x7;
  const float window[] = {0.3f, 3.0f, -1.0f, 1.0f};
  for (int k = 0; k < 4; ++k) PutBigEndian(block.data() + 8 + 4 * k, &window[k], 4);
  return block;
}

struct Module {
  const char* name;
  const char* type;
  unsigned long address;
  const char* offlineFrontEnds;
};

// The system FRONTS: a clock module with the R2316B, optical and S2313A front ends.
const std::vector<Module> kFronts = {
    {"CLK1", "R2350B", 1, nullptr},
    {"GEN1", "R2318B", 2, "R2316B, R2319B"},
    {"OTX1", "R2385A #001", 3, "FE_R2385A, *"},
    {"ORX1", "R2388A #002", 4, "FE_R2388A, *"},
    {"STG1", "S2313A", 5, "FE_S2313A, FE_S2313A"},
};
// The system SERIAL: an S2346A with the clock module that drives it.
const std::vector<Module> kSerial = {{"CLK2", "R2357A", 1, nullptr},
                                     {"SGN1", "S2346A", 6, "FE_S2346A"}};

// A described system on the simulated module bus or (but a clock module R2350B) offline,
// allocated and connected by one session with error checks on.
class FrontEndsEndToEnd : public ::testing::Test {
protected:
  FrontEndsEndToEnd() { setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1); }
  ~FrontEndsEndToEnd() override { unsetenv("VYRKESSNOBIOSVERSIONCHECKS"); }

  void Build(const char* system, const std::vector<Module>& modules, bool online) {
    bus.Reset();
    std::string components;
    std::string instruments;
    for (const Module& m : modules) {
      const bool onBus = online || m.offlineFrontEnds == nullptr;
      if (onBus) bus.AddModule({"VXI0", m.address, 4095, m.address == 1 ? 698ul : 0ul, 0, 0});
      components += std::string(" ") + m.name;
      instruments += std::string("INSTRUMENT ") + m.name + " = " + m.type + " { CONNECT ";
      instruments += onBus ? "vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = " +
                                 std::to_string(m.address) + " } }\n"
                           : std::string("offline { FRONTENDS_offline = { ") +
                                 m.offlineFrontEnds + " } } }\n";
    }
    modulebus::SimModule s2313a(bus, "VXI0", 5);
    s2313a.OnCommand(402, 0x40010920, {{}, {}, {S2313aCapabilities()}, {}});
    description.Describe("SYSTEM " + std::string(system) + " { COMPONENTS {" + components + " } }\n",
                         instruments);
    ASSERT_EQ(firmware.OpenSession(session, "front ends"), 0);
    ASSERT_EQ(firmware.BeginAdminTransaction(session), 0);
    ASSERT_EQ(firmware.ReadSystemConfiguration(description.Prefix().c_str(), session), 0)
        << Collected();
    // One clock module for every family: the composition rules of real systems stay out.
    setenv("VYRKESSNOCHECKS", "1", 1);
    const ExState allocated = firmware.AllocateSystemDynamic(system, nullptr, session);
    unsetenv("VYRKESSNOCHECKS");
    ASSERT_EQ(allocated, 0) << Collected();
    ASSERT_EQ(firmware.EndAdminTransaction(session), 0);
    ASSERT_EQ(firmware.ConnectSystem(system, session), 0) << Collected();
    // The settings start from their reset values, as the instrument's start-up leaves them.
    ASSERT_EQ(firmware.BeginTransaction(session), 0);
    ASSERT_EQ(firmware.ResetSystem(session), 0) << Collected();
    ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0) << Collected();
    bus.ClearLog();
  }

  std::string Collected() { return TakeSessionTokenText(firmware, session); }
  struct Setting {
    const char* property;
    const char* pin;
    DataParcel value;
  };
  // The settings in one transaction, in order; the transaction's result.
  ExState SetAll(const std::vector<Setting>& settings) {
    bus.ClearLog();
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    for (const Setting& s : settings)
      EXPECT_EQ(firmware.SetProperty(s.property, s.pin, s.value, session), 0)
          << s.property << " " << Collected();
    return firmware.EndTransaction(VcRcNewRecord, session);
  }
  DataItem Committed(const char* property, const char* pin) {
    DataParcel value;
    EXPECT_EQ(firmware.GetProperty(property, pin, value, 0, session), 0) << property;
    return value.length() == 1 ? value[0] : DataItem();
  }
  // The writes of the module at the address into the registers named, in order.
  EndToEndWrites WritesOf(unsigned long address, std::initializer_list<unsigned long> registers) {
    EndToEndWrites found;
    for (const RegisterWrite& write : bus.Module("VXI0", address).Writes())
      for (unsigned long reg : registers)
        if (write.reg == reg) found.push_back(write);
    return found;
  }

  registry::ScopedRegistryRoot root;
  DescriptionDirectory description;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  FirmwareInterface firmware;
  unsigned short session = 0;
};

const char* const kR2316bPin = "GEN1:GENERATOR1 Q";
const char* const kTransmitterPin = "OTX1:GENERATOR1 Q";
const char* const kReceiverPin = "ORX1:ANALYZER1 IN";
const char* const kS2313aPin = "STG1:GENERATOR1 A Q";
const char* const kS2346aPin = "SGN1:GENERATOR1 Q";
const char* const kR2319bPin = "GEN1:ANALYZER1 IN";

TEST_F(FrontEndsEndToEnd, AcceptedLevelsReachTheLevelDriverInOneTransaction) {
  Build("FRONTS", kFronts, true);
  ASSERT_EQ(SetAll({{"HIL", kR2316bPin, One(1.0f)}, {"LOL", kR2316bPin, One(0.2f)}}), 0)
      << Collected();
  EXPECT_EQ(WritesOf(2, {120, 128, 129}),
            (EndToEndWrites{{120, 1}, {128, FloatBits(1.0f)}, {129, FloatBits(0.2f)}, {120, 0}}));
  EXPECT_FLOAT_EQ(Committed("HIL", kR2316bPin).f(), 1.0f);
}

TEST_F(FrontEndsEndToEnd, ARefusedSetRollsTheWholeTransactionBack) {
  Build("FRONTS", kFronts, true);
  EXPECT_EQ(SetAll({{"HIL", kR2316bPin, One(1.0f)}, {"TERM_RESIST", kR2316bPin, One(49.0f)}}),
            2);
  EXPECT_EQ(Collected(), "FW_ERR_REC_TERMRES_NOT_50 ");
  EXPECT_FLOAT_EQ(Committed("HIL", kR2316bPin).f(), 0.3f);
  EXPECT_FLOAT_EQ(Committed("TERM_RESIST", kR2316bPin).f(), 50.0f);
  EXPECT_TRUE(WritesOf(2, {128, 192}).empty());
}

TEST_F(FrontEndsEndToEnd, TheOpticalUnitSwitchReexpressesTheLevelsWithoutChangingThem) {
  Build("FRONTS", kFronts, true);
  ASSERT_EQ(SetAll({{"POWER_UNIT", kTransmitterPin, One(0ul)}}), 0) << Collected();
  EXPECT_NEAR(Committed("AVERAGE_POWER", kTransmitterPin).d(), 0.0005011872, 1e-10);
  EXPECT_NEAR(Committed("HIGH_POWER", kTransmitterPin).d(), 0.0008652427, 1e-10);
  EXPECT_NEAR(Committed("HIGH_POWER_DBM", kTransmitterPin).d(), -0.6286207, 1e-6);
  // A new average in watts reaches the module as high and low power in watts.
  ASSERT_EQ(SetAll({{"AVERAGE_POWER", kTransmitterPin, One(0.0004)}}), 0) << Collected();
  const double high = Committed("HIGH_POWER_WATT", kTransmitterPin).d();
  const double low = Committed("LOW_POWER_WATT", kTransmitterPin).d();
  EXPECT_NEAR((high + low) / 2, 0.0004, 1e-12);
  EXPECT_EQ(WritesOf(3, {170, 171}), (EndToEndWrites{{170, FloatBits(static_cast<float>(high))},
                                                      {171, FloatBits(static_cast<float>(low))}}));
  // Refused: the whole transaction, unit switch included, rolls back.
  EXPECT_EQ(SetAll({{"POWER_UNIT", kTransmitterPin, One(1ul)},
                    {"AVERAGE_POWER", kTransmitterPin, One(3.0)}}),
            2);
  EXPECT_EQ(Collected(), "FW_ERR_AVP_EXTR ");
  EXPECT_EQ(Committed("POWER_UNIT", kTransmitterPin).u(), 0u);
}

TEST_F(FrontEndsEndToEnd, TheOpticalOutputStateIsWrittenByName) {
  Build("FRONTS", kFronts, true);
  ASSERT_EQ(SetAll({{"OPTIC_STATE", kTransmitterPin, One(Dstring("ON"))}}), 0) << Collected();
  EXPECT_EQ(WritesOf(3, {175}), (EndToEndWrites{{175, 1}}));
  EXPECT_EQ(SetAll({{"OPTIC_STATE", kReceiverPin, One(Dstring("HALF"))}}), 2);
}

TEST_F(FrontEndsEndToEnd, TheReceiverTakesItsThresholdInWattsAndSnapsTheWavelength) {
  Build("FRONTS", kFronts, true);
  ASSERT_EQ(SetAll({{"AVERAGE_POWER_THRESHOLD", kReceiverPin, One(-5.0)}}), 0) << Collected();
  const float watts = static_cast<float>(Committed("AVERAGE_POWER_WATT_THRESHOLD", kReceiverPin).d());
  EXPECT_NEAR(watts, 0.000316228f, 1e-9f);
  EXPECT_EQ(WritesOf(4, {173}), (EndToEndWrites{{173, FloatBits(watts)}}));
  ASSERT_EQ(SetAll({{"WAVELENGTH", kReceiverPin, One(1.3e-6f)}}), 0) << Collected();
  EXPECT_EQ(Committed("WAVELENGTH", kReceiverPin).f(), 1.31e-6f);
  EXPECT_EQ(WritesOf(4, {174}), (EndToEndWrites{{174, FloatBits(1.31e-6f)}}));
  EXPECT_EQ(SetAll({{"WAVELENGTH", kReceiverPin, One(1.55e-6f)}}), 2) << "option 002";
  EXPECT_EQ(Collected(), "FW_ERR_WAVELENGTH_NOT_CALIBRATED ");
}

TEST_F(FrontEndsEndToEnd, TheS2313aAmplitudeFollowsTheModulesCapabilities) {
  Build("FRONTS", kFronts, true);
  ASSERT_EQ(SetAll({{"AMPLITUDE", kS2313aPin, One(1.0f)}}), 0) << Collected();
  EXPECT_EQ(WritesOf(5, {137}), (EndToEndWrites{{137, FloatBits(1.0f)}}));
  EXPECT_EQ(SetAll({{"AMPLITUDE", kS2313aPin, One(2.8f)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_AMP_RANGE ");
  EXPECT_EQ(SetAll({{"SINGLE_ENDED_MODE_ENABLE", kS2313aPin, One(1ul)}}), 0) << Collected();
  EXPECT_EQ(WritesOf(5, {142}), (EndToEndWrites{{142, 1}}));
}

TEST_F(FrontEndsEndToEnd, TheS2346aLevelPairFollowsTheSetOrder) {
  Build("SERIAL", kSerial, true);
  ASSERT_EQ(SetAll({{"AMPLITUDE", kS2346aPin, One(0.8f)}, {"OFFSET", kS2346aPin, One(0.4f)}}), 0)
      << Collected();
  EXPECT_FLOAT_EQ(Committed("HIL", kS2346aPin).f(), 0.8f);
  EXPECT_FLOAT_EQ(Committed("LOL", kS2346aPin).f(), 0.0f);
  const EndToEndWrites levels = WritesOf(6, {128, 129});
  EXPECT_EQ(levels, (EndToEndWrites{{128, FloatBits(0.8f)}, {129, FloatBits(0.0f)}}));
  EXPECT_EQ(SetAll({{"CROSsing", kS2346aPin, One(95.0f)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_XPOINT_OUT_OFF_RANGE ");
}

TEST_F(FrontEndsEndToEnd, TheR2316bDataModeFollowsTheSignalPath) {
  Build("FRONTS", kFronts, true);
  ASSERT_EQ(SetAll({{"DATA_MODE", kR2316bPin, One(Dstring("ONES"))}}), 0) << Collected();
  EXPECT_EQ(WritesOf(2, {282}), (EndToEndWrites{{282, 1}}));
  ASSERT_EQ(SetAll({{"SIGNAL_PERFORMANCE", kR2316bPin, One(1ul)}}), 0) << Collected();
  EXPECT_EQ(WritesOf(2, {282}), (EndToEndWrites{{282, 2}}));
  // The crossing is fixed on the high-performance path.
  EXPECT_EQ(SetAll({{"CROSsing", kR2316bPin, One(60.0f)}}), 2);
  EXPECT_EQ(Collected(), "FWFW_SIGNAL_PERFORMANCE_HIGH ");
  ASSERT_EQ(SetAll({{"SIGNAL_PERFORMANCE", kR2316bPin, One(0ul)}}), 0) << Collected();
  ASSERT_EQ(SetAll({{"CROSsing", kR2316bPin, One(60.0f)}}), 0) << Collected();
  EXPECT_EQ(WritesOf(2, {135}), (EndToEndWrites{{135, FloatBits(60.0f)}}));
}

TEST_F(FrontEndsEndToEnd, TheClockOutputSweepIsDerivedInSeconds) {
  Build("SERIAL", kSerial, true);
  const char* clockOut = "SGN1:GENERATOR1 .CLKOUT";
  ASSERT_EQ(SetAll({{"PERIOD", "CLK2:MCLK", One(1e-9)}}), 0) << Collected();
  ASSERT_EQ(SetAll({{"GEN_DEL_SWEEP", clockOut, One(0.5f)}}), 0) << Collected();
  const float derived = Committed("GEN_DEL_SWEEP_DERIVED", clockOut).f();
  EXPECT_GT(derived, 0.0f);
  EXPECT_LE(derived, 1.6129032e-9f);
  EXPECT_EQ(SetAll({{"GEN_DEL_SWEEP", clockOut, One(1.5f)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_REC_DEL_SWEEP_RANGE ");
}

// The comparator sees the threshold behind the series resistor: 0.5 V with 50 Ohm in series
// and 1 V termination becomes 0.25 + 0.5 V. The input driver writes the termination and the
// derived threshold, not the series resistor or the threshold as set.
TEST_F(FrontEndsEndToEnd, TheAnalyzerInputsDerivedThresholdReachesTheModule) {
  Build("FRONTS", kFronts, true);
  ASSERT_EQ(SetAll({{"KESS_SERIAL_RESIST", kR2319bPin, One(50.0f)},
                    {"KESS_TERM_VOLT", kR2319bPin, One(1.0f)},
                    {"KESS_THRESHOLD", kR2319bPin, One(0.5f)}}),
            0)
      << Collected();
  EXPECT_FLOAT_EQ(Committed("KESS_LOTHRESHOLD", kR2319bPin).f(), 0.75f);
  EXPECT_EQ(WritesOf(2, {120, 133, 134, 192, 291}),
            (EndToEndWrites{{120, 1}, {134, FloatBits(1.0f)}, {133, FloatBits(0.75f)}, {120, 0}}));
  // A range near 2 is taken as 2; one between the ranges is refused and rolled back.
  ASSERT_EQ(SetAll({{"KESS_INP_RANGE", kR2319bPin, One(1.95f)}}), 0) << Collected();
  EXPECT_EQ(WritesOf(2, {291}), (EndToEndWrites{{291, FloatBits(2.0f)}}));
  EXPECT_EQ(SetAll({{"KESS_INP_RANGE", kR2319bPin, One(2.5f)}, {"KESS_THRESHOLD", kR2319bPin, One(0.1f)}}),
            2);
  EXPECT_EQ(Collected(), "FW_ERR_REC_GIGA_INPUT_RANGE ");
  EXPECT_FLOAT_EQ(Committed("KESS_INP_RANGE", kR2319bPin).f(), 2.0f);
  EXPECT_FLOAT_EQ(Committed("KESS_LOTHRESHOLD", kR2319bPin).f(), 0.75f);
  EXPECT_TRUE(WritesOf(2, {133, 291}).empty());
}

// The receive-delay sweep, in periods, is derived in seconds; a new system period derives it
// again in the same transaction.
TEST_F(FrontEndsEndToEnd, TheReceiveDelaySweepFollowsTheSystemPeriod) {
  Build("FRONTS", kFronts, true);
  ASSERT_EQ(SetAll({{"PERIOD", "CLK1:MCLK", One(1e-8)}}), 0) << Collected();
  ASSERT_EQ(SetAll({{"REC_DEL_SWEEP", kR2319bPin, One(0.5f)}}), 0) << Collected();
  const float derived = Committed("REC_DEL_SWEEP_DER", kR2319bPin).f();
  EXPECT_GT(derived, 0.0f);
  ASSERT_EQ(SetAll({{"PERIOD", "CLK1:MCLK", One(2e-8)}}), 0) << Collected();
  EXPECT_FLOAT_EQ(Committed("REC_DEL_SWEEP_DER", kR2319bPin).f(), 2 * derived);
  EXPECT_EQ(SetAll({{"REC_DEL_SWEEP", kR2319bPin, One(1.5f)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_REC_DEL_SWEEP_RANGE ");
  EXPECT_FLOAT_EQ(Committed("REC_DEL_SWEEP", kR2319bPin).f(), 0.5f);
}

TEST_F(FrontEndsEndToEnd, TheS2346aDelayControlHasItsOwnLimits) {
  Build("SERIAL", kSerial, true);
  EXPECT_EQ(SetAll({{"DelCtrl_SENSitivity", kS2346aPin, One(4.5e-10f)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_DelCtrl_SENS_NOT_IN_RANGE ");
  ASSERT_EQ(SetAll({{"DelCtrl_SENSitivity", kS2346aPin, One(4e-10f)}}), 0) << Collected();
  EXPECT_NEAR(Committed("DelCtrl_DEViation", kS2346aPin).f(), 2e-10f, 1e-16f);
  EXPECT_EQ(Committed("SIGNAL_PERFORMANCE", kS2346aPin).u(), 0u);
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  EXPECT_EQ(firmware.SetProperty("SIGNAL_PERFORMANCE", kS2346aPin, One(1ul), session), 2);
  EXPECT_EQ(Collected(), "FWFW_READ_ONLY_PROPERTY ");
  EXPECT_EQ(firmware.AbortTransaction(session), 0);
}

struct DelayControlCase {
  const char* system;
  const std::vector<Module>* modules;
  const char* pin;
  unsigned long address;
};

class DelayControlEndToEnd : public FrontEndsEndToEnd,
                             public ::testing::WithParamInterface<DelayControlCase> {};

// Switching delay control on writes the fixed source into register 237, and a new sensitivity
// goes to register 238, on the R2316B and on the S2346A alike.
TEST_P(DelayControlEndToEnd, SettingsReachTheModule) {
  const DelayControlCase& c = GetParam();
  Build(c.system, *c.modules, true);
  EXPECT_EQ(Committed("DelCtrl_SOURce", c.pin).u(), 1u);
  ASSERT_EQ(SetAll({{"DelCtrl_STATe", c.pin, One(1ul)}}), 0) << Collected();
  EXPECT_EQ(WritesOf(c.address, {237}), (EndToEndWrites{{237, 1}}));
  ASSERT_EQ(SetAll({{"DelCtrl_SENSitivity", c.pin, One(3e-10f)}}), 0) << Collected();
  EXPECT_EQ(WritesOf(c.address, {238}), (EndToEndWrites{{238, FloatBits(3e-10f)}}));
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  EXPECT_EQ(firmware.SetProperty("DelCtrl_SOURce", c.pin, One(2ul), session), 2);
  EXPECT_EQ(Collected(), "FWFW_READ_ONLY_PROPERTY ");
  EXPECT_EQ(firmware.AbortTransaction(session), 0);
}

INSTANTIATE_TEST_SUITE_P(FrontEnds, DelayControlEndToEnd,
                         ::testing::Values(DelayControlCase{"FRONTS", &kFronts, kR2316bPin, 2},
                                           DelayControlCase{"SERIAL", &kSerial, kS2346aPin, 6}));

TEST_F(FrontEndsEndToEnd, TheSameSystemOfflineWritesNothing) {
  Build("FRONTS", kFronts, false);
  ASSERT_EQ(SetAll({{"HIL", kR2316bPin, One(1.0f)},
                    {"AVERAGE_POWER", kTransmitterPin, One(-4.0)},
                    {"AVERAGE_POWER_THRESHOLD", kReceiverPin, One(-5.0)},
                    {"MEASURE", kReceiverPin, One(1ul)},
                    {"AMPLITUDE", kS2313aPin, One(1.0f)}}),
            0)
      << Collected();
  EXPECT_FLOAT_EQ(Committed("HIL", kR2316bPin).f(), 1.0f);
  EXPECT_NEAR(Committed("LOW_POWER", kTransmitterPin).d(), -9.628620, 1e-5);
  for (unsigned long address : {2ul, 3ul, 4ul, 5ul})
    EXPECT_TRUE(bus.Module("VXI0", address).Writes().empty()) << address;
}

}  // namespace
