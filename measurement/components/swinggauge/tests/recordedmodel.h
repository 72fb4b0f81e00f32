// recordedmodel.h - an output level model over the recording platform and its output level
// table, with a measurement created on it on request
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fakeplatform.h"
#include "olevrecordingcalls.h"
#include "swinggauge/qzOLEVMeasModel.h"

class RecordedModelTest : public ::testing::Test {
 protected:
  // A negative platform status.
  static constexpr std::int32_t kRefused = -1073807343;

  void SetUp() override { model.Initalize(); }
  void TearDown() override { model.Finalize(); }

  // A measurement created on session 7 as measurement 3; the calls so far forgotten.
  void Connect() {
    ASSERT_GE(setup.CreateMeasurement("127.0.0.1", "2203", "DEMO", "DEMO", "", 0), 0) << LastError();
    ASSERT_TRUE(model.GetPlugNPlayState().IsConnected());
    platform.calls.clear();
  }
  std::string LastError() const {
    std::string text;
    model.GetLastError(text);
    return text;
  }

  FakePlatform platform;
  CqzOLEVMeasModel model{FakePlatform::Calls(), olevrecording::RecordingCalls()};
  CqzOLEVMeasSetup& setup = model.GetSetup();
};
