// gaugeroot_test.cpp - the measure-base class registration: one class key with its name and the
// library's file, replaced whole, removed whole with CLSID kept, and the message table found
// through the registered file
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <dlfcn.h>

#include "com/activation.h"
#include "com/moduletables.h"
#include "com/server.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "vyrbuildtree.h"

namespace {

// Loads the built library, calls its two registration exports through looked-up addresses and
// inspects the resulting keys under a scoped registry root. Registration has to come before the
// checks on names, file path and message table, since those start from what it wrote. The fixture
// loads the library for each test and closes it afterwards.
constexpr char kClassKey[] = "Software\\Classes\\CLSID\\{A210B3A4-0742-4D79-B840-71F6A7B0B138}";

class GaugerootTest : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body but not TearDown, which is why that one checks the
  // library for null.
  void SetUp() override {
    library_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
    registerServer_ = reinterpret_cast<DllRegisterServerFunction>(dlsym(library_, "DllRegisterServer"));
    unregisterServer_ = reinterpret_cast<DllRegisterServerFunction>(dlsym(library_, "DllUnregisterServer"));
    ASSERT_NE(registerServer_, nullptr);
    ASSERT_NE(unregisterServer_, nullptr);
  }
  void TearDown() override {
    if (library_ != nullptr) dlclose(library_);
  }

  // The default value of the key below HKEY_LOCAL_MACHINE; "(none)" when the key is missing.
  static std::string DefaultValue(const std::string& path) {
    registry::Key key;
    if (registry::Key::Open(registry::Hive::LocalMachine, path, key) != registry::Status::Ok) return "(none)";
    std::string text;
    key.ReadText("", text);
    return text;
  }
  static std::vector<std::string> Subkeys(const std::string& path) {
    registry::Key key;
    std::vector<std::string> names;
    // A missing key and a key without subkeys both give an empty list.
    if (registry::Key::Open(registry::Hive::LocalMachine, path, key) == registry::Status::Ok) key.ListSubkeys(names);
    return names;
  }

  // As a member it is constructed before SetUp runs and destroyed after TearDown, so it spans the
  // whole time the library is loaded.
  registry::ScopedRegistryRoot registry_;
  const std::string path_ = VyrBuildTreePath("lib/libgaugeroot.so");
  void* library_ = nullptr;
  DllRegisterServerFunction registerServer_ = nullptr;
  DllRegisterServerFunction unregisterServer_ = nullptr;
};

TEST_F(GaugerootTest, RegisteringTwiceLeavesOneKeyNamingTheClassAndTheLibrary) {
  // A leftover subkey that has to be gone after registering; merely writing over the existing
  // values would leave it in place.
  registry::Key stale;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, std::string(kClassKey) + "\\Stale", stale),
            registry::Status::Ok);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(registerServer_(), S_OK);
    EXPECT_EQ(DefaultValue(kClassKey), "Tav Measure Base Class");
    // The expected path is derived from the address of a function in the loaded library, not from
    // the path given to dlopen.
    EXPECT_EQ(DefaultValue(std::string(kClassKey) + "\\InprocServer32"), com::ModulePathOf(reinterpret_cast<const void*>(registerServer_)));
    EXPECT_EQ(Subkeys(kClassKey), std::vector<std::string>{"InprocServer32"});  // replaced whole
  }
}

TEST_F(GaugerootTest, UnregisteringTwiceRemovesTheClassKeyAndKeepsClsid) {
  // A neighbouring class that must survive, showing that only the library's own key is removed.
  registry::Key other;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, "Software\\Classes\\CLSID\\{Other}", other),
            registry::Status::Ok);
  ASSERT_EQ(registerServer_(), S_OK);
  EXPECT_EQ(unregisterServer_(), S_OK);
  // Nothing is left to remove by now, and that still counts as success.
  EXPECT_EQ(unregisterServer_(), S_OK);
  EXPECT_EQ(DefaultValue(kClassKey), "(none)");
  EXPECT_EQ(Subkeys("Software\\Classes\\CLSID"), std::vector<std::string>{"{Other}"});
}

TEST_F(GaugerootTest, TheRegisteredLibraryCarriesTheSharedMessageTable) {
  ASSERT_EQ(registerServer_(), S_OK);
  const std::string registered = DefaultValue(std::string(kClassKey) + "\\InprocServer32");
  // Looks the module up by the path read back from the registry, while the fixture's handle keeps
  // the library loaded.
  HMODULE module = com::LoadedModule(registered);
  ASSERT_NE(module, nullptr);
  std::string text;
  ASSERT_TRUE(com::FormatMessageText(module, 0xE0120001, {}, text));
  // The space at the end belongs to the expected message.
  EXPECT_EQ(text, "General failure occurred in Eye opening measurement control ");
}

}  // namespace
