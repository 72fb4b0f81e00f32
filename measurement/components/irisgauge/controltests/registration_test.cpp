// registration_test.cpp - the eye-opening library registered into a temporary registry: the
// control's ProgIDs and class keys, its type library and its measurement component category; its
// six property pages made by class id from their ProgIDs and the pages the control names;
// unregistering and registering again; creation by ProgID and unloading while a control lives;
// the version texts in the library file
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/categories.h"
#include "com/propertyframe.h"
#include "com/server.h"
#include "com/typelib.h"
#include "canunloadnow.h"
#include "com/unknown.h"
#include "irisgauge/qzEYEPropPages.h"
#include "qzframework/qzTavMeasurementWindowImpl.h"
#include "irisgauge/qzMeasureEyeOpening.h"
#include "registry/scopedregistryroot.h"
#include "registry/winreg.h"
#include "vyrbuildtree.h"

namespace {

constexpr const char* kClassKey = "CLSID\\{3371F789-EAEF-11D4-814A-005004D05498}";
constexpr GUID kLibid = {0x3371F75A, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
constexpr CATID kCategory = {0x54DE6BA1, 0x9262, 0x11D4, {0x8D, 0x5D, 0x00, 0x10, 0x5A, 0x19, 0x24, 0x82}};

// A text value under HKEY_CLASSES_ROOT; "<none>" when the key or value is missing.
std::string Text(const std::string& key, const char* name = nullptr) {
  HKEY opened = nullptr;
  if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return "<none>";
  char data[512] = {};
  DWORD size = sizeof data, type = 0;
  const LONG read = RegQueryValueEx(opened, name, nullptr, &type, reinterpret_cast<LPBYTE>(data), &size);
  RegCloseKey(opened);
  return read == ERROR_SUCCESS ? std::string(data) : "<none>";
}

bool Exists(const std::string& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

// Whether the category lists the control.
bool CategoryListsControl() {
  com::ComPtr<ICatInformation> information;
  if (FAILED(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, ICatInformation::Iid(),
                              information.ReceiveVoid())))
    return false;
  com::ComPtr<IEnumGUID> classes;
  CATID category = kCategory;
  if (FAILED(information->EnumClassesOfCategories(1, &category, ULONG(-1), nullptr, classes.Receive()))) return false;
  GUID found{};
  ULONG fetched = 0;
  while (classes->Next(1, &found, &fetched) == S_OK)
    if (found == kMeasureEyeOpeningClsid) return true;
  return false;
}

class RegistrationTest : public ::testing::Test {
protected:
  void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  void TearDown() override {
    CoFreeUnusedLibraries();
    CoUninitialize();
  }
  registry::ScopedRegistryRoot root_;
  const std::string library_ = VyrBuildTreePath("lib/libirisgauge_server.so");
};

TEST_F(RegistrationTest, TheControlItsTypeLibraryAndItsCategoryAreRegisteredOnceAndRemovedAgain) {
  ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
  ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);  // twice: the same entries
  const std::string classKey = kClassKey;
  EXPECT_EQ(Text("qzMeasure.EyeOpening.1"), "Eye Opening");
  EXPECT_EQ(Text("qzMeasure.EyeOpening.1\\CLSID"), "{3371F789-EAEF-11D4-814A-005004D05498}");
  EXPECT_EQ(Text("qzMeasure.EyeOpening\\CurVer"), "qzMeasure.EyeOpening.1");
  EXPECT_EQ(Text("qzMeasure.EyeOpening\\CLSID"), "{3371F789-EAEF-11D4-814A-005004D05498}");
  EXPECT_EQ(Text(classKey), "Eye Opening");
  EXPECT_EQ(Text(classKey + "\\ProgID"), "qzMeasure.EyeOpening.1");
  EXPECT_EQ(Text(classKey + "\\VersionIndependentProgID"), "qzMeasure.EyeOpening");
  EXPECT_EQ(Text(classKey + "\\InprocServer32"), library_);
  EXPECT_EQ(Text(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(Text(classKey + "\\MiscStatus"), "0");
  EXPECT_EQ(Text(classKey + "\\MiscStatus\\1"), "131473");
  EXPECT_EQ(Text(classKey + "\\ToolboxBitmap32"), library_ + ", 102");
  EXPECT_EQ(Text(classKey + "\\TypeLib"), "{3371F75A-EAEF-11D4-814A-005004D05498}");
  EXPECT_EQ(Text(classKey + "\\Version"), "1.0");
  for (const char* empty : {"\\Programmable", "\\Control", "\\Insertable"}) EXPECT_TRUE(Exists(classKey + empty)) << empty;
  EXPECT_TRUE(Exists("TypeLib\\{3371F75A-EAEF-11D4-814A-005004D05498}\\1.0"));
  com::ComPtr<ITypeLib> typeLib;
  ASSERT_EQ(LoadRegTypeLib(kLibid, 1, 0, 0, typeLib.Receive()), S_OK);
  BSTR name = nullptr, help = nullptr, helpFile = nullptr;
  DWORD helpContext = 0;
  ASSERT_EQ(typeLib->GetDocumentation(-1, &name, &help, &helpContext, &helpFile), S_OK);
  EXPECT_EQ(com::Utf8FromUtf16(name), "QZ_EYE_OPENING_Lib");
  EXPECT_EQ(com::Utf8FromUtf16(help), "QZ Eye Opening Type Library");
  EXPECT_EQ(com::Utf8FromUtf16(helpFile), "38605_Rem_EyeOpening.chm");
  EXPECT_EQ(helpContext, 2000u);
  for (BSTR text : {name, help, helpFile}) SysFreeString(text);
  // The control's class, with its interface and, as its source, the event interface.
  com::ComPtr<ITypeInfo> coclass;
  ASSERT_EQ(typeLib->GetTypeInfoOfGuid(kMeasureEyeOpeningClsid, coclass.Receive()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(coclass->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
  EXPECT_EQ(attributes->cImplTypes, 2);
  coclass->ReleaseTypeAttr(attributes);
  // Then the six pages' classes, creatable and hidden, the Connect page last.
  ASSERT_EQ(typeLib->GetDocumentation(INT(typeLib->GetTypeInfoCount()) - 7, &name, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(com::Utf8FromUtf16(name), "MeasureEyeOpening");
  SysFreeString(name);
  ASSERT_EQ(typeLib->GetDocumentation(INT(typeLib->GetTypeInfoCount()) - 1, &name, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(com::Utf8FromUtf16(name), "EyeOpeningPropPageConnect");
  SysFreeString(name);
  ASSERT_EQ(typeLib->GetTypeInfoOfGuid(eyepage::kViewClsid, coclass.Receive()), S_OK);
  ASSERT_EQ(coclass->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
  EXPECT_EQ(attributes->wTypeFlags, TYPEFLAG_FCANCREATE | TYPEFLAG_FHIDDEN);
  coclass->ReleaseTypeAttr(attributes);
  EXPECT_EQ(Text("Component Categories\\{54DE6BA1-9262-11D4-8D5D-00105A192482}", "409"), "Tav Measurement Components");
  EXPECT_TRUE(CategoryListsControl());

  // Made by its ProgID; the library stays while the control lives.
  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(u"qzMeasure.EyeOpening", &clsid), S_OK);
  EXPECT_TRUE(clsid == kMeasureEyeOpeningClsid);
  com::ComPtr<IqzMeasureEyeOpening> control;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IqzMeasureEyeOpening::Iid(), control.ReceiveVoid()), S_OK);
  // The library's application object gives every control its help file, named after the library
  // and found in the instrument software's help folder.
  setenv("VYRKESSBASEDIR", "C:\\Velmora", 1);
  setenv("VYRKESSHELPDIR", "Help", 1);
  BSTR helpPath = nullptr;
  EXPECT_EQ(control->get_MeasHelpPath(&helpPath), S_OK);
  unsetenv("VYRKESSBASEDIR");
  unsetenv("VYRKESSHELPDIR");
  EXPECT_EQ(com::Utf8FromUtf16(helpPath ? helpPath : u""), "C:\\Velmora\\Help\\libirisgauge_server.CHM");
  SysFreeString(helpPath);
  EXPECT_EQ(LoadedLibraryCanUnloadNow(library_), S_FALSE);
  control.Reset();

  ASSERT_EQ(com::RegisterServerLibrary(library_, true), S_OK);
  for (const std::string& gone : {std::string("qzMeasure.EyeOpening.1"), std::string("qzMeasure.EyeOpening"), classKey,
                                  std::string("TypeLib\\{3371F75A-EAEF-11D4-814A-005004D05498}\\1.0")})
    EXPECT_FALSE(Exists(gone)) << gone;
  EXPECT_EQ(LoadRegTypeLib(kLibid, 1, 0, 0, typeLib.Receive()), TYPE_E_LIBNOTREGISTERED);
  EXPECT_TRUE(Exists("Component Categories\\{54DE6BA1-9262-11D4-8D5D-00105A192482}"));
  EXPECT_FALSE(CategoryListsControl());
}

TEST_F(RegistrationTest, TheSixPagesAreRegisteredUnderTheirProgIdsAndMadeByClassId) {
  ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
  const struct {
    const char16_t* progId;
    CLSID clsid;
    const char* title;
  } pages[] = {{u"Rodizer.EyeOpeningPropPageSystem.1", eyepage::kSystemClsid, "System"},
               {u"qzMeasure.EyeOpeningPropPageOutputs.1", eyepage::kOutputsClsid, "Ports"},
               {u"qzMeasure.EyeOpeningPropPageParameters.1", eyepage::kParametersClsid, "Parameters"},
               {u"qzMeasure.EyeOpeningPropPagePassFail.1", eyepage::kPassFailClsid, "Pass/Fail"},
               {u"qzMeasure.EyeOpeningPropPageView.1", eyepage::kViewClsid, "View"},
               {u"qzMeasure.EyeOpeningPropPageConnect.1", eyepage::kConnectClsid, "Connection"}};
  for (const auto& page : pages) {
    const std::string name = com::Utf8FromUtf16(page.progId);
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(page.progId, &clsid), S_OK) << name;
    EXPECT_TRUE(clsid == page.clsid) << name;
    const std::string coclass = name.substr(name.find('.') + 1, name.rfind('.') - name.find('.') - 1);
    EXPECT_EQ(Text(name), coclass + " Class");
    const std::string independent = name.substr(0, name.rfind('.'));
    EXPECT_EQ(Text(independent + "\\CurVer"), name);
    EXPECT_EQ(Text(independent + "\\CLSID"), com::GuidToString(page.clsid));
    const std::string pageKey = "CLSID\\" + Text(name + "\\CLSID");
    EXPECT_EQ(Text(pageKey), coclass + " Class");
    EXPECT_TRUE(Exists(pageKey + "\\Programmable")) << name;
    EXPECT_EQ(Text(pageKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    for (const char* absent : {"\\ProgID", "\\VersionIndependentProgID", "\\Control", "\\TypeLib"})
      EXPECT_FALSE(Exists(pageKey + absent)) << name << absent;
    com::ComPtr<IPropertyPage> made;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::Iid(), made.ReceiveVoid()), S_OK)
        << name;
    PROPPAGEINFO info{};
    ASSERT_EQ(made->GetPageInfo(&info), S_OK) << name;
    EXPECT_EQ(com::Utf8FromUtf16(info.pszTitle), page.title);
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    CoTaskMemFree(info.pszHelpFile);
  }
  // The control names five of them and the standard colour page, in this order; not Connection.
  com::ComPtr<ISpecifyPropertyPages> control;
  ASSERT_EQ(CoCreateInstance(kMeasureEyeOpeningClsid, nullptr, CLSCTX_INPROC_SERVER, ISpecifyPropertyPages::Iid(),
                             control.ReceiveVoid()),
            S_OK);
  CAUUID named{};
  ASSERT_EQ(control->GetPages(&named), S_OK);
  const CLSID expected[] = {eyepage::kSystemClsid,   eyepage::kOutputsClsid, eyepage::kParametersClsid,
                            eyepage::kPassFailClsid, eyepage::kViewClsid,    kStockColorPageClsid};
  ASSERT_EQ(named.cElems, std::size(expected));
  for (ULONG i = 0; i < named.cElems; ++i) EXPECT_TRUE(named.pElems[i] == expected[i]) << i;
  CoTaskMemFree(named.pElems);
  control.Reset();
  ASSERT_EQ(com::RegisterServerLibrary(library_, true), S_OK);
  for (const char* gone : {"Rodizer.EyeOpeningPropPageSystem.1", "Rodizer.EyeOpeningPropPageSystem",
                           "CLSID\\{15290E01-F08E-11D4-94D2-0050DA6BF727}"})
    EXPECT_FALSE(Exists(gone)) << gone;
}

TEST_F(RegistrationTest, TheLibraryFileCarriesItsVersionTextsAndTheSelfRegisteringMark) {
  std::ifstream file(library_, std::ios::binary);
  ASSERT_TRUE(file);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Each text ends in its zero, so "5.2" is the whole version.
  for (const std::string text : {"@(#)FileVersion 5.2", "@(#)ProductVersion 5.2", "@(#)InternalName EYE Opening",
                                 "@(#)OLESelfRegister"})
    EXPECT_NE(bytes.find(text + std::string(1, '\0')), std::string::npos) << text;
}

}  // namespace
