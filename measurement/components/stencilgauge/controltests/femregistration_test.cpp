// femregistration_test.cpp - what registering the fast eye-mask server library writes: the
// control's class and ProgIDs, its marks and type library, its six property pages, and its place in the
// measurement components' category, which stays after the library is unregistered
#include <gtest/gtest.h>

#include <string>

#include "com/server.h"
#include "registrykeys.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"

namespace {

const std::string kClassKey = "Software\\Classes\\CLSID\\{FD5A1968-889E-4AA3-95AC-7C07A789E6EC}";
const std::string kCategory = "{54DE6BA1-9262-11D4-8D5D-00105A192482}";

TEST(FemRegistration, TheControlIsFoundByItsProgIdsAndListedAsAMeasurementComponent) {
  SharedDemoServer();
  const std::string library = VyrBuildTreePath("lib/libstencilgauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  const struct {
    std::string path;
    std::string name;
    std::string value;
  } values[] = {
      {"Software\\Classes\\qzMeasure.FastEyeMask.1\\CLSID", "", "{FD5A1968-889E-4AA3-95AC-7C07A789E6EC}"},
      {"Software\\Classes\\qzMeasure.FastEyeMask\\CurVer", "", "qzMeasure.FastEyeMask.1"},
      {"Software\\Classes\\qzMeasure.FastEyeMask", "", "Fast Eye Mask"},
      {kClassKey, "", "Fast Eye Mask"},
      {kClassKey + "\\ProgID", "", "qzMeasure.FastEyeMask.1"},
      {kClassKey + "\\VersionIndependentProgID", "", "qzMeasure.FastEyeMask"},
      {kClassKey + "\\TypeLib", "", "{BD331FF0-E7A2-4781-A069-C67790F03997}"},
      {kClassKey + "\\Version", "", "1.0"},
      {kClassKey + "\\MiscStatus", "", "0"},
      {kClassKey + "\\MiscStatus\\1", "", "131473"},
      {kClassKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
      {"Software\\Classes\\Component Categories\\" + kCategory, "409", "Tav Measurement Components"},
  };
  for (const auto& v : values) EXPECT_EQ(RegistryText(v.path, v.name), v.value) << v.path;
  for (const char* mark : {"\\Control", "\\Programmable", "\\Insertable"}) EXPECT_TRUE(RegistryKeyExists(kClassKey + mark)) << mark;
  EXPECT_TRUE(RegistryKeyExists(kClassKey + "\\Implemented Categories\\" + kCategory));
  const struct {
    const char* progId;
    const char* clsid;
  } pages[] = {{"Rodizer.FastEyeMaskPropPageSystem", "{F64AC1E6-0019-4BA1-B1AB-A550993D8803}"},
               {"qzMeasure.FastEyeMaskPropPageOutputs", "{98BD0116-317C-425E-9B7E-7DDCE6269D4A}"},
               {"qzMeasure.FastEyeMaskPropPageParameters", "{0D10C799-B198-4AA3-AA71-C02415C32C8F}"},
               {"qzMeasure.FastEyeMaskPropPagePassFail", "{AEEB56DF-E185-429F-B183-C51DDF63C13F}"},
               {"qzMeasure.FastEyeMaskPropPageView", "{89C7A6B1-B927-4C2E-AB10-D51CF1E0DEEE}"},
               {"qzMeasure.FastEyeMaskPropPageConnect", "{8F03F162-6615-4E3B-9E7A-109DF6E1DBF7}"}};
  for (const auto& page : pages) {
    const std::string progId = std::string("Software\\Classes\\") + page.progId;
    EXPECT_EQ(RegistryText(progId + ".1\\CLSID"), page.clsid) << page.progId;
    EXPECT_EQ(RegistryText(progId + "\\CurVer"), std::string(page.progId) + ".1") << page.progId;
  }
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(RegistryKeyExists(kClassKey));
  EXPECT_FALSE(RegistryKeyExists("Software\\Classes\\qzMeasure.FastEyeMask"));
  EXPECT_TRUE(RegistryKeyExists("Software\\Classes\\Component Categories\\" + kCategory)) << "the category stays";
}

}  // namespace
