// registrypaths_test.cpp - the registry paths are the words joined by one backslash
#include <gtest/gtest.h>

#include <string>

#include "framework/qzRegistryPaths.h"

namespace {

// Rebuilds the registry paths from their single words with the shared separator and compares them
// with the ready-made constants.
std::string Join(const std::string& left, const std::string& right) {
  return left + RegistryPaths::kSeparator + right;
}

TEST(RegistryPathsTest, EachPathIsItsWordsJoinedByOneBackslash) {
  using namespace RegistryPaths;
  // Built from the words and not taken from kProductKey, so the checks below do not lean on the
  // constant under test.
  const std::string product = Join(Join(kSoftware, kMaker), kProduct);
  EXPECT_EQ(kMakerKey, Join(kSoftware, kMaker));
  EXPECT_EQ(kProductKey, product);
  // The literal text catches a changed word, which the joined comparisons would simply follow.
  EXPECT_EQ(product, "Software\\Velmora\\Velmora 38605 Measurement");
  EXPECT_EQ(kSetupKey, Join(product, kSetup));
  EXPECT_EQ(kPreferencesKey, Join(product, kPreferences));
  EXPECT_EQ(kSettingsKey, Join(product, kSettings));
  EXPECT_EQ(kRecentNewMeasurementKey, Join(product, kRecentNewMeasurement));
  EXPECT_EQ(kMainframePlacementKey, Join(product, "Mainframe Placement"));
}

}  // namespace
