// property_test.cpp - property records from type information: the kinds of parameter types, the
// put functions a record can be made of, the booleans' own predefined names and the display
// texts of values
#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"
#include "com/typetable.h"
#include "qzframework/pages/qzProperty.h"

namespace {

// A put as the type information describes it; only its description is read here, never called.
com::MemberDecl Put(DISPID id, const char16_t* name, std::vector<VARTYPE> params) {
  const com::DispatchThunk unused = [](void*, VARIANT*, VARIANT*) -> HRESULT { return E_NOTIMPL; };
  return {id, name, INVOKE_PROPERTYPUT, std::vector<std::u16string>(params.size(), u"value"), params, VT_EMPTY, unused};
}

class PropertyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const com::InterfaceDecl declaration{
        {0x7A3F2E19, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x29}},
        u"IProbe",
        {Put(1, u"Level", {VT_R8}), Put(2, u"Enabled", {VT_BOOL}), Put(3, u"Cell", {VT_I4, VT_R8}),
         Put(4, u"Anything", {VT_VARIANT}), Put(5, u"Object", {VT_DISPATCH}), Put(6, u"Label", {VT_BSTR})}};
    ASSERT_EQ(com::CreateTypeInfo(declaration, info.Receive()), S_OK);
  }
  // The record of the function at index, or the failure.
  HRESULT Make(UINT index, CQZProperty*& made) { return CreatePropertyFromFuncDesc(info.Get(), index, &made); }

  com::ComPtr<ITypeInfo> info;
};

TEST_F(PropertyTest, RecordsAreMadeOfOneParameterPutsOfSupportedKinds) {
  struct Case {
    UINT index;
    HRESULT result;
    PropertyKind kind;
    VARTYPE vt;
    const char* name;
  } cases[] = {{0, S_OK, PropertyKindValue, VT_R8, "Level"},  {1, S_OK, PropertyKindBool, VT_BOOL, "Enabled"},
               {2, E_INVALIDARG, PropertyKindNone, 0, ""},     {3, E_INVALIDARG, PropertyKindNone, 0, ""},
               {4, E_INVALIDARG, PropertyKindNone, 0, ""},     {5, S_OK, PropertyKindValue, VT_BSTR, "Label"}};
  for (const Case& c : cases) {
    CQZProperty* made = nullptr;
    EXPECT_EQ(Make(c.index, made), c.result) << c.index;
    if (c.result != S_OK) {
      EXPECT_EQ(made, nullptr);
      continue;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Kind(), c.kind);
    EXPECT_EQ(made->ValueType(), c.vt);
    EXPECT_EQ(com::Utf8FromBstr(made->Name()), c.name);
    EXPECT_EQ(made->Dispid(), DISPID(c.index + 1));
    EXPECT_FALSE(made->Modified());
    delete made;
  }
  CQZProperty* past = nullptr;
  EXPECT_TRUE(FAILED(Make(9, past)));
  EXPECT_EQ(past, nullptr);
}

TEST_F(PropertyTest, BooleansNameTheirOwnValuesWithoutTheObject) {
  CQZProperty* enabled = nullptr;
  ASSERT_EQ(Make(1, enabled), S_OK);
  // No object to ask: a boolean does not need one.
  ASSERT_EQ(enabled->LoadPredefinedStrings(nullptr), S_OK);
  ASSERT_EQ(enabled->PredefinedStrings().cElems, 2u);
  EXPECT_EQ(std::u16string(enabled->PredefinedStrings().pElems[0]), u"False");
  EXPECT_EQ(enabled->PredefinedCookies().pElems[1], 1u);
  VARIANT on;
  VariantInit(&on);
  on.vt = VT_BOOL;
  on.boolVal = VARIANT_TRUE;
  EXPECT_EQ(enabled->SetNewValue(on), 1);
  EXPECT_EQ(com::Utf8FromBstr(enabled->DisplayText()), "True");
  struct Case {
    const char* text;
    std::uint16_t index;
  } cases[] = {{"0", 0}, {"False", 0}, {"false", 1}, {"True", 1}, {"anything", 1}};
  for (const Case& c : cases) {
    BSTR text = com::BstrFromUtf8(c.text);
    EXPECT_EQ(enabled->IndexOfPredefinedString(text), c.index) << c.text;
    SysFreeString(text);
  }
  delete enabled;
}

TEST_F(PropertyTest, AValueWithoutPredefinedNamesShowsItsConversionAndAnObjectWithoutBrowsingFails) {
  CQZProperty* level = nullptr;
  ASSERT_EQ(Make(0, level), S_OK);
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R8;
  value.dblVal = 2.5;
  EXPECT_EQ(level->SetNewValue(value), 1);
  EXPECT_EQ(com::Utf8FromBstr(level->DisplayText()), "2.5");
  BSTR text = com::BstrFromUtf8("2.5");
  EXPECT_EQ(level->IndexOfPredefinedString(text), 0xFFFF);
  SysFreeString(text);
  // The type information is no IPerPropertyBrowsing: the query's failure, and no lists.
  EXPECT_EQ(level->LoadPredefinedStrings(info.Get()), E_NOINTERFACE);
  EXPECT_EQ(level->PredefinedStrings().cElems, 0u);
  delete level;
}

}  // namespace
