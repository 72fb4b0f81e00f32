// berregistration_test.cpp - what registering the bit-error-ratio server library writes: the
// control's class and ProgIDs, its marks and type library, and its place in the measurement
// components' category, which stays after the library is unregistered
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
