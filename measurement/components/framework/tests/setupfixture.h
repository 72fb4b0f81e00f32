// setupfixture.h - a model with the eye setup over a recording platform table, and the scripts
// the setup tests share
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fakemodel.h"
#include "fakeplatform.h"

class ScriptedSetupTest : public ::testing::Test {
 protected:
  // A measurement created on session 7 as measurement 3; the calls so far forgotten.
  void Connect() {
    ASSERT_GE(setup.CreateMeasurement("127.0.0.1", "2203", "DEMO", "DEMO", "", 0), 0) << model.lastText;
    ASSERT_TRUE(model.state.IsConnected());
    platform.calls.clear();
  }
  bool Called(const std::string& call) const {
    return std::find(platform.calls.begin(), platform.calls.end(), call) != platform.calls.end();
  }
  // The next port list: one electrical output port "EYERX" with the quoted terminal names.
  void ScriptEyePort(const std::string& terminals) {
    platform.Answer("qx38655_portNameList_Q", 0, "\"EYERX\"");
    platform.Answer("qx38655_measPortSpecies_Q", 0, "ELEC");
    platform.Answer("qx38655_portType_Q", 0, "OUTPUT_PORT");
    platform.Answer("qx38655_terminalNameList_Q", 0, terminals);
  }

  FakePlatform platform;
  FakeModel model{FakePlatform::Calls(), FakePlatform::EyeCalls()};
  FakeEyeSetup& setup = model.setup;
};
