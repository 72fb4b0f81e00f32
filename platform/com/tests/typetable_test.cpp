// typetable_test.cpp - an interface declared once in a table: its type information read back and
// its members called through IDispatch::Invoke, by id and by name, with the errors of bad calls;
// an unsigned number (a colour) passed as the bits of a long
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/errorinfo.h"
#include "com/object.h"
#include "com/typeinfo.h"
#include "com/typetable.h"
#include "calcinterface.h"

namespace {

// Calls an interface declared in a type table through IDispatch and checks its descriptions,
// results and errors. The test object builds its type information from the table and forwards name
// lookup and Invoke to it; the type information finds the member by id and call kind, converts the
// arguments and calls back into the object. A small builder collects arguments, and the fixture
// keeps the last result for the tests to read. The later tests use the table helpers directly.
class CCalc : public com::Object<ICalc> {
 public:
  CCalc() { com::CreateTypeInfo(CalcDeclaration(), info_.Receive()); }

  // ICalc derives from IDispatch, but the two have separate ids, so the base is answered here and
  // other ids go to Object. The reference added belongs to the caller.
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object && iid == IDispatch::Iid()) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    return Object::QueryInterface(iid, object);
  }
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 1;
    return S_OK;
  }
  // The temporary copy adds a reference and Detach passes it to the caller, while info_ keeps its
  // own.
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    *info = com::ComPtr<ITypeInfo>(info_).Detach();
    return S_OK;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return info_->GetIDsOfNames(names, count, ids);
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override {
    // The table holds members of ICalc, so the address handed over must be that of the ICalc
    // interface.
    return info_->Invoke(static_cast<ICalc*>(this), member, flags, params, result, exception, argumentError);
  }

  HRESULT Add(LONG left, LONG right, LONG* sum) override {
    *sum = left + right;
    return S_OK;
  }
  HRESULT get_Scale(DOUBLE* scale) override {
    *scale = scale_;
    return S_OK;
  }
  HRESULT put_Scale(DOUBLE scale) override {
    scale_ = scale;
    return S_OK;
  }
  // Zero or negative times gives an empty text. The caller owns the returned string.
  HRESULT Repeat(BSTR text, SHORT times, BSTR* repeated) override {
    std::string all;
    for (SHORT i = 0; i < times; ++i) all += com::Utf8FromBstr(text);
    *repeated = com::BstrFromUtf8(all);
    return S_OK;
  }
  // Leaves the description on the thread before failing, which is where Invoke finds it for the
  // exception record. SetErrorInfo keeps a reference, so the local pointers may go.
  HRESULT Fail() override {
    com::ComPtr<ICreateErrorInfo> error;
    CreateErrorInfo(error.Receive());
    error->SetDescription(u"Scale not set");
    com::ComPtr<IErrorInfo> info;
    error->QueryInterface(IErrorInfo::Iid(), info.ReceiveVoid());
    SetErrorInfo(0, info.Get());
    return E_FAIL;
  }

 private:
  com::ComPtr<ITypeInfo> info_;
  double scale_ = 1.0;
};

// Arguments as a script writes them, left to right; Invoke receives them reversed.
class Call {
 public:
  Call& Long(LONG value) {
    VARIANT& v = Add(VT_I4);
    v.lVal = value;
    return *this;
  }
  Call& Double(DOUBLE value) {
    VARIANT& v = Add(VT_R8);
    v.dblVal = value;
    return *this;
  }
  Call& Text(const char* text) {
    VARIANT& v = Add(VT_BSTR);
    v.bstrVal = com::BstrFromUtf8(text);
    return *this;
  }
  // Frees the texts made for the arguments, so a Call has to outlive the DISPPARAMS taken from it.
  ~Call() {
    for (VARIANT& v : args_) VariantClear(&v);
  }
  // The result points into the two vectors, so adding an argument afterwards can leave it
  // dangling.
  DISPPARAMS Params() {
    return {args_.data(), named_.empty() ? nullptr : named_.data(), static_cast<UINT>(args_.size()),
            static_cast<UINT>(named_.size())};
  }
  // Named arguments stand first in rgvarg, so this names the argument added last.
  Call& NamedPut() {
    named_.push_back(DISPID_PROPERTYPUT);
    return *this;
  }

 private:
  // Inserting at the front does the reversing: Long(40).Text("2") leaves "2" in rgvarg[0] and 40
  // in rgvarg[1]. The returned reference holds until the next insertion.
  VARIANT& Add(VARTYPE vt) {
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    args_.insert(args_.begin(), v);
    return args_.front();
  }
  std::vector<VARIANT> args_;
  std::vector<DISPID> named_;
};

class TypeTableTest : public ::testing::Test {
 protected:
  // Clears the previous result first, both to free a text and so that a failed call shows VT_EMPTY
  // instead of an older value.
  HRESULT Invoke(DISPID id, WORD flags, Call& call, UINT* argumentError = nullptr, EXCEPINFO* exception = nullptr) {
    VariantClear(&result_);
    DISPPARAMS params = call.Params();
    return dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &result_, exception, argumentError);
  }
  void TearDown() override { VariantClear(&result_); }

  // QueryInterface gives made a reference of its own, so the object lives on when the local calc
  // is released.
  com::ComPtr<IDispatch> dispatch_{[] {
    com::ComPtr<IDispatch> made;
    com::ComPtr<ICalc> calc;
    calc.Attach(new CCalc);
    calc->QueryInterface(IDispatch::Iid(), made.ReceiveVoid());
    return made;
  }()};
  VARIANT result_{};
};

TEST_F(TypeTableTest, TypeInformationReadsBackTheDeclaration) {
  com::ComPtr<ITypeInfo> info;
  ASSERT_EQ(dispatch_->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Receive()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->guid, ICalc::Iid());
  ASSERT_EQ(attributes->cFuncs, 5);
  info->ReleaseTypeAttr(attributes);

  // The trailing pointer parameter is the result and is not counted as a parameter: Add has two
  // VT_I4 parameters and a VT_I4 result from sum. Members without one, such as the put, have
  // VT_EMPTY.
  struct Expected {
    DISPID id;
    INVOKEKIND kind;
    std::vector<VARTYPE> params;
    VARTYPE result;
  } expected[] = {{1, INVOKE_FUNC, {VT_I4, VT_I4}, VT_I4},
                  {2, INVOKE_PROPERTYGET, {}, VT_R8},
                  {2, INVOKE_PROPERTYPUT, {VT_R8}, VT_EMPTY},
                  {3, INVOKE_FUNC, {VT_BSTR, VT_I2}, VT_BSTR},
                  {4, INVOKE_FUNC, {}, VT_EMPTY}};
  for (UINT i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    FUNCDESC* description = nullptr;
    ASSERT_EQ(info->GetFuncDesc(i, &description), S_OK);
    EXPECT_EQ(description->memid, expected[i].id);
    EXPECT_EQ(description->invkind, expected[i].kind);
    std::vector<VARTYPE> params;
    for (SHORT p = 0; p < description->cParams; ++p) params.push_back(description->lprgelemdescParam[p].tdesc.vt);
    EXPECT_EQ(params, expected[i].params);
    EXPECT_EQ(description->elemdescFunc.tdesc.vt, expected[i].result);
    info->ReleaseFuncDesc(description);
  }
  FUNCDESC* past = nullptr;
  EXPECT_EQ(info->GetFuncDesc(5, &past), DISP_E_BADINDEX);

  // GetNames gives the member's name first and its parameters after it, so Repeat fills three
  // slots.
  BSTR names[3] = {};
  UINT count = 0;
  ASSERT_EQ(info->GetNames(3, names, 3, &count), S_OK);
  ASSERT_EQ(count, 3u);
  EXPECT_EQ(com::Utf8FromBstr(names[0]) + "," + com::Utf8FromBstr(names[1]) + "," + com::Utf8FromBstr(names[2]),
            "Repeat,text,times");
  for (BSTR name : names) SysFreeString(name);
  EXPECT_EQ(info->GetNames(9, names, 3, &count), DISP_E_MEMBERNOTFOUND);
}

TEST_F(TypeTableTest, InvokeByIdPassesArgumentsInDeclarationOrderAndCoerces) {
  Call add;
  // The text "2" is converted to the LONG that the parameter declares, giving 40 + 2.
  add.Long(40).Text("2");
  ASSERT_EQ(Invoke(1, DISPATCH_METHOD, add), S_OK);
  EXPECT_EQ(result_.vt, VT_I4);
  EXPECT_EQ(result_.lVal, 42);

  // Order shows in a member whose parameters differ in type.
  Call repeat;
  // Here 3.0 becomes the SHORT count; swapped arguments would fail, as "ab" is no number.
  repeat.Text("ab").Double(3.0);
  ASSERT_EQ(Invoke(3, DISPATCH_METHOD, repeat), S_OK);
  ASSERT_EQ(result_.vt, VT_BSTR);
  EXPECT_EQ(com::Utf8FromBstr(result_.bstrVal), "ababab");

  Call put;
  put.Text("2.5").NamedPut();
  ASSERT_EQ(Invoke(2, DISPATCH_PROPERTYPUT, put), S_OK);
  Call get;
  ASSERT_EQ(Invoke(2, DISPATCH_PROPERTYGET, get), S_OK);
  EXPECT_EQ(result_.vt, VT_R8);
  EXPECT_EQ(result_.dblVal, 2.5);
}

TEST_F(TypeTableTest, InvokeThroughNamesFoundWithoutRegardToCase) {
  // The first name is the member and the rest are its parameters, answered by declared position
  // and not by the order asked: RIGHT gives 1 and left gives 0.
  std::u16string member = u"aDD", first = u"RIGHT", second = u"left";
  LPOLESTR names[] = {member.data(), first.data(), second.data()};
  DISPID ids[3] = {};
  ASSERT_EQ(dispatch_->GetIDsOfNames(IID_NULL, names, 3, LOCALE_USER_DEFAULT, ids), S_OK);
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[1], 1);
  EXPECT_EQ(ids[2], 0);
  Call add;
  add.Long(1).Long(2);
  // A caller that cannot tell a method from a property read sends both flags; one matching kind is
  // enough.
  ASSERT_EQ(Invoke(ids[0], DISPATCH_METHOD | DISPATCH_PROPERTYGET, add), S_OK);
  EXPECT_EQ(result_.lVal, 3);

  std::u16string unknown = u"Subtract", badParam = u"middle";
  LPOLESTR wrong[] = {unknown.data()};
  EXPECT_EQ(dispatch_->GetIDsOfNames(IID_NULL, wrong, 1, LOCALE_USER_DEFAULT, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], DISPID_UNKNOWN);
  LPOLESTR wrongParam[] = {member.data(), badParam.data()};
  EXPECT_EQ(dispatch_->GetIDsOfNames(IID_NULL, wrongParam, 2, LOCALE_USER_DEFAULT, ids), DISP_E_UNKNOWNNAME);
  // Names that were found keep their ids even though the call as a whole fails.
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);
}

TEST_F(TypeTableTest, BadCallsAreRefusedBeforeTheMemberRuns) {
  Call one;
  one.Long(1);
  Call uncoercible;
  uncoercible.Long(1).Text("x");  // "x" is the last argument: rgvarg[0]
  Call firstBad;
  firstBad.Text("x").Long(1);  // "x" is the first argument: rgvarg[1]
  Call overflow;
  // 1e9 is far above the SHORT limit of 32767, and as the last argument it is reported at
  // rgvarg[0].
  overflow.Text("a").Double(1e9);
  Call putUnnamed;
  putUnnamed.Double(2.0);
  Call none;
  // An argumentError of 99 is the value set before the call, so it means Invoke left it untouched.
  // The conversion errors replace it with an index into rgvarg, which counts from the last
  // argument.
  struct Case {
    const char* what;
    DISPID id;
    WORD flags;
    Call* call;
    HRESULT result;
    UINT argumentError;
  } cases[] = {
      {"too few", 1, DISPATCH_METHOD, &one, DISP_E_BADPARAMCOUNT, 99},
      {"too many", 4, DISPATCH_METHOD, &one, DISP_E_BADPARAMCOUNT, 99},
      {"last uncoercible", 1, DISPATCH_METHOD, &uncoercible, DISP_E_TYPEMISMATCH, 0},
      {"first uncoercible", 1, DISPATCH_METHOD, &firstBad, DISP_E_TYPEMISMATCH, 1},
      {"out of range", 3, DISPATCH_METHOD, &overflow, DISP_E_OVERFLOW, 0},
      {"unknown id", 77, DISPATCH_METHOD, &none, DISP_E_MEMBERNOTFOUND, 99},
      {"property called as method", 2, DISPATCH_METHOD, &none, DISP_E_MEMBERNOTFOUND, 99},
      {"put without its named argument", 2, DISPATCH_PROPERTYPUT, &putUnnamed, DISP_E_PARAMNOTFOUND, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UINT argumentError = 99;
    EXPECT_EQ(Invoke(c.id, c.flags, *c.call, &argumentError), c.result);
    EXPECT_EQ(argumentError, c.argumentError);
    EXPECT_EQ(result_.vt, VT_EMPTY);
  }
  // Scale still has its starting value, so the refused put of 2.0 never reached the member.
  Call get;
  ASSERT_EQ(Invoke(2, DISPATCH_PROPERTYGET, get), S_OK);
  EXPECT_EQ(result_.dblVal, 1.0);
}

TEST_F(TypeTableTest, AFailingMemberFillsTheExceptionRecord) {
  Call none;
  EXCEPINFO exception{};
  ASSERT_EQ(Invoke(4, DISPATCH_METHOD, none, nullptr, &exception), DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, E_FAIL);
  EXPECT_EQ(com::Utf8FromBstr(exception.bstrDescription), "Scale not set");
  // The strings in the record belong to the caller.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  // Without a record the member's own result comes back.
  EXPECT_EQ(Invoke(4, DISPATCH_METHOD, none), E_FAIL);
}

// Position 0 is a text and 7 is past the end, so both are passed over; position 1 is a SHORT and
// becomes VT_BOOL.
TEST(TypeTableFlagsTest, OnlyShortPositionsNamedBecomeFlags) {
  const com::MemberDecl repeat =
      com::Flags(com::Declare<&ICalc::Repeat>(9, u"Repeat", INVOKE_FUNC, {u"text", u"times"}), {0, 1, 7}, true);
  EXPECT_EQ(repeat.params, (std::vector<VARTYPE>{VT_BSTR, VT_BOOL}));
  EXPECT_EQ(repeat.result, VT_BSTR) << "a text result stays a text";
}

// A colour: an unsigned number of 32 bits.
struct IColour {
  virtual HRESULT get_Colour(DWORD* colour) = 0;
  virtual HRESULT put_Colour(DWORD colour) = 0;
};
struct Colour : IColour {
  HRESULT get_Colour(DWORD* colour) override {
    *colour = value;
    return S_OK;
  }
  HRESULT put_Colour(DWORD colour) override {
    value = colour;
    return S_OK;
  }
  DWORD value = 0;
};

// Calls the generated thunks directly, without type information or Invoke, so the arguments must
// already have the declared type.
TEST(TypeTableUnsignedTest, AnUnsignedNumberTravelsAsTheBitsOfALong) {
  using Get = com::typetable::Member<&IColour::get_Colour>;
  using Put = com::typetable::Member<&IColour::put_Colour>;
  EXPECT_EQ(Put::ParamTypes(), (std::vector<VARTYPE>{VT_I4}));
  EXPECT_EQ(Get::ResultType(), VT_I4);
  Colour colour;
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  // With the top bit set this is a negative LONG, and it has to arrive bit for bit and not be
  // refused as out of range.
  argument.lVal = LONG(0x80000005u);
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(Put::Call(static_cast<IColour*>(&colour), &argument, &result), S_OK);
  EXPECT_EQ(colour.value, 0x80000005u);
  colour.value = 0xFF123456u;
  // The get has no parameters, so there is no argument array to pass.
  ASSERT_EQ(Get::Call(static_cast<IColour*>(&colour), nullptr, &result), S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(DWORD(result.lVal), 0xFF123456u);
}

TEST(TypeTableCoClassTest, AClassNeedsEveryInterfaceDeclared) {
  com::ComPtr<ITypeInfo> info;
  const CLSID clsid = {0x1A2B3C4D, 0x1111, 0x2222, {0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA}};
  // One interface without a declaration is enough to refuse the whole class.
  EXPECT_EQ(com::CreateCoClassTypeInfo({clsid, u"Calc", 0, {{nullptr, IMPLTYPEFLAG_FDEFAULT}}}, info.Receive()),
            E_INVALIDARG);
  ASSERT_EQ(com::CreateCoClassTypeInfo({clsid, u"Calc", TYPEFLAG_FCANCREATE, {{&CalcDeclaration(), 0}}},
                                       info.Receive()),
            S_OK);
  com::ComPtr<ITypeInfo> calc;
  // Handles here count the class's interfaces from 0, so 1 is past the only one.
  EXPECT_EQ(info->GetRefTypeInfo(1, calc.Receive()), TYPE_E_ELEMENTNOTFOUND);
  ASSERT_EQ(info->GetRefTypeInfo(0, calc.Receive()), S_OK);
  LPOLESTR name = const_cast<LPOLESTR>(u"add");
  DISPID id = 0;
  EXPECT_EQ(calc->GetIDsOfNames(&name, 1, &id), S_OK) << "the interface's own type information";
  // The class's own type information refers to interfaces and has no members to look up, so even a
  // name that its interface knows is refused.
  EXPECT_EQ(info->GetIDsOfNames(&name, 1, &id), TYPE_E_WRONGTYPEKIND);
}

}  // namespace
