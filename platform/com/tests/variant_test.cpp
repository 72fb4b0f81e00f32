// variant_test.cpp - variant type changes, copies, two-dimensional arrays and variants made of
// numbers and references
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "com/memory.h"
#include "com/safearray.h"
#include "com/unknown.h"
#include "com/variant.h"

namespace {

VARIANT Make(VARTYPE vt) {
  VARIANT v;
  VariantInit(&v);
  v.vt = vt;
  return v;
}

VARIANT MakeText(const char* text) {
  VARIANT v = Make(VT_BSTR);
  v.bstrVal = com::BstrFromUtf8(text);
  return v;
}

// The variant's value as text, for comparing results of any type.
std::string Show(const VARIANT& v) {
  switch (v.vt) {
    case VT_I2: return "I2 " + std::to_string(v.iVal);
    case VT_I4: return "I4 " + std::to_string(v.lVal);
    case VT_R4: return "R4 " + std::to_string(v.fltVal);
    case VT_R8: return "R8 " + std::to_string(v.dblVal);
    case VT_BOOL: return "BOOL " + std::to_string(v.boolVal);
    case VT_BSTR: return "BSTR " + com::Utf8FromBstr(v.bstrVal);
    default: return "vt " + std::to_string(v.vt);
  }
}

TEST(VariantTest, ChangeTypeBetweenNumbersBooleansAndText) {
  VARIANT i2 = Make(VT_I2);
  i2.iVal = -5;
  VARIANT i4 = Make(VT_I4);
  i4.lVal = 70000;
  VARIANT r4 = Make(VT_R4);
  r4.fltVal = 1.5f;
  VARIANT r8 = Make(VT_R8);
  r8.dblVal = 2.5;
  VARIANT big = Make(VT_R8);
  big.dblVal = 1e20;
  VARIANT yes = Make(VT_BOOL);
  yes.boolVal = VARIANT_TRUE;
  VARIANT number = MakeText(" 42 ");
  VARIANT word = MakeText("True");
  VARIANT junk = MakeText("4x");
  VARIANT empty = Make(VT_EMPTY);
  struct Case {
    const VARIANT* source;
    VARTYPE vt;
    HRESULT result;
    const char* shown;
  } cases[] = {
      {&i2, VT_I4, S_OK, "I4 -5"},
      {&i2, VT_BSTR, S_OK, "BSTR -5"},
      {&i2, VT_BOOL, S_OK, "BOOL -1"},
      {&i4, VT_I2, DISP_E_OVERFLOW, ""},
      {&i4, VT_R8, S_OK, "R8 70000.000000"},
      {&r4, VT_I4, S_OK, "I4 2"},
      {&r8, VT_I2, S_OK, "I2 2"},
      {&r8, VT_BSTR, S_OK, "BSTR 2.5"},
      {&big, VT_BSTR, S_OK, "BSTR 1E+20"},
      {&big, VT_I4, DISP_E_OVERFLOW, ""},
      {&big, VT_R4, S_OK, "R4 100000002004087734272.000000"},
      {&yes, VT_I2, S_OK, "I2 -1"},
      {&yes, VT_BSTR, S_OK, "BSTR -1"},
      {&number, VT_I4, S_OK, "I4 42"},
      {&number, VT_R8, S_OK, "R8 42.000000"},
      {&word, VT_BOOL, S_OK, "BOOL -1"},
      {&word, VT_I4, DISP_E_TYPEMISMATCH, ""},
      {&junk, VT_R8, DISP_E_TYPEMISMATCH, ""},
      {&empty, VT_I4, S_OK, "I4 0"},
      {&i4, VT_UNKNOWN, DISP_E_BADVARTYPE, ""},
  };
  for (const Case& c : cases) {
    VARIANT out;
    VariantInit(&out);
    HRESULT result = VariantChangeType(&out, c.source, 0, c.vt);
    EXPECT_EQ(result, c.result) << Show(*c.source) << " to " << c.vt;
    if (SUCCEEDED(result)) {
      EXPECT_EQ(Show(out), c.shown);
    }
    VariantClear(&out);
  }
  VARIANT alpha;
  VariantInit(&alpha);
  EXPECT_EQ(VariantChangeType(&alpha, &yes, VARIANT_ALPHABOOL, VT_BSTR), S_OK);
  EXPECT_EQ(Show(alpha), "BSTR True");
  VariantClear(&alpha);
  for (VARIANT* v : {&number, &word, &junk}) VariantClear(v);
}

TEST(VariantTest, ChangeTypeInPlaceReplacesTheText) {
  VARIANT v = MakeText("7");
  EXPECT_EQ(VariantChangeType(&v, &v, 0, VT_I2), S_OK);
  EXPECT_EQ(Show(v), "I2 7");
  EXPECT_EQ(VariantChangeType(&v, &v, 0, VT_BSTR), S_OK);
  EXPECT_EQ(Show(v), "BSTR 7");
  VariantClear(&v);
}

TEST(VariantTest, MadeOfNumbersAndReferencesAndAReferenceClearedLeavesItsValue) {
  VARIANT small = com::ShortVariant(-3);
  EXPECT_EQ(small.vt, VT_I2);
  EXPECT_EQ(small.iVal, -3);
  VARIANT large = com::LongVariant(70000);
  EXPECT_EQ(large.vt, VT_I4);
  EXPECT_EQ(large.lVal, 70000);
  VARIANT real = com::DoubleVariant(0.25);
  EXPECT_EQ(real.vt, VT_R8);
  EXPECT_EQ(real.dblVal, 0.25);
  for (const bool flag : {true, false}) {
    VARIANT set = com::FlagVariant(flag);
    EXPECT_EQ(set.vt, VT_BOOL);
    EXPECT_EQ(set.boolVal, flag ? VARIANT_TRUE : VARIANT_FALSE);
  }
  double value = 2.5;
  for (VARTYPE given : {VARTYPE(VT_R8), VARTYPE(VT_BYREF | VT_R8)}) {
    VARIANT reference = com::RefVariant(given, &value);
    EXPECT_EQ(reference.vt, VT_BYREF | VT_R8);
    EXPECT_EQ(reference.byref, &value);
    EXPECT_EQ(VariantClear(&reference), S_OK);
    EXPECT_EQ(reference.vt, VT_EMPTY);
  }
  EXPECT_EQ(value, 2.5);
}

TEST(VariantTest, TwoDimensionalArrayOfVariants) {
  SAFEARRAYBOUND bounds[2] = {{3, 1}, {2, 0}};
  SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(SafeArrayGetDim(array), 2u);
  LONG low = 0, high = 0;
  EXPECT_EQ(SafeArrayGetLBound(array, 1, &low), S_OK);
  EXPECT_EQ(SafeArrayGetUBound(array, 1, &high), S_OK);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 3);
  EXPECT_EQ(SafeArrayGetUBound(array, 2, &high), S_OK);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(SafeArrayGetLBound(array, 3, &low), DISP_E_BADINDEX);
  for (LONG row = 1; row <= 3; ++row)
    for (LONG column = 0; column <= 1; ++column) {
      LONG at[2] = {row, column};
      VARIANT v = MakeText(std::to_string(row * 10 + column).c_str());
      EXPECT_EQ(SafeArrayPutElement(array, at, &v), S_OK);
      VariantClear(&v);
    }
  LONG at[2] = {2, 1};
  VARIANT got;
  EXPECT_EQ(SafeArrayGetElement(array, at, &got), S_OK);
  EXPECT_EQ(Show(got), "BSTR 21");
  VariantClear(&got);
  LONG outside[2] = {4, 0};
  EXPECT_EQ(SafeArrayGetElement(array, outside, &got), DISP_E_BADINDEX);
  // The first dimension varies fastest in memory.
  VARIANT* data = nullptr;
  EXPECT_EQ(SafeArrayAccessData(array, reinterpret_cast<void**>(&data)), S_OK);
  EXPECT_EQ(Show(data[1]), "BSTR 20");
  EXPECT_EQ(Show(data[3]), "BSTR 11");
  EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);

  VARIANT holder = Make(VT_ARRAY | VT_VARIANT);
  holder.parray = array;
  VARIANT copy;
  VariantInit(&copy);
  EXPECT_EQ(VariantCopy(&copy, &holder), S_OK);
  EXPECT_NE(copy.parray, array);
  EXPECT_EQ(SafeArrayGetElement(copy.parray, at, &got), S_OK);
  EXPECT_EQ(Show(got), "BSTR 21");
  VariantClear(&got);
  EXPECT_EQ(VariantClear(&copy), S_OK);
  EXPECT_EQ(VariantClear(&holder), S_OK);
}

// An interface that counts the references it was given back.
struct CountedUnknown : IUnknown {
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }
  ULONG references = 1;
};

TEST(VariantTest, ArrayStartsEmptyAndItsDestructionFreesWhatItsElementsOwn) {
  SAFEARRAYBOUND bounds[1] = {{5, 0}};
  SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 1, bounds);
  ASSERT_NE(array, nullptr);
  auto* elements = static_cast<VARIANT*>(array->pvData);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(elements[i].vt, VT_EMPTY) << i;
  CountedUnknown unknown;
  unknown.AddRef();
  elements[0] = Make(VT_UNKNOWN);
  elements[0].punkVal = &unknown;
  elements[1] = MakeText("owned");  // the leak check sees a text left behind
  SAFEARRAYBOUND innerBounds[1] = {{1, 0}};
  elements[2] = Make(VT_ARRAY | VT_VARIANT);
  elements[2].parray = SafeArrayCreate(VT_VARIANT, 1, innerBounds);
  static_cast<VARIANT*>(elements[2].parray->pvData)[0] = MakeText("nested");
  elements[3] = Make(VT_R8);
  elements[3].dblVal = 1.5;
  EXPECT_EQ(SafeArrayDestroy(array), S_OK);
  EXPECT_EQ(unknown.references, 1u);
}

// Owners anywhere in a long array, at the ends of the runs its destruction looks at together
// and alone in a run, are freed; references to interfaces are not theirs to release.
TEST(VariantTest, DestructionOfALongArrayFreesEveryOwnerAndOnlyOwners) {
  constexpr LONG kLength = 300;
  SAFEARRAYBOUND bounds[1] = {{kLength, 0}};
  SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 1, bounds);
  ASSERT_NE(array, nullptr);
  auto* elements = static_cast<VARIANT*>(array->pvData);
  for (LONG i = 0; i < kLength; ++i) elements[i] = com::DoubleVariant(i);
  const struct {
    LONG at;
    VARTYPE vt;
    ULONG references;  // what the interface holds after the destruction
  } cases[] = {{0, VT_UNKNOWN, 1}, {63, VT_DISPATCH, 1}, {64, VT_UNKNOWN, 1}, {130, VT_UNKNOWN | VT_BYREF, 2},
               {200, VT_UNKNOWN, 1}, {kLength - 1, VT_DISPATCH, 1}};
  CountedUnknown unknowns[std::size(cases)];
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    unknowns[k].AddRef();
    elements[cases[k].at] = Make(cases[k].vt);
    elements[cases[k].at].punkVal = &unknowns[k];
  }
  elements[100] = MakeText("owned");  // the leak check sees a text left behind
  SAFEARRAYBOUND innerBounds[1] = {{1, 0}};
  elements[250] = Make(VT_ARRAY | VT_VARIANT);
  elements[250].parray = SafeArrayCreate(VT_VARIANT, 1, innerBounds);
  static_cast<VARIANT*>(elements[250].parray->pvData)[0] = MakeText("nested");
  EXPECT_EQ(SafeArrayDestroy(array), S_OK);
  for (std::size_t k = 0; k < std::size(cases); ++k)
    EXPECT_EQ(unknowns[k].references, cases[k].references) << cases[k].at;
}

// A descriptor given its bounds and then its data is an array like SafeArrayCreate's, whose
// elements the caller writes.
TEST(VariantTest, DescriptorTakesItsBoundsAndThenItsData) {
  SAFEARRAY* array = nullptr;
  ASSERT_EQ(SafeArrayAllocDescriptor(2, &array), S_OK);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->cDims, 2);
  EXPECT_EQ(array->pvData, nullptr);
  array->cbElements = sizeof(VARIANT);
  array->rgsabound[0] = {2, 0};  // the last dimension first
  array->rgsabound[1] = {3, 1};
  ASSERT_EQ(SafeArrayAllocData(array), S_OK);
  ASSERT_NE(array->pvData, nullptr);
  LONG upper = 0;
  EXPECT_EQ(SafeArrayGetUBound(array, 1, &upper), S_OK);
  EXPECT_EQ(upper, 3);
  EXPECT_EQ(SafeArrayGetUBound(array, 2, &upper), S_OK);
  EXPECT_EQ(upper, 1);
  auto* elements = static_cast<VARIANT*>(array->pvData);
  for (int i = 0; i < 6; ++i) elements[i] = com::LongVariant(i);
  elements[5] = MakeText("last");  // the leak check sees a text left behind
  LONG at[2] = {2, 1};
  VARIANT got;
  EXPECT_EQ(SafeArrayGetElement(array, at, &got), S_OK);
  EXPECT_EQ(Show(got), "I4 4");
  EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(VariantTest, DescriptorsAndTheirDataRefuseWhatTheyCannotHold) {
  SAFEARRAY* array = nullptr;
  EXPECT_EQ(SafeArrayAllocDescriptor(0, &array), E_INVALIDARG);
  EXPECT_EQ(array, nullptr);
  EXPECT_EQ(SafeArrayAllocDescriptor(0x10000, &array), E_INVALIDARG);
  EXPECT_EQ(SafeArrayAllocDescriptor(1, nullptr), E_INVALIDARG);
  EXPECT_EQ(SafeArrayAllocData(nullptr), E_INVALIDARG);
  com::testing::FailAllocationsAfter(0);
  EXPECT_EQ(SafeArrayAllocDescriptor(1, &array), E_OUTOFMEMORY);
  com::testing::FailAllocationsAfter(-1);
  EXPECT_EQ(array, nullptr);

  const struct {
    ULONG cbElements;
    ULONG elements;
    long allowedAllocations;
    HRESULT result;
  } cases[] = {
      {4, 1, -1, E_INVALIDARG},                        // only variants
      {sizeof(VARIANT), 0x100000, -1, E_OUTOFMEMORY},  // past 2^40 elements in all
      {sizeof(VARIANT), 1, 0, E_OUTOFMEMORY},          // the memory cannot be had
  };
  for (const auto& c : cases) {
    ASSERT_EQ(SafeArrayAllocDescriptor(3, &array), S_OK);
    array->cbElements = c.cbElements;
    for (int dim = 0; dim < 3; ++dim) array->rgsabound[dim] = {c.elements, 0};
    com::testing::FailAllocationsAfter(c.allowedAllocations);
    EXPECT_EQ(SafeArrayAllocData(array), c.result) << c.cbElements << " " << c.elements;
    com::testing::FailAllocationsAfter(-1);
    EXPECT_EQ(array->pvData, nullptr);
    // A descriptor without data is destroyed as it is.
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
  }
}

TEST(VariantTest, AllocationFailuresAreReported) {
  SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  com::testing::FailAllocationsAfter(1);
  EXPECT_EQ(SafeArrayCreate(VT_VARIANT, 2, bounds), nullptr);
  com::testing::FailAllocationsAfter(-1);
  EXPECT_EQ(SafeArrayCreate(VT_I4, 2, bounds), nullptr);

  VARIANT text = MakeText("abc");
  VARIANT copy;
  VariantInit(&copy);
  com::testing::FailAllocationsAfter(0);
  EXPECT_EQ(VariantCopy(&copy, &text), E_OUTOFMEMORY);
  EXPECT_EQ(copy.vt, VT_EMPTY);
  VARIANT number = Make(VT_I4);
  EXPECT_EQ(VariantChangeType(&copy, &number, 0, VT_BSTR), E_OUTOFMEMORY);
  com::testing::FailAllocationsAfter(-1);
  VariantClear(&text);
}

}  // namespace
