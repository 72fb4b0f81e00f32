// dutregistration_test.cpp - what registering the output timing server library writes: the
// control's class and ProgIDs, its type library, and its mark of the measurement components'
// category, which stays registered after the library is unregistered; the component's own
// property pages by their ProgIDs
#include <gtest/gtest.h>

#include <string>

#include "com/activation.h"
#include "com/propertyframe.h"
#include "com/server.h"
#include "pageregistration.h"
#include "registrykeys.h"
#include "skewrunfixture.h"
#include "vyrbuildtree.h"

namespace {

const std::string kClassKey = "Software\\Classes\\CLSID\\{A6C230CA-A36A-11D4-8136-005004D05498}";
const std::string kCategoryKey = "Software\\Classes\\Component Categories\\{54DE6BA1-9262-11D4-8D5D-00105A192482}";
const std::string kTypeLibKey = "Software\\Classes\\TypeLib\\{A6C230BC-A36A-11D4-8136-005004D05498}";

TEST(DutRegistration, TheControlIsFoundByItsProgIdsAndMarkedAsAMeasurementComponent) {
  // The registry of the test program's own, which its server program set up.
  skewrun::Server();
  const std::string library = VyrBuildTreePath("lib/libskewgauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK) << "unregistering what was never registered";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "registered" : "registered again");
    ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
    EXPECT_EQ(RegistryText("Software\\Classes\\qzMeasure.DUTOutputTiming.1\\CLSID"), "{A6C230CA-A36A-11D4-8136-005004D05498}");
    EXPECT_EQ(RegistryText("Software\\Classes\\qzMeasure.DUTOutputTiming\\CurVer"), "qzMeasure.DUTOutputTiming.1");
    EXPECT_EQ(RegistryText(kClassKey), "DUT Output Timing - Jitter");
    EXPECT_EQ(RegistryText(kClassKey + "\\ProgID"), "qzMeasure.DUTOutputTiming.1");
    EXPECT_EQ(RegistryText(kClassKey + "\\VersionIndependentProgID"), "qzMeasure.DUTOutputTiming");
    EXPECT_EQ(RegistryText(kClassKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(RegistryText(kClassKey + "\\TypeLib"), "{A6C230BC-A36A-11D4-8136-005004D05498}");
    EXPECT_EQ(RegistryText(kClassKey + "\\Version"), "1.0");
    EXPECT_EQ(RegistryText(kClassKey + "\\ToolboxBitmap32"), library + ", 102");
    EXPECT_EQ(RegistryText(kClassKey + "\\MiscStatus"), "0");
    EXPECT_EQ(RegistryText(kClassKey + "\\MiscStatus\\1"), "131473");
    for (const char* mark : {"Programmable", "Control", "Insertable"}) EXPECT_TRUE(RegistryKeyExists(kClassKey + "\\" + mark)) << mark;
    EXPECT_TRUE(RegistryKeyExists(kTypeLibKey + "\\1.0"));
    EXPECT_TRUE(RegistryKeyExists(kClassKey + "\\Implemented Categories\\{54DE6BA1-9262-11D4-8D5D-00105A192482}"));
    EXPECT_EQ(RegistryText(kCategoryKey, "409"), "Tav Measurement Components");
  }
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(RegistryKeyExists(kClassKey));
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\qzMeasure.DUTOutputTiming"));
  EXPECT_FALSE(RegistryKeyExists(kTypeLibKey + "\\1.0"));
  EXPECT_EQ(RegistryText(kCategoryKey, "409"), "Tav Measurement Components") << "the category stays";
}

TEST(DutRegistration, TheComponentsOwnPagesAreRegisteredByTheirProgIds) {
  skewrun::Server();
  const std::string library = VyrBuildTreePath("lib/libskewgauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const struct {
    const char* name;
    const char* clsid;
  } pages[] = {{"DUTOutputPropPageParameters", "{9E1424B2-AF54-11D4-94CB-0050DA6BF727}"},
               {"DUTOutputPropPagePassFail", "{9E1424B3-AF54-11D4-94CB-0050DA6BF727}"},
               {"DUTOutputPropPageView", "{9E1424B4-AF54-11D4-94CB-0050DA6BF727}"}};
  for (const auto& page : pages) ExpectPageRegistered(page.name, page.clsid);
  CoFreeUnusedLibraries();
  CoUninitialize();
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\CLSID\\{9E1424B2-AF54-11D4-94CB-0050DA6BF727}"));
}

}  // namespace
