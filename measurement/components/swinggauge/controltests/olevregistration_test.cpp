// olevregistration_test.cpp - what registering the output level server library writes: the
// control's class and ProgIDs, its type library, and its mark of the measurement components'
// category, which stays registered after the library is unregistered; the six property pages by
// their ProgIDs (the System page's under "Rodizer.")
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

TEST(OlevRegistration, TheSixPagesAreRegisteredByTheirProgIds) {
  SharedDemoServer();
  const std::string library = VyrBuildTreePath("lib/libswinggauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ExpectPageRegistered("Rodizer", "OutputLevelPropPageSystem", "{368A72CC-3099-4846-8321-105F4E7B5200}");
  ExpectPageRegistered("qzMeasure", "OutputLevelPropPageOutputs", "{F87646E1-CAB9-4D27-8452-675C0A0125CE}");
  ExpectPageRegistered("qzMeasure", "OutputLevelPropPageParameters", "{1CE4D702-0ADC-41A1-A261-93DB310CD62D}");
  ExpectPageRegistered("qzMeasure", "OutputLevelPropPagePassFail", "{36762D71-F84F-47F5-BA59-1C8640B578B4}");
  ExpectPageRegistered("qzMeasure", "OutputLevelPropPageView", "{0CC20AC4-3CD1-4C5B-8DAA-01ABD9709A73}");
  ExpectPageRegistered("qzMeasure", "OutputLevelPropPageConnect", "{D77F8DEA-FB76-4D48-B5F7-B3B06FB2C8E0}");
  CoFreeUnusedLibraries();
  CoUninitialize();
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\CLSID\\{1CE4D702-0ADC-41A1-A261-93DB310CD62D}"));
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\Rodizer.OutputLevelPropPageSystem"));
}

}  // namespace
