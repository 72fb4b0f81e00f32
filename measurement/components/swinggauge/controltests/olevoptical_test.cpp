// olevoptical_test.cpp - the output level control on a described system whose analyzer has an
// optical receiver, fed by a generator through a simulated device with levels in watts: an
// optical measurement takes watts for its units and reports the levels it sweeps in watts
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "hwengine/drivers/simulateddut.h"
#include "olevrunfixture.h"
#include "registry/scopedregistryroot.h"
#include "swinggauge/qzMeasureOutputLevel.h"
#include "testsupport/demoserver.h"

namespace {

// The generator's first connector feeds the optical receiver with 0.3 and 1.1 mW, noise 10 and
// 20 uW.
constexpr const char* kOpticalDevice =
    "cable 0102001 0103001 delay=1.5e-9 ber=1e-9 zero=0.0003 one=0.0011 zeronoise=0.00001 onenoise=0.00002\n";

// A clock module, a generator and an analyzer with one optical input front end, whose device
// under test is the one above.
const DemoServer::DescriptionFiles kOpticalSystem = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 } DEVICE_UNDER_TEST \"dut.txt\" }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
     "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
     "INSTRUMENT ANA1 = R2388A { CONNECT offline { FRONTENDS_offline = { FE_R2388A } } }\n"},
    {"dut.txt", kOpticalDevice}};

simulateddut::Link OpticalLink() {
  simulateddut::Description description;
  std::string problem;
  EXPECT_TRUE(simulateddut::ReadDescription(kOpticalDevice, description, problem)) << problem;
  return description.cables.empty() ? simulateddut::Link() : description.cables[0].link;
}

// The optical system served in a registry of its own, for the whole test program.
DemoServer& OpticalServer() {
  struct OpticalSystem {
    registry::ScopedRegistryRoot registry;
    DemoServer server{{}, kOpticalSystem};
  };
  static OpticalSystem system;
  return system.server;
}

// The analyzer's input switched to light and made the one terminal of an optical data port while
// it is open; the port bears the eye port's name, whose first terminal the run involves.
class OpticalReceiverPort {
 public:
  using Ask = std::function<std::string(const std::string&)>;

  explicit OpticalReceiverPort(Ask ask) : ask_(std::move(ask)) {
    ask_(":CGR1:MOD3:CONN1:SPEC:STAT OPT");
    ask_(":SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"EYERX\",OPT");
    port_ = ask_(":SGEN:PDAT:NUMB?");
    ask_(":SGEN:CONN:PDAT" + port_ + ":TERM1 (@0103001)");
  }
  ~OpticalReceiverPort() {
    ask_(":SGEN:CONN:PDAT" + port_ + ":TERM1:REM");
    ask_(":SGEN:PDAT" + port_ + ":DEL");
    ask_(":CGR1:MOD3:CONN1:SPEC:STAT ELEC");
  }
  OpticalReceiverPort(const OpticalReceiverPort&) = delete;
  OpticalReceiverPort& operator=(const OpticalReceiverPort&) = delete;

 private:
  Ask ask_;
  std::string port_;
};

class OlevOpticalTest : public OlevRunFixture<DemoSession<OpticalReceiverPort, OpticalServer>> {};

TEST_F(OlevOpticalTest, AnOpticalSweepTakesWattsAndReportsTheLevelsInWatts) {
  const simulateddut::Link link = OpticalLink();
  const double step = 0.000005;
  ASSERT_NO_FATAL_FAILURE(Sweep(link, step, MeasTypeOptical));

  // The type and the three units of the scan follow the optical port.
  LONG type = MeasTypeElectrical;
  ASSERT_EQ(control_->get_MeasurementType(&type), S_OK) << LastError();
  EXPECT_EQ(type, MeasTypeOptical);
  double value = 0;
  ThresholdUnitEnums unit = Volts;
  ASSERT_EQ(control_->GetThresholdResolution(&value, &unit), S_OK) << LastError();
  EXPECT_EQ(unit, Watts);
  EXPECT_DOUBLE_EQ(value, step);
  ASSERT_EQ(control_->GetSampleLowLevelThreshold(&value, &unit), S_OK) << LastError();
  EXPECT_EQ(unit, Watts);
  ASSERT_EQ(control_->GetSampleHighLevelThreshold(&value, &unit), S_OK) << LastError();
  EXPECT_EQ(unit, Watts);
  LONG display = Volts;
  ASSERT_EQ(control_->get_DisplayThresholdUnits(&display), S_OK) << LastError();
  EXPECT_EQ(display, Watts);

  // The levels come back in watts: both positive, the one level above the zero level, each
  // within a step of the device's.
  const OlevLevels measured = Measured(control_.Get());
  EXPECT_GT(measured.zero, 0);
  EXPECT_GT(measured.one, measured.zero);
  EXPECT_NEAR(measured.one, link.oneLevel, step);
  EXPECT_NEAR(measured.zero, link.zeroLevel, step);
  EXPECT_NEAR(measured.mean, (link.oneLevel + link.zeroLevel) / 2, step);
}

}  // namespace
