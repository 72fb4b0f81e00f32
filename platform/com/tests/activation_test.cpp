// activation_test.cpp - a server library registered with comreg, created, run and unloaded
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "com/activation.h"
#include "com/categories.h"
#include "com/errorinfo.h"
#include "com/memory.h"
#include "com/server.h"
#include "registry/scopedregistryroot.h"
#include "testserver.h"
#include "vyrbuildtree.h"

namespace {

// The registration tool and the test server library of this build tree.
std::string ComregProgram() { return VyrBuildTreePath("bin/comreg"); }
// The same path serves to register the library and to look it up among the loaded modules, so both
// uses must agree.
std::string TestServerLibrary() { return VyrBuildTreePath("lib/libplatform_com_testserver.so"); }

constexpr CATID kMeasurementCategory = {
    0x54DE6BA1, 0x9262, 0x11D4, {0x8D, 0x5D, 0x00, 0x10, 0x5A, 0x19, 0x24, 0x82}};

// Used to ask an existing class for an interface it does not have.
constexpr IID kNoSuchInterface = {0xABCDEF01, 0x1, 0x1, {1, 2, 3, 4, 5, 6, 7, 8}};

// Runs the registration tool as the build would, on one library.
bool Comreg(const std::string& library, bool unregister = false) {
  // The quotes keep a path with spaces in one argument. Error output is dropped because one test
  // makes the tool fail on purpose.
  std::string command = std::string("'") + ComregProgram() + "' " + (unregister ? "-u " : "") + "'" +
                        library + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

bool ServerLoaded() { return com::LoadedModule(TestServerLibrary()) != nullptr; }

// Each test has its own registry, with the test server registered, and an apartment.
class ActivationTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running against a server that was not
  // registered.
  void SetUp() override {
    ASSERT_TRUE(Comreg(TestServerLibrary()));
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  }
  // The test body's interface pointers are locals and are gone by now, so the libraries can be
  // freed while the apartment still exists.
  void TearDown() override {
    CoFreeUnusedLibraries();
    CoUninitialize();
  }

  // Built before SetUp and destroyed after TearDown, so it spans the registration and the whole
  // test.
  registry::ScopedRegistryRoot root_;
};

// Follows one server through its life: created but not running, run, looked up by its names, and
// unloaded once the last object is released.
TEST_F(ActivationTest, CreatedByClassIdAndProgIdRunReleasedAndUnloaded) {
  com::ComPtr<ITestCounter> counter;
  ASSERT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_ALL, ITestCounter::Iid(),
                             counter.ReceiveVoid()),
            S_OK);
  EXPECT_TRUE(ServerLoaded());
  LONG value = 0;
  // Increment is refused until OleRun has been called, and the value remains for the later call to
  // set.
  EXPECT_EQ(counter->Increment(&value), E_UNEXPECTED);
  // Picks up the description left by the failed call, so it has to come before further calls that
  // might replace it.
  CComError notRunning(E_UNEXPECTED);
  EXPECT_EQ(notRunning.Description(), "The counter is not running.");
  com::ComPtr<ISupportErrorInfo> support;
  ASSERT_EQ(counter->QueryInterface(ISupportErrorInfo::Iid(), support.ReceiveVoid()), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(ITestCounter::Iid()), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IRunnableObject::Iid()), S_FALSE);
  // Every reference to the counter has to go before the unload check at the end, this one
  // included.
  support.Reset();
  EXPECT_EQ(OleRun(counter.Get()), S_OK);
  EXPECT_EQ(counter->Increment(&value), S_OK);
  EXPECT_EQ(value, 1);

  CLSID byName{};
  EXPECT_EQ(CLSIDFromProgID(u"VyrTest.Counter.1", &byName), S_OK);
  EXPECT_EQ(byName, CLSID_TestCounter);
  com::ComPtr<IUnknown> second;
  EXPECT_EQ(CoCreateInstance(byName, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                             second.ReceiveVoid()),
            S_OK);
  LPOLESTR progId = nullptr;
  EXPECT_EQ(ProgIDFromCLSID(CLSID_TestCounter, &progId), S_OK);
  EXPECT_EQ(std::u16string(progId), u"VyrTest.Counter.1");
  // The returned strings are task memory that the caller must free.
  CoTaskMemFree(progId);
  LPOLESTR userType = nullptr;
  EXPECT_EQ(OleRegGetUserType(CLSID_TestCounter, USERCLASSTYPE_FULL, &userType), S_OK);
  EXPECT_EQ(std::u16string(userType), u"Vyr Test Counter");
  CoTaskMemFree(userType);

  // Two objects are still alive here, so the request to free unused libraries must leave the
  // server loaded.
  CoFreeUnusedLibraries();
  EXPECT_TRUE(ServerLoaded());
  counter.Reset();
  second.Reset();
  // With both objects released, the same call now unloads it.
  CoFreeUnusedLibraries();
  EXPECT_FALSE(ServerLoaded());
}

TEST_F(ActivationTest, FailuresHaveTheirResults) {
  constexpr CLSID kUnknown = {0x12345678, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10}};
  // Starts as a non-null pointer, so the null check after the failed call proves that the call
  // cleared it.
  void* object = &object;
  EXPECT_EQ(CoCreateInstance(kUnknown, nullptr, CLSCTX_ALL, IID_IUnknown, &object),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_ALL, IID_IUnknown, nullptr),
            E_POINTER);
  // The class is registered as an in-process server only, so asking for a local server finds no
  // registration.
  EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown,
                             &object),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_ALL, kNoSuchInterface, &object),
            E_NOINTERFACE);
  CLSID clsid{};
  EXPECT_EQ(CLSIDFromProgID(u"No.Such.Class", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromString(u"{5A0E2C40-7B1D-4E62-9C33-106F2A4B5801}", &clsid), S_OK);
  EXPECT_EQ(clsid, CLSID_TestCounter);
  // Text without braces is not a class identifier, even if its digits begin a valid one.
  EXPECT_EQ(CLSIDFromString(u"5A0E2C40", &clsid), CO_E_CLASSSTRING);

  // A library that does not load, and one without DllGetClassObject.
  constexpr CLSID kMissing = {0x1, 0x2, 0x3, {1, 1, 1, 1, 1, 1, 1, 1}};
  constexpr CLSID kNotAServer = {0x1, 0x2, 0x4, {1, 1, 1, 1, 1, 1, 1, 1}};
  // Registering succeeds for a path that does not exist; the failure shows up only when an object
  // is created.
  ASSERT_EQ(com::RegisterServerClass({kMissing, "", "missing", "Apartment"}, "/no/such/lib.so"),
            S_OK);
  // The library containing CoCreateInstance serves as one that loads but is no server.
  ASSERT_EQ(com::RegisterServerClass({kNotAServer, "", "plain library", "Apartment"},
                                     com::ModulePathOf(reinterpret_cast<void*>(&CoCreateInstance))),
            S_OK);
  EXPECT_EQ(CoCreateInstance(kMissing, nullptr, CLSCTX_ALL, IID_IUnknown, &object),
            CO_E_ERRORINDLL);
  EXPECT_EQ(CoCreateInstance(kNotAServer, nullptr, CLSCTX_ALL, IID_IUnknown, &object),
            CO_E_ERRORINDLL);
  EXPECT_EQ(OleRun(nullptr), E_INVALIDARG);
  // The tool reports a library it cannot load through its exit status.
  EXPECT_FALSE(Comreg("/no/such/server.so"));
}

// An apartment belongs to a thread, so the one entered in SetUp does not help the new thread.
TEST_F(ActivationTest, ThreadWithoutApartmentCannotCreate) {
  HRESULT result = S_OK;
  // Joining at once makes the result safe to read on the test's own thread.
  std::thread([&] {
    void* object = nullptr;
    result = CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_ALL, IID_IUnknown, &object);
  }).join();
  EXPECT_EQ(result, CO_E_NOTINITIALIZED);
  // S_FALSE means the thread was already initialised, yet the call still counts and needs its own
  // CoUninitialize.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
  CoUninitialize();
}

// Puts the test server into a category, reads this back through the enumerators, and then
// unregisters the server to see which entries remain.
TEST_F(ActivationTest, CategoryMarksTheClassAndOutlivesItsRegistration) {
  com::ComPtr<ICatRegister> categories;
  ASSERT_EQ(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                             ICatRegister::Iid(), categories.ReceiveVoid()),
            S_OK);
  CATEGORYINFO info{kMeasurementCategory, 1033, {}};
  // The 27 units are the 26 characters of the text and its terminator.
  std::char_traits<OLECHAR>::copy(info.szDescription, u"Tav Measurement Components", 27);
  EXPECT_EQ(categories->RegisterCategories(1, &info), S_OK);
  CATID catid = kMeasurementCategory;
  EXPECT_EQ(categories->RegisterClassImplCategories(CLSID_TestCounter, 1, &catid), S_OK);

  com::ComPtr<ICatInformation> information;
  // One manager object offers both interfaces, one for writing and one for reading.
  ASSERT_EQ(categories->QueryInterface(ICatInformation::Iid(), information.ReceiveVoid()), S_OK);
  LPOLESTR description = nullptr;
  EXPECT_EQ(information->GetCategoryDesc(kMeasurementCategory, 1033, &description), S_OK);
  EXPECT_EQ(std::u16string(description), u"Tav Measurement Components");
  CoTaskMemFree(description);

  // Asks for a new enumerator on each call, so the same check works before and after the server is
  // unregistered.
  auto classesOfCategory = [&] {
    std::vector<GUID> found;
    com::ComPtr<IEnumGUID> classes;
    // The count of -1 with a null list means that no required categories restrict the result.
    EXPECT_EQ(information->EnumClassesOfCategories(1, &catid, static_cast<ULONG>(-1), nullptr,
                                                   classes.Receive()),
              S_OK);
    GUID clsid;
    ULONG fetched = 0;
    while (classes->Next(1, &clsid, &fetched) == S_OK) found.push_back(clsid);
    return found;
  };
  EXPECT_EQ(classesOfCategory(), std::vector<GUID>{CLSID_TestCounter});
  com::ComPtr<IEnumGUID> implemented;
  ASSERT_EQ(information->EnumImplCategoriesOfClass(CLSID_TestCounter, implemented.Receive()), S_OK);
  GUID found[2];
  ULONG fetched = 0;
  // Two are requested and one exists, so the call hands over that one and returns S_FALSE.
  EXPECT_EQ(implemented->Next(2, found, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(found[0], kMeasurementCategory);
  com::ComPtr<IEnumGUID> copy;
  // A clone starts at the position of its source; without the reset it would begin at the end and
  // the Skip below would fail.
  EXPECT_EQ(implemented->Reset(), S_OK);
  EXPECT_EQ(implemented->Clone(copy.Receive()), S_OK);
  EXPECT_EQ(copy->Skip(1), S_OK);
  // The fetched count may be null because a single element is requested.
  EXPECT_EQ(copy->Next(1, found, nullptr), S_FALSE);
  EXPECT_EQ(copy->Skip(1), S_FALSE);
  EXPECT_EQ(information->IsClassOfCategories(CLSID_TestCounter, 1, &catid, 0, nullptr), S_OK);

  ASSERT_TRUE(Comreg(TestServerLibrary(), true));
  // Unregistering removes the class from the category, but the category keeps its own description.
  EXPECT_TRUE(classesOfCategory().empty());
  EXPECT_EQ(information->GetCategoryDesc(kMeasurementCategory, 1033, &description), S_OK);
  CoTaskMemFree(description);
  constexpr CATID kOther = {0x9, 0x9, 0x9, {9, 9, 9, 9, 9, 9, 9, 9}};
  // A category that was never registered is an error, unlike one that merely has no classes left.
  EXPECT_EQ(information->GetCategoryDesc(kOther, 1033, &description), CAT_E_CATIDNOEXIST);
  void* object = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_ALL, IID_IUnknown, &object),
            REGDB_E_CLASSNOTREG);
}

}  // namespace
