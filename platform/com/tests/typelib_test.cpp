// typelib_test.cpp - a type library registered under its library id and found again by
// LoadRegTypeLib, with the interface tables it declares
#include <gtest/gtest.h>

#include "calcinterface.h"
#include "com/bstr.h"
#include "com/server.h"
#include "com/typelib.h"
#include "registry/scopedregistryroot.h"

namespace {

// Registers a type library in a scoped registry root and loads it back by id and version. A load
// needs both a registry entry that leads to a module and a declaration of that library made by the
// module, and the tests leave out one or the other to see the different errors. The interface
// table comes from the shared calculator declaration.
const com::TypeLibDecl& CalcLibrary() {
  static const com::TypeLibDecl library{
      {0x1B7D44E0, 0x2C3F, 0x4A61, {0x8E, 0x52, 0x90, 0x1C, 0x44, 0x7A, 0x3B, 0x06}}, 1, 0, "Calc 1.0 Type Library",
      {&CalcDeclaration()}, u"Calc Type Library", u"calc.chm", 4000};
  return library;
}

// Declares the library for this module during static initialization, before a test can ask for it.
const com::TypeLibDeclaration declared(CalcLibrary());

class TypeLibTest : public ::testing::Test {
 protected:
  // A fresh root for each test, so no registration carries over to the next.
  registry::ScopedRegistryRoot root_;
};

TEST_F(TypeLibTest, ARegisteredLibraryGivesItsInterfaces) {
  const com::TypeLibDecl& calc = CalcLibrary();
  com::ComPtr<ITypeLib> library;
  // The library is declared but not registered yet, and a declaration alone is not enough.
  EXPECT_EQ(LoadRegTypeLib(calc.libid, 1, 0, LOCALE_USER_DEFAULT, library.Receive()), TYPE_E_LIBNOTREGISTERED);

  // The path is found from the address of the declaration, so the entry names the module that
  // holds it.
  ASSERT_EQ(com::RegisterTypeLib(calc, com::ModulePathOf(&calc)), S_OK);
  ASSERT_EQ(LoadRegTypeLib(calc.libid, 1, 0, LOCALE_USER_DEFAULT, library.Receive()), S_OK);
  EXPECT_EQ(library->GetTypeInfoCount(), 1u);
  com::ComPtr<ITypeInfo> info;
  ASSERT_EQ(library->GetTypeInfoOfGuid(ICalc::Iid(), info.Receive()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->guid, ICalc::Iid());
  EXPECT_EQ(attributes->cFuncs, 5);
  info->ReleaseTypeAttr(attributes);
  // IDispatch is the base of ICalc but has no table in this library, and index 1 is one past its
  // single interface.
  EXPECT_EQ(library->GetTypeInfoOfGuid(IDispatch::Iid(), info.Receive()), TYPE_E_ELEMENTNOTFOUND);
  EXPECT_EQ(library->GetTypeInfo(1, info.Receive()), TYPE_E_ELEMENTNOTFOUND);

  // The library's own documentation, and an interface's under the library's help file.
  BSTR name = nullptr, doc = nullptr, file = nullptr;
  DWORD context = 0;
  // Index -1 stands for the library itself; interfaces count from 0, and other negative values are
  // refused.
  ASSERT_EQ(library->GetDocumentation(-1, &name, &doc, &context, &file), S_OK);
  EXPECT_EQ(com::Utf8FromUtf16(name), "Calc 1.0 Type Library");
  EXPECT_EQ(com::Utf8FromUtf16(doc), "Calc Type Library");
  EXPECT_EQ(com::Utf8FromUtf16(file), "calc.chm");
  EXPECT_EQ(context, 4000u);
  for (BSTR text : {name, doc, file}) SysFreeString(text);
  ASSERT_EQ(library->GetDocumentation(0, &name, nullptr, &context, nullptr), S_OK);
  EXPECT_EQ(com::Utf8FromUtf16(name), "ICalc");
  // The interface does not inherit the library's help context of 4000.
  EXPECT_EQ(context, 0u);
  SysFreeString(name);
  EXPECT_EQ(library->GetDocumentation(1, &name, nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND);
  EXPECT_EQ(library->GetDocumentation(-2, &name, nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND);

  // Another version is another library.
  EXPECT_EQ(LoadRegTypeLib(calc.libid, 2, 0, LOCALE_USER_DEFAULT, library.Receive()), TYPE_E_LIBNOTREGISTERED);
  ASSERT_EQ(com::UnRegisterTypeLib(calc), S_OK);
  EXPECT_EQ(LoadRegTypeLib(calc.libid, 1, 0, LOCALE_USER_DEFAULT, library.Receive()), TYPE_E_LIBNOTREGISTERED);
}

TEST_F(TypeLibTest, ALibraryThatDoesNotDeclareItCannotBeLoaded) {
  com::TypeLibDecl undeclared = CalcLibrary();
  // Flipping one bit of the id makes a library that can be registered but that no module declares.
  undeclared.libid.Data1 ^= 1;
  ASSERT_EQ(com::RegisterTypeLib(undeclared, "/nonexistent/libcalc.so"), S_OK);
  com::ComPtr<ITypeLib> library;
  EXPECT_EQ(LoadRegTypeLib(undeclared.libid, 1, 0, LOCALE_USER_DEFAULT, library.Receive()), TYPE_E_CANTLOADLIBRARY);
  // A library file that loads but declares other libraries.
  ASSERT_EQ(com::RegisterTypeLib(undeclared, com::ModulePathOf(reinterpret_cast<const void*>(&LoadRegTypeLib))), S_OK);
  EXPECT_EQ(LoadRegTypeLib(undeclared.libid, 1, 0, LOCALE_USER_DEFAULT, library.Receive()), TYPE_E_CANTLOADLIBRARY);
  EXPECT_FALSE(library);
}

}  // namespace
