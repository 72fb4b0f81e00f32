// opticalreceiverdrivers_test.cpp - the R2388A threshold measurement and dark-level calibration on the simulated bus
#include "drivers/optical/receivercommands.h"

#include <cstdint>
#include <string>

#include "../../driverfixture.h"
#include "../../driverrunfixture.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using modulebus::RegisterWrite;
using ReceiverWrites = std::vector<RegisterWrite>;
using ReceiverTokens = std::vector<std::string>;

constexpr unsigned long kBusy = 0;

// The module's measure answer: error word, then high and low level, each big-endian.
std::vector<std::uint8_t> MeasureAnswer(std::uint32_t error, float high, float low) {
  std::vector<std::uint8_t> bytes(12);
  PutBigEndian(bytes.data(), &error, sizeof error);
  PutBigEndian(bytes.data() + 4, &high, sizeof high);
  PutBigEndian(bytes.data() + 8, &low, sizeof low);
  return bytes;
}

class OpticalReceiverDrivers : public DriverRunFixture {
protected:
  OpticalReceiverDrivers() {
    const double dBm = -3.0;
    const double watts = 0.0005011872;
    const unsigned long unit = 1;
    measure = Anchor(new Property("MEASURE", DIuintT, nullptr, "", 0, 0x1000), {pin}, nullptr,
                     measureDriver);
    threshold = Anchor(new Property("AVERAGE_POWER_THRESHOLD", DIdoubleT, &dBm, "", 0, 0x20),
                       {pin});
    wattTwin = Anchor(
        new Property("AVERAGE_POWER_WATT_THRESHOLD", DIdoubleT, &watts, "", 0, 0x20), {pin});
    dBmTwin = Anchor(new Property("AVERAGE_POWER_DBM_THRESHOLD", DIdoubleT, &dBm, "", 0, 0x20),
                     {pin});
    powerUnit = Anchor(new Property("POWER_UNIT", DIuintT, &unit, "", 0, 0x20), {pin});
    calibration = Anchor(new Property("DARK_LEVEL_CALIBRATION", 0, nullptr, "", 0, 0x1000),
                         {pin}, nullptr, calibrationDriver);
    EXPECT_EQ(measureDriver->Link(conditions), 0);
    EXPECT_EQ(calibrationDriver->Link(conditions), 0);
  }
  // A fresh run of up to twenty passes.
  int Run(HardwareDriver& driver) {
    Fresh();
    return DriverRunFixture::Run(driver, 20);
  }
  void Request(Property* command) {
    ConditionList ignored;
    DataParcel value;
    value.append(DataItem());
    if (command->GetDataType() == DIuintT) value[0] = DataItem(1ul);
    ASSERT_EQ(command->SetNewValue(value, ignored), 0);
  }

  Pin* pin = AddPin("IN", 2);
  HwDrvR2388aMeasure* measureDriver = new HwDrvR2388aMeasure;
  HwDrvR2388aDLCalibration* calibrationDriver = new HwDrvR2388aDLCalibration;
  Property *measure, *threshold, *wattTwin, *dBmTwin, *powerUnit, *calibration;
};

TEST_F(OpticalReceiverDrivers, AMeasuredMeanBecomesTheThreshold) {
  Request(measure);
  module.ScriptBlock(MeasureAnswer(0, 0.0005f, 0.0001f));
  EXPECT_EQ(Run(*measureDriver), 0);
  EXPECT_EQ(worst, 0) << ConditionTokens().size();
  const float mean = (0.0005f + 0.0001f) / 2;
  EXPECT_EQ(Writes(), (ReceiverWrites{{127, 2}, {402, 0x1000D}, {32, 4}, {173, Bits(mean)}}));
  EXPECT_NEAR(threshold->NewValue().d(), -5.228787, 1e-5);
  EXPECT_NEAR(dBmTwin->NewValue().d(), -5.228787, 1e-5);
  EXPECT_NEAR(wattTwin->NewValue().d(), 0.0003, 1e-9);
  // In watts the main row takes the watts.
  ConditionList ignored;
  ASSERT_EQ(powerUnit->SetNewValue(One(0ul), ignored), 0);
  module.ScriptBlock(MeasureAnswer(0, 0.0005f, 0.0001f));
  EXPECT_EQ(Run(*measureDriver), 0);
  EXPECT_NEAR(threshold->NewValue().d(), 0.0003, 1e-9);
}

TEST_F(OpticalReceiverDrivers, AFailedMeasurementWarnsAndKeepsTheThreshold) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> answer;
    ExState worst;
    const char* token;
  } const cases[] = {
      {"error word", MeasureAnswer(7, 0.0005f, 0.0001f), 1, "FW_ERR_AUTOSCALE"},
      {"out of window", MeasureAnswer(0, 0.0025f, 0.002f), 1, "FW_ERR_AUTOSCALE_HIP_LOP"},
      {"short answer", std::vector<std::uint8_t>(8, 0), 2, "FW_MODULE_DATA_TOO_SHORT"},
  };
  for (const Case& c : cases) {
    Request(measure);
    module.ScriptBlock(c.answer);
    EXPECT_EQ(Run(*measureDriver), 0) << c.name;
    EXPECT_EQ(worst, c.worst) << c.name;
    EXPECT_EQ(ConditionTokens(), ReceiverTokens{c.token}) << c.name;
    EXPECT_EQ(Writes(), (ReceiverWrites{{127, 2}, {402, 0x1000D}, {32, 4}})) << c.name;
    EXPECT_DOUBLE_EQ(threshold->NewValue().d(), -3.0) << c.name;
  }
  Request(measure);
  module.ScriptBlock(MeasureAnswer(0, 0.0025f, 0.002f));
  Run(*measureDriver);
  EXPECT_EQ(static_cast<const ConditionList&>(conditions)[0].message,
            "The measured threshold 2.25 mW of DG1:IN is outside the receiver's window of "
            "0.0316228 mW to 1.99526 mW; the threshold stays");
}

TEST_F(OpticalReceiverDrivers, ABusyModuleIsAskedAgain) {
  Request(measure);
  module.ScriptBlock(MeasureAnswer(0, 0.0005f, 0.0001f));
  // The pin selection and the answer each find the module busy once.
  module.ScriptStatus({kBusy, 1, kBusy, 1});
  EXPECT_EQ(Run(*measureDriver), 0);
  EXPECT_EQ(worst, 0);
  const ReceiverWrites writes = Writes();
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(writes.front(), (RegisterWrite{127, 2}));
  EXPECT_EQ(writes.back(), (RegisterWrite{173, Bits(0.0003f)}));
  EXPECT_EQ(std::count(writes.begin(), writes.end(), RegisterWrite{127, 2}), 2);
}

TEST_F(OpticalReceiverDrivers, TheDarkLevelCalibrationStartsAndWaits) {
  Request(calibration);
  module.ScriptStatus({1, 1, kBusy, kBusy, 1});
  EXPECT_EQ(Run(*calibrationDriver), 0);
  EXPECT_EQ(worst, 0);
  EXPECT_EQ(Writes(), (ReceiverWrites{{127, 2}, {32, 0x10122}}));
}

TEST_F(OpticalReceiverDrivers, NothingIsSentAfterAResetOrOffline) {
  for (Property* command : {measure, calibration}) command->Reset();
  EXPECT_EQ(Run(*measureDriver), 0);
  EXPECT_EQ(Run(*calibrationDriver), 0);
  EXPECT_TRUE(Writes().empty());
  instrument.SetIoPathToken(IoPathOffline, 1);
  Request(measure);
  Request(calibration);
  EXPECT_EQ(Run(*measureDriver), 0);
  EXPECT_EQ(Run(*calibrationDriver), 0);
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(worst, 0);
}

}  // namespace
