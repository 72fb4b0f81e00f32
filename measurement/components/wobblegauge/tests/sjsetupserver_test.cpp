// sjsetupserver_test.cpp - the spectral-jitter setup against the firmware server program serving
// the demonstration system: a create leaves depth 0 and window "Uniform" on the instrument, and
// settings made afterwards reach it
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "rigapi/qx38655.h"
#include "sharedserver.h"
#include "sjsetuphost.h"

namespace {

class SpecJitSetupServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DemoServer& server = SharedDemoServer();
    ASSERT_TRUE(server.Listening()) << server.Output();
  }
  void TearDown() override { host_.plug.CloseAll(); }

  std::int32_t Create() {
    return setup_.CreateWithDefaults("127.0.0.1", std::to_string(SharedDemoServer().Port()), "DEMO", "DEMO", "", 0);
  }
  std::string LastText() {
    std::string text;
    host_.model.GetLastError(text);
    return text;
  }

  SpecJitSetupHost host_{RigapiSJCalls()};
  SpecJitSetupUnderTest setup_{host_};
};

TEST_F(SpecJitSetupServerTest, ACreateLeavesTheDefaultsOnTheInstrument) {
  // Set while offline; the create's defaults replace them on both sides.
  setup_.SetFFTWindow("Hanning");
  setup_.SetAcquisitionDepth(5);
  ASSERT_GE(Create(), 0) << LastText();
  EXPECT_TRUE(host_.model.GetRunState().IsConnected());
  EXPECT_EQ(setup_.GetFFTWindow(), "Uniform");
  EXPECT_EQ(setup_.GetAcquisitionDepth(), 0);
  std::int32_t bits = 0;
  ASSERT_EQ(qx38655_measSJAcquisitionDepth_Q(host_.plug.AnalyzerSession(), host_.plug.Measurement(), &bits), 0);
  EXPECT_EQ(bits, 16384);
  EXPECT_NE(setup_.GetFFTWindowList().find("Uniform"), std::string::npos) << setup_.GetFFTWindowList();
}

TEST_F(SpecJitSetupServerTest, SettingsAfterACreateReachTheInstrument) {
  ASSERT_GE(Create(), 0) << LastText();
  setup_.SetAcquisitionDepth(3);
  setup_.SetSamplePointOffset(-0.25);
  std::int32_t bits = 0;
  ASSERT_EQ(qx38655_measSJAcquisitionDepth_Q(host_.plug.AnalyzerSession(), host_.plug.Measurement(), &bits), 0);
  EXPECT_EQ(bits, 131072);
  double offset = 0;
  ASSERT_EQ(qx38655_measSJDelayOffset_Q(host_.plug.AnalyzerSession(), host_.plug.Measurement(), &offset), 0);
  EXPECT_EQ(offset, -0.25);
  EXPECT_EQ(setup_.GetSamplePointOffset(), -0.25);
}

// A port list that cannot be read ends the create with its failure as the result and the last
// error, and no ports.
TEST(SpecJitSetupServerCreate, APortListThatCannotBeReadEndsTheCreate) {
  DemoServer& server = SharedDemoServer();
  ASSERT_TRUE(server.Listening()) << server.Output();
  QzPlatformCalls platform = RigapiCalls();
  platform.portNameList = [](std::int32_t, std::int32_t, const char*, std::int32_t, char*) -> std::int32_t {
    return -1074003951;
  };
  SpecJitSetupHost host(RigapiSJCalls(), platform);
  SpecJitSetupUnderTest setup(host);
  const std::int32_t status = setup.CreateWithDefaults("127.0.0.1", std::to_string(server.Port()), "DEMO", "DEMO", "", 0);
  std::string text;
  EXPECT_LT(status, 0);
  EXPECT_EQ(host.model.GetLastError(text), status);
  EXPECT_EQ(host.model.GetDataMgr().GetPortCount(), 0);
  host.plug.CloseAll();
}

}  // namespace
