// driverfixture.h - interfaces served by the internal-instrument driver, loaded by the library
// from the build tree, with a record of the library's error and print reports
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry/scopedregistryroot.h"

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // An interface key of the driver "qxinst" with bus address 21 and error reports on.
  static void AddDriverInterface(const std::string& name, int unit);
  // Opens the text and fails the test when the library refuses it; closed by TearDown.
  int Open(const char* interfaceText);
  static int Write(int session, const std::string& text);
  struct Reply {
    int error;
    std::string text;
    int reason;
    bool operator==(const Reply&) const = default;
  };
  static Reply Read(int session, unsigned long max = 512);

  static std::vector<int> errors_;
  static std::vector<std::string> printed_;
  registry::ScopedRegistryRoot registryRoot_;
  std::vector<int> sessions_;
};
