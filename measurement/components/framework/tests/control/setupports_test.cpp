// setupports_test.cpp - the setup support object's second half: ports and terminals by index and
// id with their failures, the measurement type with the threshold units that follow it, unit
// refusals, limits with and without comparison, and the period while offline
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "setupsupportfixture.h"

namespace {

using Events = std::vector<std::string>;

// The support object over a connected measurement whose port "EYERX" has terminals D0 and D1.
struct PortsFixture : SetupFixture {
  PortsFixture() {
    model.platform.Answer("qx38655_portNameList_Q", 0, "\"EYERX\"");
    model.platform.Answer("qx38655_measPortSpecies_Q", 0, "ELEC");
    model.platform.Answer("qx38655_portType_Q", 0, "OUTPUT_PORT");
    model.platform.Answer("qx38655_terminalNameList_Q", 0, "\"D0\",\"D1\"");
    Connect();
  }
  std::size_t Position(const std::string& event) const {
    return static_cast<std::size_t>(std::find(model.events.begin(), model.events.end(), event) - model.events.begin());
  }
};

std::string Text(BSTR text) {
  std::string narrow = com::Utf8FromBstr(text);
  SysFreeString(text);
  return narrow;
}

TEST(SetupPortsTest, PortsAndTerminalsAreReadByIndexAndId) {
  PortsFixture f;
  short value = 0;
  EXPECT_EQ(f.support.GetAnalyzerPortCount(&value), S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(f.support.GetPortId(0, &value), S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(f.support.GetAnalyzerTermCount(1, &value), S_OK);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(f.support.GetTerminalId(1, 1, &value), S_OK);
  EXPECT_EQ(value, 2);
  BSTR name = nullptr;
  ASSERT_EQ(f.support.GetAnalyzerPortName(1, &name), S_OK);
  EXPECT_EQ(Text(name), "EYERX");
  ASSERT_EQ(f.support.GetAnalyzerTermName(1, 2, &name), S_OK);
  EXPECT_EQ(Text(name), "D1");
  EXPECT_EQ(f.support.GetAnalyzerPortCount(nullptr), E_POINTER);
}

TEST(SetupPortsTest, AnIndexPastTheListWritesMinusOneAndFails) {
  PortsFixture f;
  short id = 5;
  EXPECT_EQ(f.support.GetPortId(1, &id), E_FAIL);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(TestControl<>::TakeErrorText(), "GetPortId failed\n.Port not available at index = 1");
  id = 5;
  EXPECT_EQ(f.support.GetTerminalId(2, 1, &id), E_FAIL);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(TestControl<>::TakeErrorText(), "GetTerminalId failed\n.Terminal not available at index = 2");
}

TEST(SetupPortsTest, AnUnknownPortOrTerminalIsAnInvalidArgumentReadingNothing) {
  PortsFixture f;
  short count = 7;
  EXPECT_EQ(f.support.GetAnalyzerTermCount(9, &count), E_INVALIDARG);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(TestControl<>::TakeErrorText(), "GetAnalyzerTermCount failed.\nPort not available: PortId = 9");
  EXPECT_EQ(f.support.GetTerminalId(0, 9, &count), E_INVALIDARG);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(TestControl<>::TakeErrorText(), "GetTerminalId failed.\nPort not available: PortId = 9");
  BSTR name = nullptr;
  EXPECT_EQ(f.support.GetAnalyzerPortName(9, &name), E_INVALIDARG);
  EXPECT_EQ(TestControl<>::TakeErrorText(), "GetAnalyzerPortName failed.\nPort not available: PortId = 9");
  EXPECT_EQ(f.support.GetAnalyzerTermName(1, 9, &name), E_INVALIDARG);
  EXPECT_EQ(TestControl<>::TakeErrorText(),
            "GetAnalyzerTermName failed.\nTerminal not available: PortId = 1  TermId = 9");
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(f.model.fake.lastCode, E_INVALIDARG);
}

TEST(SetupPortsTest, InvolvedFlagsGoThroughTheSetupAndAreAnnounced) {
  PortsFixture f;
  EXPECT_EQ(f.support.SetTermInvolved(1, 2, VARIANT_FALSE), S_OK);
  EXPECT_EQ(f.model.platform.calls.back(), "qx38655_measInvolved(7,3,DATA,1,2,0)");
  EXPECT_EQ(f.model.events, (Events{"request(15210)", "changed(15210)", "view", "datachange"}));
  VARIANT_BOOL involved = VARIANT_TRUE;
  EXPECT_EQ(f.support.GetPortInvolved(1, &involved), S_OK);
  EXPECT_EQ(f.support.SetPortInvolved(9, VARIANT_TRUE), E_FAIL) << "an unknown port";
  EXPECT_EQ(f.support.GetPortInvolved(9, &involved), E_FAIL);
}

TEST(SetupPortsTest, WrongMeasurementTypesAreRefusedWithoutTouchingTheServer) {
  SetupFixture f;
  const struct {
    std::int32_t type;
    HRESULT result;
    const char* text;
  } cases[] = {{3, E_INVALIDARG, "Invalid measurement type: 3"},
               {-1, E_INVALIDARG, "Invalid measurement type: -1"},
               {1, E_FAIL, "Unable to set measurement type - no firmware server connection available"}};
  for (const auto& c : cases) {
    EXPECT_EQ(f.support.put_MeasurementType(c.type), c.result) << c.type;
    EXPECT_EQ(TestControl<>::TakeErrorText(), c.text);
  }
  EXPECT_TRUE(f.model.platform.calls.empty());
  EXPECT_TRUE(f.model.events.empty());
}

TEST(SetupPortsTest, TheThresholdUnitsFollowANewMeasurementType) {
  const struct {
    const char* current;
    std::int32_t type;
    std::int32_t units;
    std::int32_t expected;
  } cases[] = {{"ELEC", MeasTypeOptical, Volts, Watts},
               {"ELEC", MeasTypeOptical, dBm, dBm},
               {"ELEC", MeasTypeAll, Volts, Volts},
               {"OPT", MeasTypeElectrical, dBm, Volts}};
  for (const auto& c : cases) {
    PortsFixture f;
    f.model.thresholdUnits = c.units;
    f.model.platform.Answer("qx38655_measEyeDiagramUsedPorts_Q", 0, c.current);
    EXPECT_EQ(f.support.put_MeasurementType(c.type), S_OK) << f.model.fake.lastText;
    EXPECT_EQ(f.model.thresholdUnits, c.expected) << c.current << " to " << c.type;
    const std::size_t typeChanged = f.Position("changed(15950)");
    ASSERT_LT(typeChanged, f.model.events.size());
    EXPECT_EQ(f.Position("changed(15951)") < typeChanged, c.expected != c.units) << "the units are announced first";
    std::int32_t type = -1;
    EXPECT_EQ(f.support.get_MeasurementType(&type), S_OK);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(f.model.updateLocks, 0);
  }
}

TEST(SetupPortsTest, AnUnchangedOrRefusedTypeChangesNothing) {
  PortsFixture f;
  EXPECT_EQ(f.support.put_MeasurementType(MeasTypeElectrical), S_OK);
  EXPECT_TRUE(f.model.events.empty());
  f.control.eventSupport.requestAnswer = S_FALSE;
  EXPECT_EQ(f.support.put_MeasurementType(MeasTypeOptical), S_FALSE);
  EXPECT_EQ(f.model.events, (Events{"request(15950)"}));
  EXPECT_EQ(f.model.thresholdUnits, Volts);
}

TEST(SetupPortsTest, APortListThatCannotBeReadEndsTheTypeChangeBeforeTheUnits) {
  PortsFixture f;
  f.model.platform.Answer("qx38655_portNameList_Q", -7);
  EXPECT_EQ(f.support.put_MeasurementType(MeasTypeOptical), CqzEYEPlugNPlay::kFailureCode);
  EXPECT_EQ(f.model.thresholdUnits, Volts);
  EXPECT_EQ(f.model.events, (Events{"request(15950)"})) << "no notice after a failure";
  EXPECT_EQ(f.model.updateLocks, 0);
}

TEST(SetupPortsTest, AUnitQueryThatFailsAfterATypeChangeIsOnlyRecorded) {
  PortsFixture f;
  f.model.platform.Answer("qx38655_measEyeDiagramMaxCompBits_Q", -7);
  f.model.platform.Answer("qx38655_error_message", 0, "No limit");
  EXPECT_EQ(f.support.put_MeasurementType(MeasTypeOptical), S_OK);
  EXPECT_EQ(f.model.fake.lastCode, CqzEYEPlugNPlay::kFailureCode);
  std::int32_t type = -1;
  EXPECT_EQ(f.support.get_MeasurementType(&type), S_OK);
  EXPECT_EQ(type, MeasTypeOptical);
  EXPECT_LT(f.Position("changed(15950)"), f.model.events.size()) << "the change is announced";
  EXPECT_EQ(f.model.updateLocks, 0);
}

TEST(SetupPortsTest, UnitsThatDoNotFitTheTypeAreRefused) {
  PortsFixture f;
  const struct {
    std::int32_t units;
    const char* text;
  } cases[] = {{Watts, "Watts is an invalid unit for an electrical measurement"},
               {dBm, "dBm is an invalid unit for an electrical measurement"}};
  for (const auto& c : cases) {
    EXPECT_EQ(f.support.put_DisplayThresholdUnits(c.units), E_FAIL);
    EXPECT_EQ(TestControl<>::TakeErrorText(),
              std::string(c.text) + ".\nPlease set measurement type before applying measurement units");
  }
  EXPECT_EQ(f.model.thresholdUnits, Volts);
  f.model.thresholdUnits = Watts;
  EXPECT_EQ(f.support.put_DisplayThresholdUnits(Watts), S_OK) << "the current units need no check";
  EXPECT_TRUE(f.model.events.empty());
}

TEST(SetupPortsTest, OnlyMaxComparedBitsSkipsTheCurrentValue) {
  PortsFixture f;
  double bits = 0;
  ASSERT_EQ(f.support.get_MaxComparedBits(&bits), S_OK);
  EXPECT_EQ(f.support.put_MaxComparedBits(bits), S_OK);
  EXPECT_TRUE(f.model.events.empty());
  double errors = 0;
  ASSERT_EQ(f.support.get_MaxError(&errors), S_OK);
  EXPECT_EQ(f.support.put_MaxError(errors), S_OK);
  EXPECT_EQ(f.model.events, (Events{"request(15201)", "changed(15201)", "view", "datachange"}));
  f.model.events.clear();
  EXPECT_EQ(f.support.put_GridPrecision(3), S_OK);
  EXPECT_TRUE(f.model.events.empty());
  EXPECT_EQ(f.support.put_GridPrecision(5), S_OK);
  std::int32_t precision = 0;
  EXPECT_EQ(f.support.get_GridPrecision(&precision), S_OK);
  EXPECT_EQ(precision, 5);
}

TEST(SetupPortsTest, TheOnlinePeriodIsTheInstrumentsAndAFailingQueryKeepsTheHeldOne) {
  PortsFixture f;
  f.model.period = 2.5e-3;
  f.model.platform.Answer("qx38655_measPeriod_Q", 0, "0.004");
  double period = 0;
  EXPECT_EQ(f.support.get_MeasPeriod(&period), S_OK);
  EXPECT_EQ(period, 0.004);
  EXPECT_EQ(f.model.period, 0.004);
  f.model.platform.Answer("qx38655_measPeriod_Q", -1);
  EXPECT_EQ(f.support.get_MeasPeriod(&period), S_OK);
  EXPECT_EQ(period, 0.004);
  EXPECT_EQ(f.model.fake.lastCode, CqzEYEPlugNPlay::kFailureCode) << "the wrapper recorded the failure";
}

TEST(SetupPortsTest, TheOfflinePeriodIsTheAttributesOne) {
  SetupFixture f;
  f.model.period = 2.5e-3;
  double period = 0;
  EXPECT_EQ(f.support.get_MeasPeriod(&period), S_OK);
  EXPECT_EQ(period, 2.5e-3);
  EXPECT_TRUE(f.model.platform.calls.empty());
  EXPECT_EQ(f.support.get_MeasPeriod(nullptr), E_POINTER);
}

}  // namespace
