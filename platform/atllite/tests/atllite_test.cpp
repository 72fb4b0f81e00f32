// atllite_test.cpp - the holders of references, texts and variants, and IDispatchImpl calling an
// object's members through its interface table
#include <gtest/gtest.h>

#include <string>

#include "atllite/ccombstr.h"
#include "atllite/ccomobject.h"
#include "atllite/ccomptr.h"
#include "atllite/ccomvariant.h"
#include "atllite/idispatchimpl.h"

namespace {

// Exercises the reference, text and variant holders and a small counter object built from the
// library's base classes. ICounter is the dual interface, CounterDeclaration describes its members
// for IDispatchImpl, and CCounter implements them with a count that FinalConstruct sets. Tests get
// their counter from MakeCounter and call it by dispatch id or through its interface. The
// reference tests rely on the counts that AddRef and Release return. finalReleases is shared by
// the tests, so it is compared with an earlier reading.
struct ICounter : IDispatch {
  static constexpr IID Iid() {
    return {0x8F3A5C11, 0x0D2E, 0x4B7F, {0xA1, 0x64, 0x52, 0x0B, 0x9E, 0x33, 0x7C, 0xD8}};
  }
  virtual HRESULT get_Count(LONG* count) = 0;
  virtual HRESULT Step(LONG by) = 0;
  virtual HRESULT Label(BSTR* label) = 0;
};

// The declaration is a function-local static, built on first use and then shared. The numbers are
// the dispatch ids that the tests pass to Invoke, while the position in the list is the index for
// GetFuncDesc.
const com::InterfaceDecl& CounterDeclaration() {
  static const com::InterfaceDecl declaration{ICounter::Iid(),
                                              u"ICounter",
                                              {com::Declare<&ICounter::get_Count>(1, u"Count", INVOKE_PROPERTYGET),
                                               com::Declare<&ICounter::Step>(2, u"Step", INVOKE_FUNC, {u"by"}),
                                               com::Declare<&ICounter::Label>(3, u"Label", INVOKE_FUNC)}};
  return declaration;
}

constexpr CLSID CLSID_Counter = {0x2C61E0A4, 0x5B19, 0x4E83, {0x9D, 0x07, 0x6A, 0x41, 0xF2, 0x18, 0xC5, 0x3E}};

int finalReleases = 0;

class CCounter : public CComObjectRootEx<CComMultiThreadModel>,
                 public CComCoClass<CCounter, &CLSID_Counter>,
                 public IDispatchImpl<ICounter, &CounterDeclaration> {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<ICounter>, ComMapEntry<IDispatch, ICounter>>;

  HRESULT FinalConstruct() {
    // Differs from the member's initial 0, so a count that starts at 10 proves that this step ran.
    count_ = 10;
    return S_OK;
  }
  void FinalRelease() { ++finalReleases; }

  HRESULT get_Count(LONG* count) override {
    *count = count_;
    return S_OK;
  }
  HRESULT Step(LONG by) override {
    count_ += by;
    return S_OK;
  }
  // Detach hands the string to the caller, who must free it; the temporary holder then has nothing
  // left to release.
  HRESULT Label(BSTR* label) override {
    *label = CComBSTR("count " + std::to_string(count_)).Detach();
    return S_OK;
  }

 private:
  LONG count_ = 0;
};

// Its construction fails after the object is complete.
class CRefused : public CComObjectRootEx<CComSingleThreadModel>, public IUnknown {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<IUnknown>>;
  // Refuses every construction, which lets a test watch how creation cleans up.
  HRESULT FinalConstruct() { return E_ACCESSDENIED; }
};

CComPtr<ICounter> MakeCounter() {
  CComPtr<ICounter> counter;
  EXPECT_EQ(CCounter::CreateInstance(nullptr, ICounter::Iid(), reinterpret_cast<void**>(&counter)), S_OK);
  return counter;
}

// Covers late binding from the name to the call, then the failures, then the type information.
TEST(AtlLiteTest, IDispatchImplCallsTheObjectThroughItsTable) {
  CComPtr<ICounter> counter = MakeCounter();
  // Declared as Step: names are matched without regard to case.
  std::u16string name = u"STEP";
  LPOLESTR names[] = {name.data()};
  DISPID step = 0;
  ASSERT_EQ(counter->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &step), S_OK);
  EXPECT_EQ(step, 2);

  // The argument is text on purpose, and Invoke has to convert it to the LONG that Step takes.
  CComVariant by(u"5");
  DISPPARAMS params{&by, nullptr, 1, 0};
  ASSERT_EQ(counter->Invoke(step, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
            S_OK);
  CComVariant count;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(counter->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &count, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(count.vt, VT_I4);
  // 10 from FinalConstruct plus the 5 just passed.
  EXPECT_EQ(count.lVal, 15);
  CComVariant label;
  ASSERT_EQ(counter->Invoke(3, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &label, nullptr, nullptr), S_OK);
  EXPECT_EQ(com::Utf8FromBstr(label.bstrVal), "count 15");

  // Starts at 9 so that the 0 expected below can only have been written by Invoke.
  UINT argumentError = 9;
  // Text that is no number cannot become a LONG, and the index of that argument is reported.
  CComVariant word(u"five");
  DISPPARAMS bad{&word, nullptr, 1, 0};
  EXPECT_EQ(counter->Invoke(2, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &bad, nullptr, nullptr, &argumentError),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argumentError, 0u);
  // Step needs one argument and gets none.
  EXPECT_EQ(counter->Invoke(2, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(counter->Invoke(8, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);

  CComPtr<ITypeInfo> info;
  ASSERT_EQ(counter->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info), S_OK);
  FUNCDESC* description = nullptr;
  // Index 1 is the second declared member, Step, whose dispatch id is 2.
  ASSERT_EQ(info->GetFuncDesc(1, &description), S_OK);
  EXPECT_EQ(description->memid, 2);
  info->ReleaseFuncDesc(description);
  // There is a single type description, at index 0.
  EXPECT_EQ(counter->GetTypeInfo(1, LOCALE_USER_DEFAULT, &info), DISP_E_BADINDEX);
}

TEST(AtlLiteTest, CComObjectAnswersItsMapAndRunsTheFinalSteps) {
  EXPECT_EQ(CCounter::GetObjectCLSID(), CLSID_Counter);
  CComPtr<ICounter> counter = MakeCounter();
  ASSERT_TRUE(counter);
  CComPtr<IDispatch> dispatch;
  ASSERT_EQ(counter.QueryInterface(&dispatch), S_OK);
  // The queried pointers must equal the plain conversions of the interface pointer, so the object
  // has one identity.
  EXPECT_EQ(dispatch.Get(), static_cast<IDispatch*>(counter.Get()));
  CComPtr<IUnknown> unknown;
  ASSERT_EQ(counter.QueryInterface(&unknown), S_OK);
  EXPECT_EQ(unknown.Get(), static_cast<IUnknown*>(counter.Get()));
  CComPtr<ITypeInfo> notAnswered;
  EXPECT_EQ(counter.QueryInterface(&notAnswered), E_NOINTERFACE);

  // Other tests raise the counter as well, so only the difference counts.
  int before = finalReleases;
  dispatch.Release();
  unknown.Release();
  // The reference in counter still holds the object; only the release after it is the last.
  EXPECT_EQ(finalReleases, before);
  counter.Release();
  EXPECT_EQ(finalReleases, before + 1);

  void* object = nullptr;
  // The temporary from MakeCounter lives to the end of this statement, long enough for outer to
  // take its own reference.
  CComPtr<IUnknown> outer = MakeCounter().Get();
  // Any live object serves as the outer one, as the class refuses aggregation and leaves the
  // result null.
  EXPECT_EQ(CCounter::CreateInstance(outer, ICounter::Iid(), &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  // A failed construction destroys the object (the leak check would see it otherwise).
  CComObject<CRefused>* refused = nullptr;
  EXPECT_EQ(CComObject<CRefused>::CreateInstance(&refused), E_ACCESSDENIED);
  EXPECT_EQ(refused, nullptr);
}

TEST(AtlLiteTest, CComPtrHoldsOneReference) {
  CComPtr<ICounter> counter = MakeCounter();
  {
    CComPtr<ICounter> copy = counter;
    // AddRef returns the new count: counter, copy and this call make 3. Release takes the extra
    // one back.
    EXPECT_EQ(counter->AddRef(), 3u);
    counter->Release();
    CComPtr<IUnknown> unknown;
    ASSERT_EQ(copy.QueryInterface(&unknown), S_OK);
    // The queried pointer adds one more, so the same call now gives 4.
    EXPECT_EQ(counter->AddRef(), 4u);
    counter->Release();
  }
  // Leaving the block dropped copy and unknown: counter and this call make 2.
  EXPECT_EQ(counter->AddRef(), 2u);
  counter->Release();
  // Detach moves the reference to raw without changing the count, so one Release brings it to 0.
  ICounter* raw = counter.Detach();
  EXPECT_FALSE(counter);
  EXPECT_EQ(raw->Release(), 0u);
}

TEST(AtlLiteTest, CComBSTRAndCComVariantOwnTheirValues) {
  CComBSTR text("ab");
  CComBSTR copy = text;
  // Appending to the copy must leave the original text alone.
  EXPECT_EQ(copy.Append(CComBSTR(u"cd")), S_OK);
  EXPECT_EQ(com::Utf8FromBstr(copy), "abcd");
  EXPECT_EQ(com::Utf8FromBstr(text), "ab");
  EXPECT_EQ(copy.Length(), 4u);
  EXPECT_FALSE(copy == text);
  EXPECT_TRUE(CComBSTR("ab") == text);
  CComBSTR empty;
  // A null text is accepted as long as the length is 0.
  EXPECT_EQ(empty.Append(nullptr, 0), S_OK);
  EXPECT_EQ(empty.Length(), 0u);

  CComVariant number(u"2.5");
  CComVariant kept = number;
  ASSERT_EQ(number.ChangeType(VT_R8), S_OK);
  EXPECT_EQ(number.dblVal, 2.5);
  // The copy made before the conversion keeps its own text.
  EXPECT_EQ(kept.vt, VT_BSTR);
  CComVariant word(u"x");
  EXPECT_EQ(word.ChangeType(VT_I4), DISP_E_TYPEMISMATCH);
  // A failed conversion leaves the variant as it was.
  EXPECT_EQ(com::Utf8FromBstr(word.bstrVal), "x");
  VARIANT out;
  // Detach clears its destination first, so out must not hold random bytes.
  VariantInit(&out);
  ASSERT_EQ(kept.Detach(&out), S_OK);
  EXPECT_EQ(kept.vt, VT_EMPTY);
  EXPECT_EQ(com::Utf8FromBstr(out.bstrVal), "2.5");
  // A plain VARIANT has no destructor, so the text it received is released by hand.
  VariantClear(&out);
}

}  // namespace
