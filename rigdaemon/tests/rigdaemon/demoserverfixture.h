// demoserverfixture.h - test helper: the firmware server on loopback with the model of the
// offline demonstration system, and a riglink client of it
#pragma once

#include "runningserver.h"
#include "testsupport/demodescription.h"

#include "rigdaemon/vyrinstrumentmodel.h"
#include "riglink/vyrinstrument.h"
#include "rigmodel/vyrinstrument.h"

#include <gtest/gtest.h>

#include <string>

// A copy of the demonstration description, named as configuration and database directory. An
// instrument places its settings database when it is built, so this member goes before it.
class DemoDirectories {
public:
  DemoDirectories();
  const std::string& Directory() const { return description_.Directory(); }

private:
  DemoDescription description_;
};

// The model of the offline demonstration system, built once for the test program from a copy
// of the demonstration description.
class DemoModel {
public:
  DemoModel();
  ~DemoModel();
  static DemoModel& Shared();
  int Connected() const { return connected_; }
  VyrInstrumentModel& Model() { return model_; }

private:
  DemoDirectories directories_;
  VyrInstrument instrument_;
  VyrInstrumentModel model_;
  int connected_ = -1;
};

// A firmware server of the demonstration's model on a free loopback port.
class DemoServerTest : public ::testing::Test {
protected:
  void SetUp() override;
  std::string Address() const { return "127.0.0.1:" + std::to_string(server_.Port()); }

  RunningServer server_{DemoModel::Shared().Model()};
};

// The same with a riglink client, whose calls answer their text.
class RiglinkServerTest : public DemoServerTest {
protected:
  void SetUp() override;
  // The answer, or "status N" when the call failed.
  std::string Ask(const std::string& request);

  riglink::VyrInstrument client;
};
