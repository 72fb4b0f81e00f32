// olevregistration_test.cpp - what registering the output level server library writes: the
// control's class and ProgIDs, its type library, and its mark of the measurement components'
// category, which stays registered after the library is unregistered; the component's own
// property pages by their ProgIDs
#include <gtest/gtest.h>

#include <string>

#include "com/server.h"
#include "pageregistration.h"
#include "registrykeys.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"

namespace {

const std::string kClassKey = "Software\\Classes\\CLSID\\{D83A0231-C32D-4FB4-8516-3907B53A6D1C}";
const std::string kCategoryKey = "Software\\Classes\\Component Categories\\{54DE6BA1-9262-11D4-8D5D-00105A192482}";

TEST(OlevRegistration, TheControlIsFoundByItsProgIdsAndMarkedAsAMeasurementComponent) {
  // The registry of the test program's own, which the shared server program set up.
  SharedDemoServer();
  const std::string library = VyrBuildTreePath("lib/libswinggauge_server.so");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "registered" : "registered again");
    ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
    EXPECT_EQ(RegistryText("Software\\Classes\\qzMeasure.OutputLevel.1\\CLSID"), "{D83A0231-C32D-4FB4-8516-3907B53A6D1C}");
    EXPECT_EQ(RegistryText("Software\\Classes\\qzMeasure.OutputLevel\\CurVer"), "qzMeasure.OutputLevel.1");
    EXPECT_EQ(RegistryText(kClassKey + "\\ProgID"), "qzMeasure.OutputLevel.1");
    EXPECT_EQ(RegistryText(kClassKey + "\\VersionIndependentProgID"), "qzMeasure.OutputLevel");
    EXPECT_EQ(RegistryText(kClassKey + "\\TypeLib"), "{2EF3DD57-399F-4e02-8E2F-841EA3712C27}");
    EXPECT_EQ(RegistryText(kClassKey + "\\MiscStatus\\1"), "131473");
    EXPECT_TRUE(RegistryKeyExists(kClassKey + "\\Control"));
    EXPECT_TRUE(RegistryKeyExists(kClassKey + "\\Implemented Categories\\{54DE6BA1-9262-11D4-8D5D-00105A192482}"));
    EXPECT_EQ(RegistryText(kCategoryKey, "409"), "Tav Measurement Components");
  }
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(RegistryKeyExists(kClassKey));
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\qzMeasure.OutputLevel"));
  EXPECT_EQ(RegistryText(kCategoryKey, "409"), "Tav Measurement Components") << "the category stays";
}

TEST(OlevRegistration, TheComponentsOwnPagesAreRegisteredByTheirProgIds) {
  SharedDemoServer();
  const std::string library = VyrBuildTreePath("lib/libswinggauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ExpectPageRegistered("qzMeasure", "OutputLevelPropPageParameters", "{285A8FDF-BC37-4845-8840-FDE2FE5434EE}");
  ExpectPageRegistered("qzMeasure", "OutputLevelPropPagePassFail", "{013A46EB-38F5-4B3F-973D-1312C8499EA9}");
  ExpectPageRegistered("qzMeasure", "OutputLevelPropPageView", "{C7D23157-8CA5-4293-9B3C-CE71ABE2BF8E}");
  CoFreeUnusedLibraries();
  CoUninitialize();
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\CLSID\\{285A8FDF-BC37-4845-8840-FDE2FE5434EE}"));
}

}  // namespace
