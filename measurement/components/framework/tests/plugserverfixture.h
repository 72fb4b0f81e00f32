// plugserverfixture.h - a test of a component's wrapper against the shared firmware server: the
// demonstration system opened and a measurement made on it, closed again after the test
//   class SkewServer : public PlugServerFixture<CqzDUTPlugNPlay> {};
#pragma once

#include <gtest/gtest.h>

#include "lasterrorsink.h"
#include "sharedserver.h"

template <class Plug>
class PlugServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    ASSERT_GE(plug_.CreateMeasurement("KESS", "127.0.0.1", DemoEyeSession::Port(), "DEMO", "demo", "", 0), 0)
        << sink_.lastText;
  }
  void TearDown() override {
    plug_.CloseAll();
    demo_.Close();
  }

  DemoEyeSession demo_;
  LastErrorSink sink_;
  Plug plug_{&sink_};
};
