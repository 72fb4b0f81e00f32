// berregistration_test.cpp - what registering the bit-error-ratio server library writes: the
// control's class and ProgIDs, its marks and type library, its place in the measurement
// components' category, which stays after the library is unregistered, and its six property pages
#include <gtest/gtest.h>

#include <string>

#include "com/server.h"
#include "pageregistration.h"
#include "registrykeys.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"

namespace {

const std::string kClassKey = "Software\\Classes\\CLSID\\{F2B74BB9-1608-4F6E-975D-7400864B0E5B}";
const std::string kCategory = "{54DE6BA1-9262-11D4-8D5D-00105A192482}";

TEST(BerRegistration, TheControlIsFoundByItsProgIdsAndListedAsAMeasurementComponent) {
  SharedDemoServer();
  const std::string library = VyrBuildTreePath("lib/liberrgauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  const struct {
    std::string path;
    std::string name;
    std::string value;
  } values[] = {
      {"Software\\Classes\\qzMeasure.Ber.1\\CLSID", "", "{F2B74BB9-1608-4F6E-975D-7400864B0E5B}"},
      {"Software\\Classes\\qzMeasure.Ber\\CurVer", "", "qzMeasure.Ber.1"},
      {"Software\\Classes\\qzMeasure.Ber", "", "Bit Error Rate"},
      {kClassKey, "", "Bit Error Rate"},
      {kClassKey + "\\ProgID", "", "qzMeasure.Ber.1"},
      {kClassKey + "\\VersionIndependentProgID", "", "qzMeasure.Ber"},
      {kClassKey + "\\TypeLib", "", "{71712428-67D0-4A36-AA48-EA925F36C21D}"},
      {kClassKey + "\\Version", "", "1.0"},
      {kClassKey + "\\MiscStatus", "", "0"},
      {kClassKey + "\\MiscStatus\\1", "", "131473"},
      {kClassKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
      {"Software\\Classes\\Component Categories\\" + kCategory, "409", "Tav Measurement Components"},
  };
  for (const auto& v : values) EXPECT_EQ(RegistryText(v.path, v.name), v.value) << v.path;
  for (const char* mark : {"\\Control", "\\Programmable", "\\Insertable"})
    EXPECT_TRUE(RegistryKeyExists(kClassKey + mark)) << mark;
  EXPECT_TRUE(RegistryKeyExists(kClassKey + "\\Implemented Categories\\" + kCategory));
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(RegistryKeyExists(kClassKey));
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\qzMeasure.Ber"));
  EXPECT_TRUE(RegistryKeyExists("Software\\Classes\\Component Categories\\" + kCategory)) << "the category stays";
}

TEST(BerRegistration, TheSixPagesAreRegisteredByTheirProgIdsTheSystemPageUnderRodizer) {
  SharedDemoServer();
  const std::string library = VyrBuildTreePath("lib/liberrgauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const struct {
    const char* prefix;
    const char* name;
    const char* clsid;
  } pages[] = {{"Rodizer", "BerPropPageSystem", "{0D0CEE0E-4319-4112-97B2-F15419E589C7}"},
               {"qzMeasure", "BerPropPageOutputs", "{E07D5DB9-464B-44C9-B6CC-E8BD9E50C487}"},
               {"qzMeasure", "BerPropPageParameters", "{3AE71480-7256-47BD-8418-6E73C75CE847}"},
               {"qzMeasure", "BerPropPagePassFail", "{9F2FF21B-4A1C-46E7-87C7-703F4AF3178C}"},
               {"qzMeasure", "BerPropPageView", "{A43F8DB6-64A2-4979-B401-F71911A2693C}"},
               {"qzMeasure", "BerPropPageConnect", "{784EABAE-63F9-494B-9054-E8F58ABD42BB}"}};
  for (const auto& page : pages) ExpectPageRegistered(page.prefix, page.name, page.clsid);
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\qzMeasure.BerPropPageSystem"));
  CoFreeUnusedLibraries();
  CoUninitialize();
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\CLSID\\{0D0CEE0E-4319-4112-97B2-F15419E589C7}"));
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\Rodizer.BerPropPageSystem"));
}

}  // namespace
