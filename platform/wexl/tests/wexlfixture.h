// wexlfixture.h - an interface key "qxib7" of the simulated board, a controller on its bus and
// a record of the errors the library reports
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gpibsim/simcontroller.h"
#include "registry/scopedregistryroot.h"

class WexlTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Opens the text and fails the test when the library refuses it.
  int Open(const char* interfaceText);

  // Every (session, error) the error handler got, in order.
  static std::vector<std::pair<int, int>> errors_;

  registry::ScopedRegistryRoot registryRoot_;
  gpibsim::SimController controller_{"qxib7"};
  std::vector<int> sessions_;
};
