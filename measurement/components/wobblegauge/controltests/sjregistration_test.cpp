// sjregistration_test.cpp - what the server library's registration leaves in the registry: the
// control's class with its threading model and status bits, its ProgIDs, the type library and
// the measurement components' category; unregistering keeps the category without the class; the
// six property pages by their ProgIDs, each made by its class id from the library; the registered
// type library's documentation; the version texts the library file carries
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <iterator>
#include <string>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/typelib.h"
#include "controlregistration.h"

namespace {

// One table of expected identities drives these tests: the library's path within the build tree,
// the ids and names of the control, the type library id and the property pages. The first two
// tests pass the whole table to shared checks. The next two start COM, load or register the
// library themselves, and let go of its objects before unloading it. The last test only reads the
// file's bytes. The order of the pages matters, because one test picks its page by index.
const ControlRegistration kSpecJit = {"lib/libwobblegauge_server.so",
                                      "{CB861B88-543F-48D2-9FD7-96FD12194231}",
                                      "qzMeasure.SpectralJitter",
                                      "Spectral Jitter",
                                      "{C0272949-5A4B-43C1-B054-BEB0B23FE47D}",
                                      {{"SpectralJitterPropPageSystem", "{81C3061F-A043-49C1-AA2D-81780565B36D}"},
                                       {"SpectralJitterPropPageOutputs", "{E5F87968-001C-4EE8-B158-CF4882D36E93}"},
                                       {"SpectralJitterPropPageParameters", "{C5A24D06-C4F1-4CDD-B1A7-B8A5CCEFA529}"},
                                       {"SpectralJitterPropPagePassFail", "{7B7FA433-BC88-4878-83CE-D6BB8F675474}"},
                                       {"SpectralJitterPropPageView", "{C8243814-4310-4ACD-A8CD-9EA4C04D1BBF}"},
                                       {"SpectralJitterPropPageConnect", "{961E136B-5907-4C71-AE2C-7E9E129C8871}"}}};

TEST(SpecJitRegistrationTest, TheLibraryRegistersItsControlAndCategoryAndUnregistersTheClassOnly) {
  ExpectControlRegistration(kSpecJit);
}

TEST(SpecJitRegistrationTest, TheSixPagesAreRegisteredByTheirProgIdsAndMadeByTheirClassIds) {
  ExpectPageRegistration(kSpecJit);
}

TEST(SpecJitRegistrationTest, TheLibrarysOwnEntryPointAnswersAFactoryForTheConnectionPage) {
  const std::string library = VyrBuildTreePath(kSpecJit.library);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  void* handle = dlopen(library.c_str(), RTLD_NOW);
  // Opening the library by path leaves the registry out of it, so this test does not depend on an
  // earlier registration.
  ASSERT_NE(handle, nullptr) << dlerror();
  using GetClassObject = HRESULT (*)(REFCLSID, REFIID, void**);
  // The lookup uses the plain name, so the entry point has to be exported unmangled, with C
  // linkage.
  const auto entry = reinterpret_cast<GetClassObject>(dlsym(handle, "DllGetClassObject"));
  ASSERT_NE(entry, nullptr);
  CLSID connect{};
  // Index 5 is the sixth and last entry, SpectralJitterPropPageConnect; reordering the table would
  // quietly put another page under test.
  ASSERT_TRUE(com::GuidFromString(kSpecJit.pages[5].clsid, connect));
  com::ComPtr<IClassFactory> factory;
  EXPECT_EQ(entry(connect, IClassFactory::Iid(), factory.ReceiveVoid()), S_OK);
  EXPECT_NE(factory.Get(), nullptr);
  // The factory's code lives in the library, so its last release has to come before dlclose;
  // afterwards the call would jump into unmapped memory.
  factory.Reset();
  dlclose(handle);
  CoFreeUnusedLibraries();
  CoUninitialize();
}

TEST(SpecJitRegistrationTest, TheRegisteredTypeLibraryGivesItsNameDocumentationAndHelpFile) {
  const std::string library = VyrBuildTreePath(kSpecJit.library);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // With false the call registers and with true, at the end, it unregisters. Registering here lets
  // LoadRegTypeLib find the library whichever tests ran before.
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  GUID libid{};
  ASSERT_TRUE(com::GuidFromString(kSpecJit.typeLib, libid));
  com::ComPtr<ITypeLib> typeLib;
  ASSERT_EQ(LoadRegTypeLib(libid, 1, 0, 0, typeLib.Receive()), S_OK);
  BSTR name = nullptr, help = nullptr, helpFile = nullptr;
  // Member id -1 asks for the documentation of the library itself rather than of one of its types;
  // the help context is not wanted, hence the null.
  ASSERT_EQ(typeLib->GetDocumentation(-1, &name, &help, nullptr, &helpFile), S_OK);
  EXPECT_EQ(com::Utf8FromUtf16(name), "QZ_SPECTRAL_JITTER_Lib");
  EXPECT_EQ(com::Utf8FromUtf16(help), "QZ Spectral Jitter Type Library");
  EXPECT_EQ(com::Utf8FromUtf16(helpFile), "38605_Rem_SpectralJitter.chm");
  for (BSTR text : {name, help, helpFile}) SysFreeString(text);
  // The type library is let go before its registration is removed and unused libraries are
  // unloaded.
  typeLib.Reset();
  EXPECT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  CoFreeUnusedLibraries();
  CoUninitialize();
}

TEST(SpecJitRegistrationTest, TheLibraryFileCarriesItsVersionTextsWithTheirTrailingBlanks) {
  std::ifstream file(VyrBuildTreePath(kSpecJit.library), std::ios::binary);
  ASSERT_TRUE(file);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. Building from iterators keeps the zero bytes inside the file, which the search
  // below relies on.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Each text ends in its zero, so a blank before it belongs to the text.
  for (const std::string text :
       {"@(#)FileVersion 5.2", "@(#)ProductVersion 5.2", "@(#)InternalName Spectral Jitter ",
        "@(#)FileDescription Spectral Jitter - Velmora 38605 Measurement Component ",
        "@(#)ProductName Spectral Jitter - Velmora 38605 Measurement Component ",
        "@(#)Comments Built on (major.minor.yymmdd) B.76.040729", "@(#)OLESelfRegister"})
    EXPECT_NE(bytes.find(text + std::string(1, '\0')), std::string::npos) << text;
}

}  // namespace
