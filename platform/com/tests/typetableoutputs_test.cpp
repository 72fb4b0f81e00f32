// typetableoutputs_test.cpp - members with by-reference outputs called through Invoke: the type
// information names the references, Invoke writes through the caller's pointers and refuses a
// reference of another type, or none, with the argument's index before the member runs; a flag's
// reference is a VT_BOOL one, an enumeration an input, and a member whose last pointer is its
// result answers it
#include "com/typetableoutputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/dispatch.h"
#include "com/typeinfo.h"
#include "com/unknown.h"
#include "com/variant.h"

namespace {

// A recorder: its last error as code and text, and a read of some items with the count in/out.
class CRecorder {
 public:
  HRESULT LastError(LONG* code, BSTR* text) {
    ++calls;
    *code = 42;
    *text = com::BstrFromUtf8("Disk full");
    return S_OK;
  }
  // Gives at most *returned items from first on, as a text in data, and the count delivered.
  HRESULT Read(SHORT port, LONG first, LONG* returned, VARIANT* data) {
    ++calls;
    LONG delivered = std::min<LONG>(*returned, 3);
    std::string items = std::to_string(port) + ":";
    for (LONG i = 0; i < delivered; ++i) items += std::to_string(first + i);
    *returned = delivered;
    VariantClear(data);
    data->vt = VT_BSTR;
    data->bstrVal = com::BstrFromUtf8(items);
    return S_OK;
  }
  enum Unit : LONG { Volts = 0, Watts = 1 };
  // The level of a port in the unit; valid comes in as asked and goes out as given.
  HRESULT Level(SHORT port, Unit unit, VARIANT_BOOL* valid, double* level) {
    ++calls;
    if (*valid == VARIANT_FALSE) return E_INVALIDARG;
    *valid = unit == Watts ? VARIANT_FALSE : VARIANT_TRUE;
    *level = port * 0.5;
    return S_OK;
  }
  int calls = 0;
};

constexpr DISPID kLastError = 1;
constexpr DISPID kRead = 2;
constexpr DISPID kLevel = 3;

com::ComPtr<ITypeInfo> RecorderInfo() {
  com::InterfaceDecl declaration{
      {0x6A1C51E2, 0x0B3D, 0x4F60, {0x9E, 0x27, 0x41, 0x5B, 0xC8, 0x03, 0x7D, 0x12}},
      u"IRecorder",
      {com::DeclareWithOutputs<&CRecorder::LastError>(kLastError, u"LastError", INVOKE_FUNC, {u"code", u"text"}),
       com::DeclareWithOutputs<&CRecorder::Read>(kRead, u"Read", INVOKE_FUNC,
                                                 {u"port", u"first", u"returned", u"data"}),
       com::Flags(com::DeclareWithOutputs<&CRecorder::Level, true>(kLevel, u"Level", INVOKE_FUNC,
                                                                      {u"port", u"unit", u"valid"}),
                  {2}, false)}};
  com::ComPtr<ITypeInfo> info;
  EXPECT_EQ(com::CreateTypeInfo(declaration, info.Receive()), S_OK);
  return info;
}

using com::LongVariant;
using com::RefVariant;

class TypeTableOutputsTest : public ::testing::Test {
 protected:
  // args in reverse order, as Invoke receives them.
  HRESULT Invoke(DISPID id, std::vector<VARIANT> args, UINT* argumentError = nullptr) {
    VARIANT result;
    VariantInit(&result);
    HRESULT invoked = Invoke(id, args, result, argumentError);
    EXPECT_EQ(result.vt, VT_EMPTY);
    return invoked;
  }
  HRESULT Invoke(DISPID id, std::vector<VARIANT> args, VARIANT& result, UINT* argumentError = nullptr) {
    DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
    return info_->Invoke(&recorder_, id, DISPATCH_METHOD, &params, &result, nullptr, argumentError);
  }

  com::ComPtr<ITypeInfo> info_ = RecorderInfo();
  CRecorder recorder_;
};

TEST_F(TypeTableOutputsTest, TypeInformationNamesTheReferencesAndTheResultWhereThereIsOne) {
  struct Expected {
    std::vector<VARTYPE> params;
    VARTYPE result = VT_EMPTY;
  } expected[] = {{{VT_BYREF | VT_I4, VT_BYREF | VT_BSTR}},
                  {{VT_I2, VT_I4, VT_BYREF | VT_I4, VT_BYREF | VT_VARIANT}},
                  {{VT_I2, VT_I4, VT_BYREF | VT_BOOL}, VT_R8}};
  for (UINT i = 0; i < 3; ++i) {
    FUNCDESC* description = nullptr;
    ASSERT_EQ(info_->GetFuncDesc(i, &description), S_OK);
    std::vector<VARTYPE> params;
    for (SHORT p = 0; p < description->cParams; ++p) params.push_back(description->lprgelemdescParam[p].tdesc.vt);
    EXPECT_EQ(params, expected[i].params);
    EXPECT_EQ(description->elemdescFunc.tdesc.vt, expected[i].result);
    info_->ReleaseFuncDesc(description);
  }
}

TEST_F(TypeTableOutputsTest, InvokeWritesThroughTheCallersReferences) {
  LONG code = -1;
  BSTR text = nullptr;
  ASSERT_EQ(Invoke(kLastError, {RefVariant(VT_BYREF | VT_BSTR, &text), RefVariant(VT_BYREF | VT_I4, &code)}), S_OK);
  EXPECT_EQ(code, 42);
  EXPECT_EQ(com::Utf8FromBstr(text), "Disk full");
  SysFreeString(text);

  // Inputs are coerced as for any member; the in/out count is read, then written.
  LONG returned = 5;
  VARIANT data;
  VariantInit(&data);
  VARIANT port;
  VariantInit(&port);
  port.vt = VT_BSTR;
  port.bstrVal = com::BstrFromUtf8("7");
  EXPECT_EQ(Invoke(kRead, {RefVariant(VT_BYREF | VT_VARIANT, &data), RefVariant(VT_BYREF | VT_I4, &returned),
                           LongVariant(10), port}),
            S_OK);
  VariantClear(&port);
  EXPECT_EQ(returned, 3);
  ASSERT_EQ(data.vt, VT_BSTR);
  EXPECT_EQ(com::Utf8FromBstr(data.bstrVal), "7:101112");
  VariantClear(&data);
}

TEST_F(TypeTableOutputsTest, AReferenceOfAnotherTypeOrNoneIsAMismatchAtItsIndex) {
  LONG code = 0;
  SHORT shortCode = 0;
  BSTR text = nullptr;
  VARIANT data;
  VariantInit(&data);
  struct Case {
    const char* name;
    DISPID id;
    std::vector<VARIANT> args;
    UINT index;
  } cases[] = {
      {"short reference for a long",
       kLastError,
       {RefVariant(VT_BYREF | VT_BSTR, &text), RefVariant(VT_BYREF | VT_I2, &shortCode)},
       1},
      {"value for a reference", kLastError, {LongVariant(0), RefVariant(VT_BYREF | VT_I4, &code)}, 0},
      {"null reference", kLastError, {RefVariant(VT_BYREF | VT_BSTR, nullptr), RefVariant(VT_BYREF | VT_I4, &code)}, 0},
      {"text reference for a variant",
       kRead,
       {RefVariant(VT_BYREF | VT_BSTR, &text), RefVariant(VT_BYREF | VT_I4, &code), LongVariant(0), LongVariant(1)},
       0},
      {"long reference for an input",
       kRead,
       {RefVariant(VT_BYREF | VT_VARIANT, &data), RefVariant(VT_BYREF | VT_I4, &code),
        RefVariant(VT_BYREF | VT_I4, &code), LongVariant(1)},
       2},
  };
  for (Case& c : cases) {
    UINT index = 99;
    EXPECT_EQ(Invoke(c.id, c.args, &index), DISP_E_TYPEMISMATCH) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
  }
  EXPECT_EQ(recorder_.calls, 0);
  EXPECT_EQ(Invoke(kLastError, {RefVariant(VT_BYREF | VT_BSTR, &text)}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(text, nullptr);
}

// A judge of a level (an enumeration) answering through an in/out validity flag and an output
// verdict flag.
enum Level : LONG { kLow = 0, kHigh = 5 };
struct CJudge {
  HRESULT Judge(Level value, SHORT* valid, SHORT* pass) {
    *pass = value == kHigh ? -1 : 0;
    *valid = -1;
    return S_OK;
  }
};

// A lookup whose last pointer is its result, after an in/out flag: an enumeration and a colour
// come in as numbers, the flag goes by reference, the value and a variant come back as results.
enum class Field : LONG { kLow, kHigh };
class CLookup {
 public:
  HRESULT Value(SHORT port, Field field, DWORD colour, VARIANT_BOOL* valid, double* value) {
    *valid = field == Field::kHigh ? VARIANT_TRUE : VARIANT_FALSE;
    *value = port * 10.0 + static_cast<double>(colour >> 24);
    return S_OK;
  }
  HRESULT Kind(Field field, Field* kind) {
    *kind = field == Field::kLow ? Field::kHigh : Field::kLow;
    return S_OK;
  }
  HRESULT Items(LONG count, LONG* returned, VARIANT* data) {
    *returned = count;
    data->vt = VT_I4;
    data->lVal = count * 2;
    return S_OK;
  }
};

TEST(TypeTableOutputFlagsTest, AFlagReferenceIsDeclaredAsABoolReferenceAndWrittenThroughIt) {
  const com::MemberDecl judge = com::Flags(
      com::DeclareWithOutputs<&CJudge::Judge>(3, u"Judge", INVOKE_FUNC, {u"value", u"valid", u"pass"}), {1, 2}, false);
  EXPECT_EQ(judge.params, (std::vector<VARTYPE>{VT_I4, VT_BYREF | VT_BOOL, VT_BYREF | VT_BOOL}));
  com::ComPtr<ITypeInfo> info;
  ASSERT_EQ(com::CreateTypeInfo({{0x6A1C51E3, 0x0B3D, 0x4F60, {0x9E, 0x27, 0x41, 0x5B, 0xC8, 0x03, 0x7D, 0x13}},
                                 u"IJudge",
                                 {judge}},
                                info.Receive()),
            S_OK);
  CJudge judged;
  VARIANT_BOOL valid = VARIANT_FALSE, pass = VARIANT_FALSE;
  std::vector<VARIANT> args = {RefVariant(VT_BYREF | VT_BOOL, &pass), RefVariant(VT_BYREF | VT_BOOL, &valid), LongVariant(kHigh)};
  DISPPARAMS params{args.data(), nullptr, 3, 0};
  EXPECT_EQ(info->Invoke(&judged, 3, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  EXPECT_EQ(pass, VARIANT_TRUE);
  // A reference to a plain short is not a flag's.
  SHORT plain = 0;
  args[0] = RefVariant(VT_BYREF | VT_I2, &plain);
  UINT index = 99;
  EXPECT_EQ(info->Invoke(&judged, 3, DISPATCH_METHOD, &params, nullptr, nullptr, &index), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(index, 0u);
}

TEST_F(TypeTableOutputsTest, TheLastPointerIsTheResultAndAFlagGoesInAndOutByReference) {
  struct Case {
    const char* name;
    LONG unit;
    VARIANT_BOOL valid;
    HRESULT invoked;
    VARIANT_BOOL validAfter;
    double level;
  } cases[] = {
      {"volts", 0, VARIANT_TRUE, S_OK, VARIANT_TRUE, 3.5},
      {"watts", 1, VARIANT_TRUE, S_OK, VARIANT_FALSE, 3.5},
      {"asked with the flag off", 0, VARIANT_FALSE, E_INVALIDARG, VARIANT_FALSE, 0.0},
  };
  for (const Case& c : cases) {
    VARIANT_BOOL valid = c.valid;
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(Invoke(kLevel, {RefVariant(VT_BYREF | VT_BOOL, &valid), LongVariant(c.unit), LongVariant(7)}, result),
              c.invoked)
        << c.name;
    EXPECT_EQ(valid, c.validAfter) << c.name;
    if (c.invoked == S_OK) {
      ASSERT_EQ(result.vt, VT_R8) << c.name;
      EXPECT_EQ(result.dblVal, c.level) << c.name;
    } else {
      EXPECT_EQ(result.vt, VT_EMPTY) << c.name;
    }
  }
  // The flag's reference is a VT_BOOL one, never a plain short's.
  SHORT plain = VARIANT_TRUE;
  VARIANT result;
  VariantInit(&result);
  UINT index = 99;
  EXPECT_EQ(Invoke(kLevel, {RefVariant(VT_BYREF | VT_I2, &plain), LongVariant(0), LongVariant(7)}, result, &index),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(recorder_.calls, 3);
}

TEST(TypeTableOutputsResult, TheLastPointerIsTheResultAfterTheReferences) {
  com::InterfaceDecl declaration{
      {0x6A1C51E3, 0x0B3D, 0x4F60, {0x9E, 0x27, 0x41, 0x5B, 0xC8, 0x03, 0x7D, 0x13}},
      u"ILookup",
      {com::Flags(com::DeclareWithOutputs<&CLookup::Value, true>(1, u"Value", INVOKE_FUNC,
                                                                 {u"port", u"field", u"colour", u"valid"}),
                  {3}, false),
       com::DeclareWithOutputs<&CLookup::Kind, true>(2, u"Kind", INVOKE_FUNC, {u"field"}),
       com::DeclareWithOutputs<&CLookup::Items, true>(3, u"Items", INVOKE_FUNC, {u"count", u"returned"})}};
  com::ComPtr<ITypeInfo> info;
  ASSERT_EQ(com::CreateTypeInfo(declaration, info.Receive()), S_OK);
  struct Expected {
    std::vector<VARTYPE> params;
    VARTYPE result;
  } expected[] = {{{VT_I2, VT_I4, VT_I4, VT_BYREF | VT_BOOL}, VT_R8},
                  {{VT_I4}, VT_I4},
                  {{VT_I4, VT_BYREF | VT_I4}, VT_VARIANT}};
  for (UINT i = 0; i < 3; ++i) {
    FUNCDESC* description = nullptr;
    ASSERT_EQ(info->GetFuncDesc(i, &description), S_OK);
    std::vector<VARTYPE> params;
    for (SHORT p = 0; p < description->cParams; ++p) params.push_back(description->lprgelemdescParam[p].tdesc.vt);
    EXPECT_EQ(params, expected[i].params) << i;
    EXPECT_EQ(description->elemdescFunc.tdesc.vt, expected[i].result) << i;
    info->ReleaseFuncDesc(description);
  }

  CLookup lookup;
  VARIANT result;
  VariantInit(&result);
  VARIANT_BOOL valid = VARIANT_FALSE;
  std::vector<VARIANT> args{RefVariant(VT_BYREF | VT_BOOL, &valid), LongVariant(0x05000000), LongVariant(1), LongVariant(3)};
  DISPPARAMS params{args.data(), nullptr, 4, 0};
  ASSERT_EQ(info->Invoke(&lookup, 1, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  ASSERT_EQ(result.vt, VT_R8);
  EXPECT_DOUBLE_EQ(result.dblVal, 35.0);
  // A flag reference declared as a flag refuses a short one.
  SHORT shortFlag = 0;
  args[0] = RefVariant(VT_BYREF | VT_I2, &shortFlag);
  EXPECT_EQ(info->Invoke(&lookup, 1, DISPATCH_METHOD, &params, &result, nullptr, nullptr), DISP_E_TYPEMISMATCH);

  std::vector<VARIANT> kindArgs{LongVariant(0)};
  DISPPARAMS kindParams{kindArgs.data(), nullptr, 1, 0};
  ASSERT_EQ(info->Invoke(&lookup, 2, DISPATCH_METHOD, &kindParams, &result, nullptr, nullptr), S_OK);
  ASSERT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 1);

  LONG returned = 0;
  std::vector<VARIANT> itemArgs{RefVariant(VT_BYREF | VT_I4, &returned), LongVariant(4)};
  DISPPARAMS itemParams{itemArgs.data(), nullptr, 2, 0};
  ASSERT_EQ(info->Invoke(&lookup, 3, DISPATCH_METHOD, &itemParams, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(returned, 4);
  ASSERT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 8);
}

}  // namespace
