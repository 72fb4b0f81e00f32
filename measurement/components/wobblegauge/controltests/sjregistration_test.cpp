// sjregistration_test.cpp - what the server library's registration leaves in the registry: the
// control's class with its threading model and status bits, its ProgIDs, the type library and
// the measurement components' category; unregistering keeps the category without the class
#include <gtest/gtest.h>

#include <string>

#include "com/server.h"
#include "registry/registry.h"
#include "vyrbuildtree.h"

namespace {

constexpr const char* kClassKey = "Software\\Classes\\CLSID\\{CB861B88-543F-48D2-9FD7-96FD12194231}";
constexpr const char* kCategoryKey = "Software\\Classes\\Component Categories\\{54DE6BA1-9262-11D4-8D5D-00105A192482}";

bool Exists(const std::string& path) {
  registry::Key key;
  return registry::Key::Open(registry::Hive::LocalMachine, path, key) == registry::Status::Ok;
}

std::string Text(const std::string& path, const std::string& name = "") {
  registry::Key key;
  std::string text;
  if (registry::Key::Open(registry::Hive::LocalMachine, path, key) == registry::Status::Ok) key.ReadText(name, text);
  return text;
}

TEST(SpecJitRegistrationTest, TheLibraryRegistersItsControlAndCategoryAndUnregistersTheClassOnly) {
  const std::string library = VyrBuildTreePath("lib/libwobblegauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  const std::string classKey = kClassKey;
  EXPECT_EQ(Text(classKey), "Spectral Jitter");
  EXPECT_EQ(Text(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_NE(Text(classKey + "\\InprocServer32").find("libwobblegauge_server.so"), std::string::npos);
  EXPECT_EQ(Text(classKey + "\\MiscStatus"), "0");
  EXPECT_EQ(Text(classKey + "\\MiscStatus\\1"), "131473");
  EXPECT_EQ(Text(classKey + "\\TypeLib"), "{C0272949-5A4B-43C1-B054-BEB0B23FE47D}");
  EXPECT_EQ(Text(classKey + "\\VersionIndependentProgID"), "qzMeasure.SpectralJitter");
  EXPECT_TRUE(Exists(classKey + "\\Control"));
  EXPECT_EQ(Text("Software\\Classes\\qzMeasure.SpectralJitter\\CLSID"), "{CB861B88-543F-48D2-9FD7-96FD12194231}");
  EXPECT_EQ(Text("Software\\Classes\\qzMeasure.SpectralJitter\\CurVer"), "qzMeasure.SpectralJitter.1");
  EXPECT_EQ(Text(kCategoryKey, "409"), "Tav Measurement Components");
  EXPECT_TRUE(Exists(classKey + "\\Implemented Categories\\{54DE6BA1-9262-11D4-8D5D-00105A192482}"));

  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(Exists(classKey));
  EXPECT_FALSE(Exists("Software\\Classes\\qzMeasure.SpectralJitter"));
  EXPECT_EQ(Text(kCategoryKey, "409"), "Tav Measurement Components");
}

}  // namespace
