// controlbase_test.cpp - every component's control, made by its class id from its registered
// server library, answers the base interface's drawing switch, colours, title, silent mode and
// help through IDispatch by DISPID, and every member of its own interface by name and DISPID
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/errorinfo.h"
#include "com/server.h"
#include "com/typeinfo.h"
#include "com/typetable.h"
#include "control/sinks.h"
#include "qzframework/pages/qzPropertyHolder.h"
#include "qzframework/qzTavMeasureBase.h"
#include "registry/scopedregistryroot.h"
#include "vyrbuildtree.h"
#include "winlite/syscolorindex.h"

namespace {

// The components' headers define enumerations of the same names, so their class ids are written
// here as their registry keys name them.
struct Component {
  const char* library;
  const char16_t* clsid;
  LONG helpId;
  // The members the component's interface adds to the base interface.
  UINT ownMembers;
};

const Component kComponents[] = {
    {"lib/libirisgauge_server.so", u"{3371F789-EAEF-11D4-814A-005004D05498}", 459752, 82},
    {"lib/libswinggauge_server.so", u"{D83A0231-C32D-4FB4-8516-3907B53A6D1C}", 461252, 53},
    {"lib/libskewgauge_server.so", u"{A6C230CA-A36A-11D4-8136-005004D05498}", 459252, 90},
    {"lib/liberrgauge_server.so", u"{F2B74BB9-1608-4F6E-975D-7400864B0E5B}", 460252, 42},
    {"lib/libstencilgauge_server.so", u"{FD5A1968-889E-4AA3-95AC-7C07A789E6EC}", 460752, 33},
    {"lib/libwobblegauge_server.so", u"{CB861B88-543F-48D2-9FD7-96FD12194231}", 461752, 59},
};

class ControlBaseTest : public ::testing::TestWithParam<Component> {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    library_ = VyrBuildTreePath(GetParam().library);
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromString(GetParam().clsid, &clsid), S_OK);
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IDispatch::Iid(),
                               control_.ReceiveVoid()),
              S_OK);
  }
  void TearDown() override {
    control_.Reset();
    com::RegisterServerLibrary(library_, true);
    CoFreeUnusedLibraries();
    CoUninitialize();
  }

  VARIANT Get(DISPID dispid) {
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ(GetDispatchProperty(control_.Get(), dispid, &value), S_OK) << dispid;
    return value;
  }
  HRESULT PutFlag(DISPID dispid, bool on) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BOOL;
    value.boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
    return PutDispatchProperty(control_.Get(), dispid, value);
  }
  HRESULT PutNumber(DISPID dispid, DWORD number) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = LONG(number);
    return PutDispatchProperty(control_.Get(), dispid, value);
  }
  HRESULT PutText(DISPID dispid, const std::string& text) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = com::BstrFromUtf8(text);
    const HRESULT result = PutDispatchProperty(control_.Get(), dispid, value);
    VariantClear(&value);
    return result;
  }
  bool Flag(DISPID dispid) { return Get(dispid).boolVal == VARIANT_TRUE; }
  std::string Text(DISPID dispid) {
    VARIANT value = Get(dispid);
    const std::string text = value.vt == VT_BSTR ? com::Utf8FromBstr(value.bstrVal) : "<not text>";
    VariantClear(&value);
    return text;
  }

  registry::ScopedRegistryRoot root_;
  std::string library_;
  com::ComPtr<IDispatch> control_;
};

TEST_P(ControlBaseTest, TheDrawingSwitchTurnsOffOnceAndOnAgain) {
  EXPECT_TRUE(Flag(tavdispid::kRedrawingEnabled));
  for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(PutFlag(tavdispid::kRedrawingEnabled, false), S_OK);
  EXPECT_FALSE(Flag(tavdispid::kRedrawingEnabled));
  EXPECT_EQ(PutFlag(tavdispid::kRedrawingEnabled, true), S_OK);
  EXPECT_TRUE(Flag(tavdispid::kRedrawingEnabled));
}

TEST_P(ControlBaseTest, ColoursAreStoredAndASystemColourResolved) {
  EXPECT_EQ(PutNumber(tavdispid::kBackColor, 0x80000005u), S_OK);
  EXPECT_EQ(DWORD(Get(tavdispid::kBackColor).lVal), winlite::GetSysColorByIndex(5));
  EXPECT_EQ(PutNumber(tavdispid::kForeColor, 0x00123456u), S_OK);
  EXPECT_EQ(DWORD(Get(tavdispid::kForeColor).lVal), 0x00123456u);
}

TEST_P(ControlBaseTest, TheTitleIsAskedAndAnnouncedOnlyWhenItChanges) {
  Log log;
  ASSERT_NE(ConnectSink<PropertySink>(control_.Get(), IPropertyNotifySink::Iid(), log, "sink", S_OK), 0u);
  EXPECT_EQ(Text(tavdispid::kPropertiesTitle), "");
  EXPECT_EQ(PutText(tavdispid::kPropertiesTitle, "Run 7"), S_OK);
  EXPECT_EQ(PutText(tavdispid::kPropertiesTitle, "Run 7"), S_OK);
  EXPECT_EQ(Text(tavdispid::kPropertiesTitle), "Run 7");
  EXPECT_EQ(log, (Log{"sink request 15653", "sink changed 15653"}));
}

// The model starts silent.
TEST_P(ControlBaseTest, SilentModeIsKeptByTheModel) {
  EXPECT_EQ(PutFlag(tavdispid::kSilentMode, false), S_OK);
  EXPECT_FALSE(Flag(tavdispid::kSilentMode));
  EXPECT_EQ(PutFlag(tavdispid::kSilentMode, true), S_OK);
  EXPECT_TRUE(Flag(tavdispid::kSilentMode));
}

// Without help settings no help file is known: help without a path fails with its text as the
// last error and as error information.
TEST_P(ControlBaseTest, HelpWithoutAHelpFileFailsWithItsText) {
  EXPECT_EQ(Get(tavdispid::kDefaultHelpId).lVal, GetParam().helpId);
  VARIANT args[4];
  for (VARIANT& arg : args) VariantInit(&arg);
  args[0].vt = args[1].vt = args[3].vt = VT_I4;
  args[0].lVal = 77;
  args[1].lVal = 15;
  args[2].vt = VT_BSTR;
  args[2].bstrVal = com::BstrFromUtf8("");
  DISPPARAMS params{args, nullptr, 4, 0};
  EXPECT_EQ(control_->Invoke(tavdispid::kMeasureWinHelp, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr,
                             nullptr),
            E_FAIL);
  VariantClear(&args[2]);
  com::ComPtr<IErrorInfo> error;
  ASSERT_EQ(GetErrorInfo(0, error.Receive()), S_OK);
  BSTR description = nullptr;
  error->GetDescription(&description);
  EXPECT_EQ(com::Utf8FromBstr(description),
            "Unspecified error.\nUnable to invoke HTML help\nPath = \nCommand = 15\nHelp Id = 77");
  SysFreeString(description);
  com::ComPtr<ITavMeasureBase> measure;
  ASSERT_EQ(control_->QueryInterface(ITavMeasureBase::Iid(), measure.ReceiveVoid()), S_OK);
  LONG code = 0;
  BSTR text = nullptr;
  ASSERT_EQ(measure->GetLastMeasError(&code, &text), S_OK);
  EXPECT_EQ(code, E_FAIL);
  EXPECT_NE(com::Utf8FromBstr(text).find("Unable to invoke HTML help"), std::string::npos);
  SysFreeString(text);
}

// Each member of the dual interface, its own as well as the base's, is in its type information
// and found by its name under the DISPID given there; no DISPID stands for two members of one kind.
TEST_P(ControlBaseTest, EveryMemberIsFoundByItsNameUnderItsOwnDispid) {
  com::ComPtr<ITypeInfo> info;
  ASSERT_EQ(control_->GetTypeInfo(0, 0, info.Receive()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  const UINT functions = attributes->cFuncs;
  info->ReleaseTypeAttr(attributes);
  EXPECT_EQ(functions, TavMeasureBaseMembers().size() + GetParam().ownMembers);
  std::set<std::pair<DISPID, INVOKEKIND>> seen;
  std::set<std::string> names;
  for (UINT i = 0; i < functions; ++i) {
    FUNCDESC* description = nullptr;
    ASSERT_EQ(info->GetFuncDesc(i, &description), S_OK);
    BSTR name = nullptr;
    UINT count = 0;
    ASSERT_EQ(info->GetNames(description->memid, &name, 1, &count), S_OK);
    const std::string text = com::Utf8FromBstr(name);
    DISPID found = DISPID_UNKNOWN;
    LPOLESTR asked = name;
    EXPECT_EQ(control_->GetIDsOfNames(IID_NULL, &asked, 1, 0, &found), S_OK) << text;
    EXPECT_EQ(found, description->memid) << text;
    EXPECT_TRUE(seen.insert({description->memid, description->invkind}).second) << text << " " << description->memid;
    names.insert(text);
    SysFreeString(name);
    info->ReleaseFuncDesc(description);
  }
  // The members every component adds to the base interface.
  for (const char* method : {"CreateMeasurementEx", "ShowExportOptions", "ShowExportFormatOptions",
                             "GetTermCalculatedValue", "GetTermPassValue", "GetPortPassValue", "GetMeasPassValue"})
    EXPECT_EQ(names.count(method), 1u) << method;
}

// A method of the component's own runs through Invoke: a terminal the control does not hold is
// the data manager's failure, which comes back as the caller's exception with its text.
TEST_P(ControlBaseTest, AResultQueryRunsThroughInvokeByItsName) {
  LPOLESTR name = const_cast<LPOLESTR>(u"GetTermCalculatedValue");
  DISPID dispid = DISPID_UNKNOWN;
  ASSERT_EQ(control_->GetIDsOfNames(IID_NULL, &name, 1, 0, &dispid), S_OK);
  VARIANT_BOOL valid = VARIANT_TRUE;
  VARIANT args[4];
  for (VARIANT& arg : args) VariantInit(&arg);
  args[0].vt = VT_BYREF | VT_BOOL;
  args[0].byref = &valid;
  args[1].vt = VT_I4;
  args[1].lVal = 0;
  args[2].vt = args[3].vt = VT_I2;
  args[2].iVal = 7;
  args[3].iVal = 99;
  DISPPARAMS params{args, nullptr, 4, 0};
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO exception{};
  ASSERT_EQ(control_->Invoke(dispid, IID_NULL, 0, DISPATCH_METHOD, &params, &result, &exception, nullptr),
            DISP_E_EXCEPTION);
  EXPECT_LT(exception.scode, 0);
  EXPECT_NE(com::Utf8FromBstr(exception.bstrDescription), "");
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  EXPECT_EQ(result.vt, VT_EMPTY);
}

INSTANTIATE_TEST_SUITE_P(EveryComponent, ControlBaseTest, ::testing::ValuesIn(kComponents),
                         [](const ::testing::TestParamInfo<Component>& info) {
                           const std::string library = info.param.library;
                           return library.substr(7, library.find('_') - 7);
                         });

}  // namespace
