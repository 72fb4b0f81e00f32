// propertybrowsing_test.cpp - the browsing support object over the eye setup: the predefined names
// and cookies as OLE lists in task memory, an allocation failure that hands out nothing, and the
// display texts with the setup's status
#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"
#include "com/memory.h"
#include "com/object.h"
#include "qzframework/control/qzTavMeasPropertyBrowsingBaseImpl.h"
#include "testcontrol.h"

namespace {

constexpr DISPID kDispidThresholdUnits = 0x3E4F;

// A control whose every property reads as the number 2.
class NumberDispatch : public com::Object<IDispatch> {
 public:
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  // Ignores the requested property and the kind of access. The result is written without a check,
  // so callers must pass one. The value 2 is what the display text test turns into the third name,
  // dBm.
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    result->vt = VT_I4;
    result->lVal = 2;
    return S_OK;
  }
};

class DispatchControl : public TestControl<> {
 public:
  using TestControl<>::TestControl;
  // Lends the address of a member, so the dispatch object lives exactly as long as the control.
  IDispatch* GetDispatch() override { return &dispatch; }
  NumberDispatch dispatch;
};

class PropertyBrowsingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names come from the setup behind the model, so it has to be initialised before a list is
    // requested.
    model.fake.setup.Initialise();
    support.SetModel(&control);
  }
  // The allocation limit outlives the test object. Lifting it here keeps a test that ends early
  // from making later ones fail.
  void TearDown() override { com::testing::FailAllocationsAfter(-1); }

  RunModel model;
  DispatchControl control{model};
  CqzTavMeasPropertyBrowsingBaseImpl support;
};

// The two lists run in parallel: entry i of the cookies belongs to entry i of the strings. For the
// threshold units the cookie is also the value, so cookie 1, Watts, reads back as the VT_I4 number
// 1.
TEST_F(PropertyBrowsingTest, TheSetupsNamesComeAsWideStringsWithTheirCookiesInOrder) {
  CALPOLESTR strings{};
  CADWORD cookies{};
  ASSERT_EQ(support.GetPredefinedStrings(kDispidThresholdUnits, &strings, &cookies), S_OK);
  ASSERT_EQ(strings.cElems, 3u);
  ASSERT_EQ(cookies.cElems, 3u);
  const char16_t* names[] = {u"Volts", u"Watts", u"dBm"};
  for (ULONG i = 0; i < 3; ++i) {
    EXPECT_EQ(std::u16string(strings.pElems[i]), names[i]);
    EXPECT_EQ(cookies.pElems[i], DWORD(i));
    // Each string is a block of its own that the caller owns, so it is freed before the array that
    // holds its pointer.
    CoTaskMemFree(strings.pElems[i]);
  }
  CoTaskMemFree(strings.pElems);
  CoTaskMemFree(cookies.pElems);
  VARIANT value;
  VariantInit(&value);
  EXPECT_EQ(support.GetPredefinedValue(kDispidThresholdUnits, 1, &value), S_OK);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 1);
}

// Either list missing gives E_POINTER. A property unknown to the setup gives the setup's own
// E_FAIL, and the string list stays empty, so the caller has nothing to free.
TEST_F(PropertyBrowsingTest, NullListsAndTheSetupsRefusalAreAnsweredUnchanged) {
  CALPOLESTR strings{};
  CADWORD cookies{};
  EXPECT_EQ(support.GetPredefinedStrings(kDispidThresholdUnits, nullptr, &cookies), E_POINTER);
  EXPECT_EQ(support.GetPredefinedStrings(kDispidThresholdUnits, &strings, nullptr), E_POINTER);
  EXPECT_EQ(support.GetPredefinedStrings(0x9999, &strings, &cookies), E_FAIL);
  EXPECT_EQ(strings.pElems, nullptr);
  EXPECT_EQ(support.GetDisplayString(kDispidThresholdUnits, nullptr), E_POINTER);
}

TEST_F(PropertyBrowsingTest, AFailedAllocationOfTheSecondStringFreesEverythingAndHandsNothingOut) {
  LPOLESTR earlierTexts[1] = {nullptr};
  DWORD earlierCookies[1] = {0};
  // Filled with recognisable contents beforehand, so the checks can tell an untouched result from
  // one that was cleared: counts 7 and 9 and both pointers must survive the failure.
  CALPOLESTR strings{7, earlierTexts};
  CADWORD cookies{9, earlierCookies};
  // The two arrays and the first string are had; the second string is not. The sanitizer's
  // leak check sees whatever would stay.
  com::testing::FailAllocationsAfter(3);
  EXPECT_EQ(support.GetPredefinedStrings(kDispidThresholdUnits, &strings, &cookies), E_OUTOFMEMORY);
  com::testing::FailAllocationsAfter(-1);
  EXPECT_EQ(strings.cElems, 7u);
  EXPECT_EQ(strings.pElems, earlierTexts);
  EXPECT_EQ(cookies.cElems, 9u);
  EXPECT_EQ(cookies.pElems, earlierCookies);
}

// The control reads as 2, which selects dBm. An unknown property fails but still hands out an
// empty string.
TEST_F(PropertyBrowsingTest, DisplayTextsComeAsNewStringsWithTheSetupsStatus) {
  struct Case {
    DISPID dispid;
    HRESULT status;
    const char* text;
  } cases[] = {{kDispidThresholdUnits, S_OK, "dBm"}, {0x9999, E_FAIL, ""}};
  for (const Case& c : cases) {
    BSTR text = nullptr;
    EXPECT_EQ(support.GetDisplayString(c.dispid, &text), c.status) << c.dispid;
    // An empty BSTR is not a null one: also on failure there is a string that the caller has to
    // free.
    ASSERT_NE(text, nullptr) << c.dispid;
    EXPECT_EQ(com::Utf8FromBstr(text), c.text);
    SysFreeString(text);
  }
}

}  // namespace
