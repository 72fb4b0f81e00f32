// sjregistration_test.cpp - what the server library's registration leaves in the registry: the
// control's class with its threading model and status bits, its ProgIDs, the type library and
// the measurement components' category; unregistering keeps the category without the class; the
// six property pages by their ProgIDs, each made by its class id from the library
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "com/activation.h"
#include "com/propertyframe.h"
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

TEST(SpecJitRegistrationTest, TheSixPagesAreRegisteredByTheirProgIdsAndMadeByTheirClassIds) {
  const std::string library = VyrBuildTreePath("lib/libwobblegauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const struct {
    const char* progId;
    const char* clsid;
  } pages[] = {{"Rodizer.SpectralJitterPropPageSystem", "{81C3061F-A043-49C1-AA2D-81780565B36D}"},
               {"qzMeasure.SpectralJitterPropPageOutputs", "{E5F87968-001C-4EE8-B158-CF4882D36E93}"},
               {"qzMeasure.SpectralJitterPropPageParameters", "{C5A24D06-C4F1-4CDD-B1A7-B8A5CCEFA529}"},
               {"qzMeasure.SpectralJitterPropPagePassFail", "{7B7FA433-BC88-4878-83CE-D6BB8F675474}"},
               {"qzMeasure.SpectralJitterPropPageView", "{C8243814-4310-4ACD-A8CD-9EA4C04D1BBF}"},
               {"qzMeasure.SpectralJitterPropPageConnect", "{961E136B-5907-4C71-AE2C-7E9E129C8871}"}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.progId);
    const std::string progId = page.progId;
    const std::string classKey = std::string("Software\\Classes\\CLSID\\") + page.clsid;
    const std::string description = progId.substr(progId.find('.') + 1) + " Class";
    EXPECT_EQ(Text("Software\\Classes\\" + progId + ".1\\CLSID"), page.clsid);
    EXPECT_EQ(Text("Software\\Classes\\" + progId + "\\CurVer"), progId + ".1");
    EXPECT_EQ(Text(classKey), description);
    EXPECT_EQ(Text(classKey + "\\ProgID"), progId + ".1");
    EXPECT_EQ(Text(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_TRUE(Exists(classKey + "\\Programmable"));
    EXPECT_FALSE(Exists(classKey + "\\Control"));
    CLSID clsid{};
    ASSERT_TRUE(com::GuidFromString(page.clsid, clsid));
    com::ComPtr<IPropertyPage> made;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::Iid(), made.ReceiveVoid()), S_OK);
  }
  // Only the System page's ProgID has the maker's prefix.
  EXPECT_FALSE(Exists("Software\\Classes\\qzMeasure.SpectralJitterPropPageSystem"));
  // The library's own entry point answers a factory for the Connection page.
  void* handle = dlopen(library.c_str(), RTLD_NOW);
  ASSERT_NE(handle, nullptr) << dlerror();
  using GetClassObject = HRESULT (*)(REFCLSID, REFIID, void**);
  const auto entry = reinterpret_cast<GetClassObject>(dlsym(handle, "DllGetClassObject"));
  ASSERT_NE(entry, nullptr);
  CLSID connect{};
  ASSERT_TRUE(com::GuidFromString("{961E136B-5907-4C71-AE2C-7E9E129C8871}", connect));
  com::ComPtr<IClassFactory> factory;
  EXPECT_EQ(entry(connect, IClassFactory::Iid(), factory.ReceiveVoid()), S_OK);
  EXPECT_NE(factory.Get(), nullptr);
  factory.Reset();
  dlclose(handle);
  CoFreeUnusedLibraries();
  CoUninitialize();
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(Exists("Software\\Classes\\CLSID\\{961E136B-5907-4C71-AE2C-7E9E129C8871}"));
}

}  // namespace
