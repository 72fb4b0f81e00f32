// factoryregistry_test.cpp - descriptor-row factories found by name
#include "hwengine/objectmodel/factoryregistry.h"

#include <gtest/gtest.h>

#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyfactories.h"
#include "hwengine/objectmodel/propertyhandler.h"

namespace {

PropertyHandler* MakeNoHandler() { return nullptr; }
PropertyHandler* MakeOtherNoHandler() { return nullptr; }
HardwareDriver* MakeNoDriver() { return nullptr; }

TEST(FactoryRegistry, FindsEachKindOfFactoryByItsName) {
  FactoryRegistry registry;
  EXPECT_TRUE(registry.Add("ParcelProperty", &MakeParcelProperty));
  EXPECT_TRUE(registry.Add("PropHdlrTest", &MakeNoHandler));
  EXPECT_TRUE(registry.Add("HwDrvTest", &MakeNoDriver));
  EXPECT_EQ(registry.FindProperty("ParcelProperty"), &MakeParcelProperty);
  EXPECT_EQ(registry.FindHandler("PropHdlrTest"), &MakeNoHandler);
  EXPECT_EQ(registry.FindDriver("HwDrvTest"), &MakeNoDriver);
  // The kinds have names of their own.
  EXPECT_EQ(registry.FindHandler("ParcelProperty"), nullptr);
  EXPECT_EQ(registry.FindDriver("PropHdlrTest"), nullptr);
}

TEST(FactoryRegistry, UnknownAndNullNamesFindNothing) {
  FactoryRegistry registry;
  EXPECT_EQ(registry.FindProperty("PropRunStop"), nullptr);
  EXPECT_EQ(registry.FindProperty(nullptr), nullptr);
  EXPECT_EQ(registry.FindHandler(nullptr), nullptr);
  EXPECT_EQ(registry.FindDriver(nullptr), nullptr);
}

TEST(FactoryRegistry, ANameKeepsItsFirstFactory) {
  FactoryRegistry registry;
  ASSERT_TRUE(registry.Add("PropHdlrTest", &MakeNoHandler));
  EXPECT_TRUE(registry.Add("PropHdlrTest", &MakeNoHandler));
  EXPECT_FALSE(registry.Add("PropHdlrTest", &MakeOtherNoHandler));
  EXPECT_EQ(registry.FindHandler("PropHdlrTest"), &MakeNoHandler);
}

TEST(FactoryRegistry, AReplacedPropertyFactoryStandsInAndTheOldOneIsAnswered) {
  FactoryRegistry registry;
  EXPECT_EQ(registry.Replace("PropTest", &MakeParcelProperty), nullptr);
  EXPECT_EQ(registry.Replace("PropTest", &MakeReadOnlyProperty), &MakeParcelProperty);
  EXPECT_EQ(registry.FindProperty("PropTest"), &MakeReadOnlyProperty);
}

TEST(FactoryRegistry, TheCoreFactoriesAreRegisteredWhenTheLibraryLoads) {
  const FactoryRegistry& global = FactoryRegistry::Global();
  EXPECT_EQ(global.FindProperty("ReadOnlyProperty"), &MakeReadOnlyProperty);
  EXPECT_EQ(global.FindProperty("ParcelProperty"), &MakeParcelProperty);
  EXPECT_NE(global.FindDriver("ThresholdDriver"), nullptr);
}

}  // namespace
