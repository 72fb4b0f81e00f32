// ccommodule_test.cpp - a server library made with CComModule: registered in a registry of the
// test's own, created by class id and by ProgID, kept loaded while its objects live, unregistered
#include <gtest/gtest.h>

#include <string>

#include "atltestserver.h"
#include "com/activation.h"
#include "com/bstr.h"
#include "com/dispatch.h"
#include "com/server.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "vyrbuildtree.h"

namespace {

// Loads a real server library through the COM activation calls and checks what it leaves in the
// registry. SetUp registers the library and then starts COM; TearDown unloads unused libraries
// before COM ends. The fixture's members exist before SetUp and last beyond TearDown, so root_ is
// in place for all of these registry accesses. The tests follow a class from creation to
// unloading, and from its registration to its removal.
class ComModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second argument chooses the direction: false registers, true unregisters.
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  }
  void TearDown() override {
    CoFreeUnusedLibraries();
    CoUninitialize();
  }

  const std::string library_ = VyrBuildTreePath("lib/libplatform_atllite_testserver.so");
  registry::ScopedRegistryRoot root_;
};

TEST_F(ComModuleTest, AClassOfTheMapIsCreatedByClassIdAndKeepsItsLibraryLoaded) {
  com::ComPtr<IAtlTestCounter> counter;
  ASSERT_EQ(CoCreateInstance(CLSID_AtlTestCounter, nullptr, CLSCTX_INPROC_SERVER, IAtlTestCounter::Iid(),
                             counter.ReceiveVoid()),
            S_OK);
  LONG value = 0;
  EXPECT_EQ(counter->Increment(&value), S_OK);
  EXPECT_EQ(value, 1);
  // The first attempt must not unload anything, as counter still holds an object; after Reset the
  // same call does.
  CoFreeUnusedLibraries();
  EXPECT_NE(com::LoadedModule(library_), nullptr) << "a live object keeps its library";
  counter.Reset();
  CoFreeUnusedLibraries();
  EXPECT_EQ(com::LoadedModule(library_), nullptr);
}

TEST_F(ComModuleTest, TheProgIdNamesTheClassAndUnregisteringRemovesIt) {
  CLSID clsid{};
  const std::u16string progId = com::Utf16FromUtf8(kAtlTestCounterProgId);
  ASSERT_EQ(CLSIDFromProgID(progId.c_str(), &clsid), S_OK);
  EXPECT_EQ(clsid, CLSID_AtlTestCounter);
  com::ComPtr<IUnknown> object;
  // The class is found and its library loaded, but the object does not offer the interface asked
  // for.
  EXPECT_EQ(CoCreateInstance(CLSID_AtlTestCounter, nullptr, CLSCTX_INPROC_SERVER, IDispatch::Iid(),
                             object.ReceiveVoid()),
            E_NOINTERFACE);
  // A class id that nobody registered here, to tell an unknown class from an unknown interface.
  const CLSID other = {0x41C7D2EA, 0x6B0F, 0x4A93, {0x8E, 0x15, 0x2D, 0x70, 0xC4, 0x9B, 0x06, 0x5A}};
  EXPECT_EQ(CoCreateInstance(other, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.ReceiveVoid()),
            REGDB_E_CLASSNOTREG);
  // These keys come from the registrar script of the class rather than from its plain
  // registration.
  const std::string categories =
      "Software\\Classes\\CLSID\\" + com::GuidToString(CLSID_AtlTestCounter) + "\\Implemented Categories";
  registry::Key marked;
  EXPECT_EQ(registry::Key::Open(registry::Hive::LocalMachine, categories + "\\{41C7D2EB-6B0F-4A93-8E15-2D70C49B065A}",
                                marked),
            registry::Status::Ok)
      << "the script's keys are registered with the class";
  ASSERT_EQ(com::RegisterServerLibrary(library_, true), S_OK);
  // The whole categories key must be gone, not just the category below it.
  EXPECT_EQ(registry::Key::Open(registry::Hive::LocalMachine, categories, marked), registry::Status::NotFound);
  EXPECT_EQ(CoCreateInstance(CLSID_AtlTestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.ReceiveVoid()),
            REGDB_E_CLASSNOTREG);
  // The ProgID must go together with the class id.
  EXPECT_NE(CLSIDFromProgID(progId.c_str(), &clsid), S_OK);
}

}  // namespace
