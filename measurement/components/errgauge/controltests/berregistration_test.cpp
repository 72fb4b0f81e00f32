// berregistration_test.cpp - what registering the bit-error-ratio server library writes: the
// control's class and ProgIDs, its marks and type library, its place in the measurement
// components' category, which stays after the library is unregistered, and its six property pages
#include <gtest/gtest.h>

#include <string>

#include "com/activation.h"
#include "com/propertyframe.h"
#include "com/server.h"
#include "registry/registry.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"

namespace {

const std::string kClassKey = "Software\\Classes\\CLSID\\{F2B74BB9-1608-4F6E-975D-7400864B0E5B}";
const std::string kCategory = "{54DE6BA1-9262-11D4-8D5D-00105A192482}";

std::string Text(const std::string& path, const std::string& name = "") {
  registry::Key key;
  std::string text = "<none>";
  if (registry::Key::Open(registry::Hive::LocalMachine, path, key) == registry::Status::Ok) key.ReadText(name, text);
  return text;
}

bool Exists(const std::string& path) {
  registry::Key key;
  return registry::Key::Open(registry::Hive::LocalMachine, path, key) == registry::Status::Ok;
}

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
  for (const auto& v : values) EXPECT_EQ(Text(v.path, v.name), v.value) << v.path;
  for (const char* mark : {"\\Control", "\\Programmable", "\\Insertable"}) EXPECT_TRUE(Exists(kClassKey + mark)) << mark;
  EXPECT_TRUE(Exists(kClassKey + "\\Implemented Categories\\" + kCategory));
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(Exists(kClassKey));
  EXPECT_FALSE(Exists("Software\\Classes\\qzMeasure.Ber"));
  EXPECT_TRUE(Exists("Software\\Classes\\Component Categories\\" + kCategory)) << "the category stays";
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
  for (const auto& page : pages) {
    const std::string progId = std::string(page.prefix) + "." + page.name;
    const std::string classKey = std::string("Software\\Classes\\CLSID\\") + page.clsid;
    const std::string description = std::string(page.name) + " Class";
    EXPECT_EQ(Text("Software\\Classes\\" + progId + ".1\\CLSID"), page.clsid);
    EXPECT_EQ(Text("Software\\Classes\\" + progId + "\\CurVer"), progId + ".1");
    EXPECT_EQ(Text("Software\\Classes\\" + progId), description);
    EXPECT_EQ(Text(classKey), description);
    EXPECT_EQ(Text(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_TRUE(Exists(classKey + "\\Programmable")) << page.name;
    EXPECT_FALSE(Exists(classKey + "\\Control")) << page.name;
    CLSID clsid{};
    ASSERT_TRUE(com::GuidFromString(page.clsid, clsid));
    com::ComPtr<IPropertyPage> made;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::Iid(), made.ReceiveVoid()), S_OK)
        << page.name;
  }
  EXPECT_FALSE(Exists("Software\\Classes\\qzMeasure.BerPropPageSystem"));
  CoFreeUnusedLibraries();
  CoUninitialize();
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(Exists("Software\\Classes\\CLSID\\{0D0CEE0E-4319-4112-97B2-F15419E589C7}"));
  EXPECT_FALSE(Exists("Software\\Classes\\Rodizer.BerPropPageSystem"));
}

}  // namespace
