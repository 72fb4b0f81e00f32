// property_test.cpp - property records from type information: the kinds of parameter types, the
// put functions a record can be made of, the booleans' own predefined names and the display
// texts of values
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atllite/ccomvariant.h"
#include "com/bstr.h"
#include "com/memory.h"
#include "com/object.h"
#include "com/olestdtypes.h"
#include "com/typetable.h"
#include "qzframework/pages/qzProperty.h"
#include "qzframework/pages/qzPropertyHolder.h"

namespace {

// A put as the type information describes it; only its description is read here, never called.
com::MemberDecl Put(DISPID id, const char16_t* name, std::vector<VARTYPE> params) {
  // A lambda without captures converts to the plain thunk type. Should anything call the put
  // through it, E_NOTIMPL comes back and no argument is touched.
  const com::DispatchThunk unused = [](void*, VARIANT*, VARIANT*) -> HRESULT { return E_NOTIMPL; };
  // The name list is sized from params, one "value" for each parameter, so an empty params gives a
  // member without parameters. The holder's fixture uses that to build its get-only property.
  return {id, name, INVOKE_PROPERTYPUT, std::vector<std::u16string>(params.size(), u"value"), params, VT_EMPTY, unused};
}

// The put with its one parameter described in the type information as param.
com::MemberDecl Put(DISPID id, const char16_t* name, VARTYPE plain, com::ParamDescDecl param) {
  // The three-argument overload makes the put with the type the caller passes; paramDescs then
  // adds the fuller description. For BackColor that is VT_I4 outside and VT_USERDEFINED with
  // kColour inside, and the record reports the inner one.
  com::MemberDecl member = Put(id, name, {plain});
  member.paramDescs = {param};
  return member;
}

// Has the same shape as kCount, an alias of VT_I4, and differs from it only in its GUID. That
// alone makes BackColor a PropertyKindColor record while Count becomes a plain VT_I4 value.
const com::UserTypeDecl kColour{GUID_COLOR, TKIND_ALIAS, VT_I4};
const com::UserTypeDecl kModes{{0x1B7D4E60, 0x93A2, 0x4F15, {0xB8, 0x0C, 0x27, 0x6E, 0x41, 0xD9, 0x05, 0xA3}},
                                TKIND_ENUM};
const com::UserTypeDecl kCount{{0x5E02C9A7, 0x4B61, 0x4D38, {0x9A, 0x7F, 0x13, 0xC4, 0x88, 0x20, 0x6B, 0xE1}},
                                TKIND_ALIAS, VT_I4};
const com::UserTypeDecl kPicture{IID_IPictureDisp, TKIND_DISPATCH};
const com::UserTypeDecl kFont{IID_IFontDisp, TKIND_DISPATCH};
// A dispatch interface like kPicture and kFont, but under the id of IDispatch itself. It shows
// that the interface id decides, not the type kind: a put of this type is refused.
const com::UserTypeDecl kOtherInterface{IDispatch::Iid(), TKIND_DISPATCH};

class PropertyTest : public ::testing::Test {
 protected:
  // Positions matter here: the function at index i has DISPID i + 1, and the tests reach puts by
  // index. Inserting a put in the middle shifts the indexes the tests name, so a new one belongs
  // at the end.
  void SetUp() override {
    const com::InterfaceDecl declaration{
        {0x7A3F2E19, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x29}},
        u"IProbe",
        {Put(1, u"Level", {VT_R8}), Put(2, u"Enabled", {VT_BOOL}), Put(3, u"Cell", {VT_I4, VT_R8}),
         Put(4, u"Anything", {VT_VARIANT}), Put(5, u"Object", {VT_DISPATCH}), Put(6, u"Label", {VT_BSTR}),
         Put(7, u"Flag", VT_BOOL, {VT_PTR, VT_BOOL}), Put(8, u"BackColor", VT_I4, {VT_USERDEFINED, VT_EMPTY, kColour}),
         Put(9, u"Mode", VT_I4, {VT_USERDEFINED, VT_EMPTY, kModes}),
         Put(10, u"Picture", VT_DISPATCH, {VT_PTR, VT_USERDEFINED, kPicture}),
         Put(11, u"Font", VT_DISPATCH, {VT_USERDEFINED, VT_EMPTY, kFont}),
         Put(12, u"Other", VT_DISPATCH, {VT_USERDEFINED, VT_EMPTY, kOtherInterface}),
         Put(13, u"Money", {VT_CY}), Put(14, u"Count", VT_I4, {VT_USERDEFINED, VT_EMPTY, kCount})}};
    // A fatal failure in SetUp keeps the test body from running, so the tests use info without
    // checking it.
    ASSERT_EQ(com::CreateTypeInfo(declaration, info.Receive()), S_OK);
  }
  // The record of the function at index, or the failure.
  HRESULT Make(UINT index, CQZProperty*& made) { return CreatePropertyFromFuncDesc(info.Get(), index, &made); }

  com::ComPtr<ITypeInfo> info;
};

// Runs each declared put through CreatePropertyFromFuncDesc and compares the whole record. Four
// are refused: Cell has two parameters, Anything takes a VARIANT, Object a bare VT_DISPATCH, and
// Other an interface that is neither picture nor font.
TEST_F(PropertyTest, RecordsAreMadeOfOneParameterPutsOfSupportedKinds) {
  struct Case {
    UINT index;
    HRESULT result;
    PropertyKind kind;
    VARTYPE vt;
    // Compared as UTF-8 text; the refused cases leave it empty because there is no record to ask.
    const char* name;
  } cases[] = {{0, S_OK, PropertyKindValue, VT_R8, "Level"},  {1, S_OK, PropertyKindBool, VT_BOOL, "Enabled"},
               {2, E_INVALIDARG, PropertyKindNone, 0, ""},     {3, E_INVALIDARG, PropertyKindNone, 0, ""},
               {4, E_INVALIDARG, PropertyKindNone, 0, ""},     {5, S_OK, PropertyKindValue, VT_BSTR, "Label"},
               // A pointer gives its pointee's kind and type, an alias the kind of what it stands
               // for unless it is the colour.
               {6, S_OK, PropertyKindBool, VT_BOOL, "Flag"},
               {7, S_OK, PropertyKindColor, VT_USERDEFINED, "BackColor"},
               {8, S_OK, PropertyKindEnum, VT_USERDEFINED, "Mode"},
               {9, S_OK, PropertyKindPicture, VT_USERDEFINED, "Picture"},
               {10, S_OK, PropertyKindFont, VT_USERDEFINED, "Font"},
               {11, E_INVALIDARG, PropertyKindNone, 0, ""},    {12, S_OK, PropertyKindValue, VT_CY, "Money"},
               {13, S_OK, PropertyKindValue, VT_I4, "Count"}};
  for (const Case& c : cases) {
    CQZProperty* made = nullptr;
    EXPECT_EQ(Make(c.index, made), c.result) << c.index;
    if (c.result != S_OK) {
      // A refusal must leave the out pointer null, so that a caller can tell from the pointer
      // alone that there is nothing to delete.
      EXPECT_EQ(made, nullptr);
      continue;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Kind(), c.kind);
    // User-defined types keep VT_USERDEFINED here even though the put itself takes VT_I4 or
    // VT_DISPATCH. Count is the exception, since its alias is followed to VT_I4.
    EXPECT_EQ(made->ValueType(), c.vt);
    EXPECT_EQ(com::Utf8FromBstr(made->Name()), c.name);
    // Index 7, for example, is BackColor with DISPID 8.
    EXPECT_EQ(made->Dispid(), DISPID(c.index + 1));
    EXPECT_FALSE(made->Modified());
    // The record belongs to the caller of Make, which has to delete it.
    delete made;
  }
  // Index 99 lies beyond the fourteen declared functions. The exact failure code is left open;
  // only the failure and the null pointer count.
  CQZProperty* past = nullptr;
  EXPECT_TRUE(FAILED(Make(99, past)));
  EXPECT_EQ(past, nullptr);
}

TEST_F(PropertyTest, BooleansNameTheirOwnValuesWithoutTheObject) {
  CQZProperty* enabled = nullptr;
  ASSERT_EQ(Make(1, enabled), S_OK);
  // No object to ask: a boolean does not need one.
  ASSERT_EQ(enabled->LoadPredefinedStrings(nullptr), S_OK);
  // The names are in cookie order: "False" is entry 0 and "True" entry 1 with cookie 1. The cookie
  // is therefore not the VARIANT_BOOL value, since VARIANT_TRUE is -1.
  ASSERT_EQ(enabled->PredefinedStrings().cElems, 2u);
  EXPECT_EQ(std::u16string(enabled->PredefinedStrings().pElems[0]), u"False");
  EXPECT_EQ(enabled->PredefinedCookies().pElems[1], 1u);
  VARIANT on;
  VariantInit(&on);
  on.vt = VT_BOOL;
  on.boolVal = VARIANT_TRUE;
  // SetNewValue answers 1 when it takes a value and 0 when it refuses one; the display text
  // follows a value that was taken.
  EXPECT_EQ(enabled->SetNewValue(on), 1);
  EXPECT_EQ(com::Utf8FromBstr(enabled->DisplayText()), "True");
  // Only "0" and "False" give index 0 in this table. Matching is by exact case, so "false" falls
  // through to index 1 together with "anything", and an unknown text never gives a not-found
  // answer for a boolean.
  struct Case {
    const char* text;
    std::uint16_t index;
  } cases[] = {{"0", 0}, {"False", 0}, {"false", 1}, {"True", 1}, {"anything", 1}};
  for (const Case& c : cases) {
    BSTR text = com::BstrFromUtf8(c.text);
    EXPECT_EQ(enabled->IndexOfPredefinedString(text), c.index) << c.text;
    // BstrFromUtf8 allocates a new BSTR for each case, which the test frees itself.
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
  // The text equals the current display text, yet it is looked up among predefined names only.
  // None are loaded, so the answer is 0xFFFF and not an index.
  EXPECT_EQ(level->IndexOfPredefinedString(text), 0xFFFF);
  SysFreeString(text);
  // The type information is no IPerPropertyBrowsing: the query's failure, and no lists.
  EXPECT_EQ(level->LoadPredefinedStrings(info.Get()), E_NOINTERFACE);
  EXPECT_EQ(level->PredefinedStrings().cElems, 0u);
  delete level;
}

// An object answering one property: a picture's type or a font's name.
class PropertyObject : public com::Object<IDispatch> {
 public:
  PropertyObject(DISPID dispid, const CComVariant& value) : dispid_(dispid), value_(value) {}
  // Zero type infos fits GetTypeInfo's E_NOTIMPL below: this object can only be asked by DISPID.
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  // The flags and arguments are ignored; the DISPID alone decides. An unknown one gives
  // DISP_E_MEMBERNOTFOUND, which is how the font test gets an object without a font name.
  // VariantCopy clears its destination first, so result must be an initialised VARIANT.
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    return member == dispid_ ? VariantCopy(result, &value_) : DISP_E_MEMBERNOTFOUND;
  }

 private:
  DISPID dispid_;
  CComVariant value_;
};

CComVariant Number(LONG number) { return CComVariant(number); }

// The object as a VT_DISPATCH value (borrowed).
VARIANT ObjectValue(IDispatch* object) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_DISPATCH;
  // No reference is added, so the object must outlive the value and the value must not be passed
  // to VariantClear. A null object gives a VT_DISPATCH holding a null pointer, which the picture
  // test uses.
  value.punkVal = object;
  return value;
}

// Feeds values to the three kinds that build their own text. Colours are formatted, while a
// picture is asked for its type and a font for its name through the object passed in.
TEST_F(PropertyTest, ColoursPicturesAndFontsShowTheirOwnTexts) {
  CQZProperty* colour = nullptr;
  CQZProperty* picture = nullptr;
  CQZProperty* font = nullptr;
  ASSERT_EQ(Make(7, colour), S_OK);
  ASSERT_EQ(Make(9, picture), S_OK);
  ASSERT_EQ(Make(10, font), S_OK);
  EXPECT_EQ(colour->SetNewValue(Number(255)), 1);
  // The colour is written with eight hexadecimal digits: 255 is FF, padded to 000000FF.
  EXPECT_EQ(com::Utf8FromBstr(colour->DisplayText()), "&H000000FF&");
  // The order has a purpose: the last case, an unlisted type 7, leaves "(None)" behind, and the
  // check after the loop expects that text to survive a refused value.
  struct Case {
    LONG type;  // < 0: a null picture
    const char* text;
  } cases[] = {{-1, "(None)"}, {PICTYPE_ENHMETAFILE, "(Metafile)"}, {PICTYPE_METAFILE, "(Metafile)"},
               {PICTYPE_BITMAP, "(Bitmap)"}, {PICTYPE_ICON, "(Icon)"}, {7, "(None)"}};
  for (const Case& c : cases) {
    com::ComPtr<IDispatch> shown;
    // Attach takes over the reference the new object starts with. For a negative type nothing is
    // attached and Get() gives null.
    if (c.type >= 0) shown.Attach(new PropertyObject(DISPID_PICT_TYPE, Number(c.type)));
    EXPECT_EQ(picture->SetNewValue(ObjectValue(shown.Get())), 1) << c.type;
    EXPECT_EQ(com::Utf8FromBstr(picture->DisplayText()), c.text) << c.type;
  }
  // A number is no picture; an object without the font's name is no font: the text stays.
  EXPECT_EQ(picture->SetNewValue(Number(4)), 0);
  EXPECT_EQ(com::Utf8FromBstr(picture->DisplayText()), "(None)");
  com::ComPtr<IDispatch> arial;
  arial.Attach(new PropertyObject(DISPID_FONT_NAME, CComVariant(u"Arial")));
  EXPECT_EQ(font->SetNewValue(ObjectValue(arial.Get())), 1);
  EXPECT_EQ(com::Utf8FromBstr(font->DisplayText()), "Arial");
  com::ComPtr<IDispatch> nameless;
  // This object answers DISPID_PICT_TYPE only, so asking it for the font name fails and the record
  // keeps "Arial".
  nameless.Attach(new PropertyObject(DISPID_PICT_TYPE, Number(1)));
  EXPECT_EQ(font->SetNewValue(ObjectValue(nameless.Get())), 0);
  EXPECT_EQ(com::Utf8FromBstr(font->DisplayText()), "Arial");
  delete colour;
  delete picture;
  delete font;
}

// A control over a type of its own whose properties read as fixed numbers, with two
// predefined values (Low 10, High 20) for alpha and Mode.
class ProbeControl : public com::Object<IDispatch, IPerPropertyBrowsing> {
 public:
  explicit ProbeControl(ITypeInfo* info) : info_(info) {}
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 1;
    return S_OK;
  }
  // The temporary ComPtr adds a reference and Detach hands it to the caller, so info_ keeps its
  // own.
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    *info = com::ComPtr<ITypeInfo>(info_).Detach();
    return S_OK;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    // Indexed by DISPID, with a filler at 0 because the DISPIDs begin at 1. So Zeta (1) reads 2,
    // alpha (2) reads 20, Mode (7) reads 10 and BackColor (8) reads 255. The range check below
    // keeps the index inside the array.
    const LONG values[] = {0, 2, 20, 0, 0, 0, 0, 10, 255};
    if (member < 1 || member > 8) return DISP_E_MEMBERNOTFOUND;
    const CComVariant value(values[member]);
    return VariantCopy(result, &value);
  }
  HRESULT GetDisplayString(DISPID, BSTR*) override { return E_NOTIMPL; }
  HRESULT MapPropertyToPage(DISPID, CLSID*) override { return E_NOTIMPL; }
  HRESULT GetPredefinedStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) override {
    // Other properties succeed without touching the lists, so the caller has to pass them in
    // empty.
    if (dispid != 2 && dispid != 7) return S_OK;
    strings->cElems = cookies->cElems = 2;
    // Both arrays and each string come from CoTaskMemAlloc, since by COM's rules the caller frees
    // them with CoTaskMemFree.
    strings->pElems = static_cast<LPOLESTR*>(CoTaskMemAlloc(2 * sizeof(LPOLESTR)));
    cookies->pElems = static_cast<DWORD*>(CoTaskMemAlloc(2 * sizeof(DWORD)));
    const char16_t* names[] = {u"Low", u"High"};
    for (int i = 0; i < 2; ++i) {
      strings->pElems[i] = static_cast<LPOLESTR>(CoTaskMemAlloc(5 * sizeof(OLECHAR)));
      std::char_traits<char16_t>::copy(strings->pElems[i], names[i], 5);
      cookies->pElems[i] = DWORD(i);
    }
    return S_OK;
  }
  // The property is not looked at because alpha and Mode share the same two values: cookie 0 gives
  // 10, cookie 1 gives 20.
  HRESULT GetPredefinedValue(DISPID, DWORD cookie, VARIANT* value) override {
    const CComVariant predefined(LONG(cookie ? 20 : 10));
    return VariantCopy(value, &predefined);
  }

 private:
  com::ComPtr<ITypeInfo> info_;
};

class PropertyHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts as a put without parameters and is then turned into a get that returns VT_I4, so
    // ReadOnly has no put at all.
    com::MemberDecl readOnly = Put(3, u"ReadOnly", {});
    readOnly.kind = INVOKE_PROPERTYGET;
    readOnly.result = VT_I4;
    // Secret and Inner would qualify by their one VT_I4 parameter; only their function flags keep
    // them out of the holder.
    com::MemberDecl hidden = Put(5, u"Secret", {VT_I4});
    hidden.funcFlags = FUNCFLAG_FHIDDEN;
    com::MemberDecl inner = Put(6, u"Inner", {VT_I4});
    inner.funcFlags = FUNCFLAG_FNONBROWSABLE;
    // Declared in an order that differs from the name order, so that the holder's sorting shows.
    const com::InterfaceDecl declaration{
        {0x0F5D2A31, 0x6C48, 0x4E97, {0xA2, 0x1B, 0x70, 0x3E, 0xD5, 0x8C, 0x19, 0x44}},
        u"IProbeControl",
        {Put(1, u"Zeta", {VT_I4}), Put(2, u"alpha", {VT_I4}), readOnly, Put(4, u"Cell", {VT_I4, VT_R8}), hidden, inner,
         Put(7, u"Mode", VT_I4, {VT_USERDEFINED, VT_EMPTY, kModes}),
         Put(8, u"BackColor", VT_I4, {VT_USERDEFINED, VT_EMPTY, kColour})}};
    com::ComPtr<ITypeInfo> info;
    ASSERT_EQ(com::CreateTypeInfo(declaration, info.Receive()), S_OK);
    control.Attach(new ProbeControl(info.Get()));
  }
  std::vector<std::string> Held() const {
    std::vector<std::string> names;
    for (int i = 0; i < holder.GetCount(); ++i)
      names.push_back(com::Utf8FromBstr(holder.GetAt(i)->Name()) + " " +
                      com::Utf8FromBstr(holder.GetAt(i)->DisplayText()));
    return names;
  }

  // Declared before holder and so destroyed after it: the control is still there while the
  // holder's records go.
  com::ComPtr<ProbeControl> control;
  CQZPropertyHolder holder;
};

TEST_F(PropertyHolderTest, HoldsTheBrowsablePutsOfOneParameterInNameOrderWithTheirTexts) {
  ASSERT_TRUE(holder.LoadFromDispatch(control.Get(), nullptr));
  // alpha's 20 is its predefined High, Mode's 10 its Low; no get-only, indexed, hidden or
  // non-browsable property.
  const std::vector<std::string> expected{"alpha High", "BackColor &H000000FF&", "Mode Low", "Zeta 2"};
  EXPECT_EQ(Held(), expected);
  // Four records are held, so 4 is the first index past the end; it and a negative index give
  // null.
  EXPECT_EQ(holder.GetAt(4), nullptr);
  EXPECT_EQ(holder.GetAt(-1), nullptr);
  // A second load keeps one record per property.
  ASSERT_TRUE(holder.LoadFromDispatch(control.Get(), nullptr));
  EXPECT_EQ(Held(), expected);
  holder.Clear();
  // The filter narrows the choice but does not widen it: DISPID 5 is asked for, yet Secret is
  // hidden and stays out, which leaves Zeta alone.
  const std::vector<DISPID> only{1, 5};
  ASSERT_TRUE(holder.LoadFromDispatch(control.Get(), &only));
  EXPECT_EQ(Held(), (std::vector<std::string>{"Zeta 2"}));
}

}  // namespace
