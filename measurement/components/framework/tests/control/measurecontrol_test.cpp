// measurecontrol_test.cpp - a control made from the control template: its interfaces, error
// information only for the base interface, its connection points, properties through IDispatch
// asked and announced to property-notify sinks, and failures that leave readable error texts
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/stream.h"
#include "com/variant.h"
#include "measurecontrol.h"
#include "setupsupportfixture.h"

namespace {

// Exercises a control inside the test program without opening a server session, both through its
// own interface and through IDispatch. Every test gets a fresh control from the fixture, which
// holds one owning interface pointer and one plain pointer to the class for reading its model and
// counters. Sinks that a test connects write into the shared log, so one comparison checks what
// was announced and in which order. Failures are read back as the control's last error, as
// exception details of Invoke or as the thread's error object.
constexpr CLSID kTestMeasureClsid = {0x6D1B4C30, 0x2F0A, 0x4E55, {0x9A, 0x31, 0x5C, 0x0E, 0x7B, 0x42, 0x11, 0x09}};
using TestMeasureControl = MeasureControlOver<SetupModel, &kTestMeasureClsid>;

class MeasureControlTest : public ::testing::Test {
 protected:
  // EXPECT is used because the ASSERT macros return from the function, which a constructor does
  // not permit. The cast is valid since the instance was just created as this very class; control
  // takes no reference and lives only as long as measure holds one.
  MeasureControlTest() {
    EXPECT_EQ(TestMeasureControl::CreateInstance(nullptr, ITavMeasureBase::Iid(), measure.ReceiveVoid()), S_OK);
    control = static_cast<TestMeasureControl*>(measure.Get());
  }

  // IDispatch::Invoke of a member with the arguments in call order; a property put names its
  // one argument.
  HRESULT Invoke(DISPID member, WORD flags, std::vector<VARIANT> arguments, VARIANT* result,
                 EXCEPINFO* exception = nullptr) {
    // DISPPARAMS carries arguments last first: a call written as {a, b, c} is passed as {c, b, a}.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    // By the IDispatch convention the new value of a property put is a named argument with this
    // id; other calls pass no names.
    DISPID named = DISPID_PROPERTYPUT;
    const bool put = flags == DISPATCH_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), put ? &named : nullptr, static_cast<UINT>(reversed.size()), put ? 1u : 0u};
    UINT argumentError = 0;
    const HRESULT invoked =
        measure->Invoke(member, IID_NULL, 0, flags, &params, result, exception, &argumentError);
    // The call takes ownership of the arguments. reversed holds plain copies sharing the same
    // strings, so only one of the two vectors may be cleared, and only after Invoke has returned.
    for (VARIANT& argument : arguments) VariantClear(&argument);
    return invoked;
  }
  // The returned variant owns its string; passing it to Invoke hands over the duty to free it.
  static VARIANT Text(const char* text) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = com::BstrFromUtf8(text);
    return value;
  }
  // Returns the recorded text and leaves its code in the parameter. The string belongs to the
  // caller of GetLastMeasError, so it is freed once it is converted.
  std::string LastError(LONG& code) {
    BSTR text = nullptr;
    EXPECT_EQ(measure->GetLastMeasError(&code, &text), S_OK);
    std::string narrow = com::Utf8FromBstr(text);
    SysFreeString(text);
    return narrow;
  }

  // Declared before measure, so it exists before the control is created and is destroyed only
  // after measure has released it.
  FakePlatform platform;
  com::ComPtr<ITavMeasureBase> measure;
  TestMeasureControl* control = nullptr;
  Log log;
};

// IDispatch is answered by QueryInterface and still gets S_FALSE for error information and no
// connection point: being implemented is not enough for either.
TEST_F(MeasureControlTest, TheControlAnswersItsInterfacesAndErrorInformationOnlyForTheBase) {
  for (const IID& iid : {IID_IUnknown, IDispatch::Iid(), ITavMeasureBaseCustom::Iid(), ISupportErrorInfo::Iid(),
                         IConnectionPointContainer::Iid()}) {
    com::ComPtr<IUnknown> answered;
    EXPECT_EQ(measure->QueryInterface(iid, answered.ReceiveVoid()), S_OK);
  }
  com::ComPtr<ISupportErrorInfo> errors;
  ASSERT_EQ(measure->QueryInterface(ISupportErrorInfo::Iid(), errors.ReceiveVoid()), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(ITavMeasureBase::Iid()), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IDispatch::Iid()), S_FALSE);
  com::ComPtr<IConnectionPointContainer> container;
  ASSERT_EQ(measure->QueryInterface(IConnectionPointContainer::Iid(), container.ReceiveVoid()), S_OK);
  com::ComPtr<IConnectionPoint> point;
  EXPECT_EQ(container->FindConnectionPoint(IDispatch::Iid(), point.Receive()), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(container->FindConnectionPoint(kEventsIid, point.Receive()), S_OK);
  IID iid{};
  EXPECT_EQ(point->GetConnectionInterface(&iid), S_OK);
  EXPECT_EQ(iid, kEventsIid);
  EXPECT_EQ(control->GetClsid(), kTestMeasureClsid);
  EXPECT_EQ(control->GetDispatch(), static_cast<IDispatch*>(measure.Get()));
}

// The sink answers S_OK to the edit request, so the put goes through all its stages: request,
// store, change notice, and one view change.
TEST_F(MeasureControlTest, APropertyPutThroughInvokeIsAskedStoredAndAnnounced) {
  ASSERT_NE(ConnectSink<PropertySink>(measure.Get(), IPropertyNotifySink::Iid(), log, "sink", S_OK), 0u);
  LPOLESTR name = const_cast<LPOLESTR>(u"serverport");
  DISPID id = 0;
  ASSERT_EQ(measure->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
  EXPECT_EQ(id, kDispidServerPort);
  EXPECT_EQ(Invoke(id, DISPATCH_PROPERTYPUT, {Text("65001")}, nullptr), S_OK);
  EXPECT_EQ(log, (Log{"sink request 15101", "sink changed 15101"}));
  EXPECT_EQ(control->viewChanges, 1);
  LONG code = 0;
  EXPECT_EQ(LastError(code), "Unknown Error");
  // The put itself returned S_OK, so a caller that looks only at the result does not learn of this
  // recorded failure.
  EXPECT_EQ(code, E_FAIL) << "the port is kept, its check recorded";
  VARIANT port;
  VariantInit(&port);
  ASSERT_EQ(Invoke(id, DISPATCH_PROPERTYGET, {}, &port), S_OK);
  ASSERT_EQ(port.vt, VT_BSTR);
  EXPECT_EQ(com::Utf8FromBstr(port.bstrVal), "65001");
  VariantClear(&port);
}

// The sink's S_FALSE vetoes the edit. The put passes that on as its result, which is a success
// code, so callers must compare with S_OK to notice the refusal. The log ends with the request
// because no change follows.
TEST_F(MeasureControlTest, ARefusedEditLeavesThePropertyAsItWas) {
  ASSERT_NE(ConnectSink<PropertySink>(measure.Get(), IPropertyNotifySink::Iid(), log, "sink", S_FALSE), 0u);
  EXPECT_EQ(Invoke(kDispidServer, DISPATCH_PROPERTYPUT, {Text("10.1.1.1")}, nullptr), S_FALSE);
  BSTR server = nullptr;
  ASSERT_EQ(measure->get_Server(&server), S_OK);
  EXPECT_NE(com::Utf8FromBstr(server), "10.1.1.1");
  SysFreeString(server);
  EXPECT_EQ(log, (Log{"sink request 15100"}));
}

// Running twice shows that a failed run leaves the control able to fail in the same way again,
// with its completion event fired each time.
TEST_F(MeasureControlTest, AnOfflineRunFailsWithItsTextAndCompletesWithZeroEachTime) {
  ASSERT_NE(ConnectSink<EventSink>(measure.Get(), kEventsIid, log, 0), 0u);
  for (int run = 0; run < 2; ++run) {
    EXCEPINFO exception{};
    // Invoke reports only that an exception occurred; the run's own failure code travels in scode.
    EXPECT_EQ(Invoke(tavdispid::kRun, DISPATCH_METHOD, {}, nullptr, &exception), DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, static_cast<HRESULT>(0x80004005));
    const std::string text = com::Utf8FromBstr(exception.bstrDescription);
    const std::string ending = "Measurement run aborted.\nNo connection to firmware server";
    // Only the ending is compared, so text may precede it. The minimum keeps the start in range:
    // with the 57 characters of ending, a text of 10 starts at 0 instead of wrapping below zero,
    // and the comparison fails in the ordinary way.
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), ending.size())), ending) << text;
    // The strings in EXCEPINFO belong to the caller and are filled anew in each round.
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
  }
  EXPECT_EQ(measure->Run(), E_FAIL);
  // Two runs through Invoke and the direct one leave one equal entry each, hence three.
  EXPECT_EQ(log, (Log(3, "20000 1 1024 null 0: i4 0")));
  com::ComPtr<IErrorInfo> info;
  // The direct call leaves its details in the thread's error object, which names the interface
  // that failed; fetching it also removes it from the thread.
  ASSERT_EQ(GetErrorInfo(0, info.Receive()), S_OK);
  GUID guid{};
  info->GetGUID(&guid);
  EXPECT_EQ(guid, ITavMeasureBase::Iid());
}

// The test control has neither export settings nor a component model: its export members refuse
// without touching what they were given.
TEST_F(MeasureControlTest, ExportMembersWithoutExportSettingsAnswerUnexpected) {
  BSTR locale = nullptr;
  EXPECT_EQ(measure->get_ExportLocale(&locale), E_UNEXPECTED);
  EXPECT_EQ(locale, nullptr);
  // The null pointer is noticed before the absent settings, hence a different code from the call
  // above.
  EXPECT_EQ(measure->get_ExportLocale(nullptr), E_POINTER);
  // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a write of either value would show.
  VARIANT_BOOL flag = 7;
  EXPECT_EQ(measure->get_ExportUseExtrapolatedFlag(&flag), E_UNEXPECTED);
  EXPECT_EQ(flag, 7);
  EXPECT_EQ(measure->put_ExportToClipboard(VARIANT_TRUE), E_UNEXPECTED);
  EXPECT_EQ(measure->ExecuteExport(), E_UNEXPECTED);
  EXPECT_EQ(measure->ExecuteExportSample(), E_UNEXPECTED);
}

// A refusal by the companion interface is recorded where the base interface reads it: both share
// the control's one last error.
TEST_F(MeasureControlTest, TheCustomCompanionRefusesABadTypeWithALastError) {
  com::ComPtr<ITavMeasureBaseCustom> custom;
  ASSERT_EQ(measure->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid()), S_OK);
  EXPECT_EQ(custom->put_MeasurementType(3), E_INVALIDARG);
  LONG code = 0;
  EXPECT_EQ(LastError(code), "Invalid measurement type: 3");
  EXPECT_EQ(code, E_INVALIDARG);
  EXPECT_EQ(measure->GetLastMeasError(nullptr, nullptr), E_POINTER);
  HINSTANCE instance = nullptr;
  EXPECT_EQ(custom->GetModuleInstance(&instance), E_UNEXPECTED) << "made outside a server library";
  EXPECT_EQ(custom->put_Offline(VARIANT_TRUE), S_OK);
  VARIANT_BOOL offline = VARIANT_FALSE;
  EXPECT_EQ(custom->get_Offline(&offline), S_OK);
  EXPECT_EQ(offline, VARIANT_TRUE);
}

// Each call fails for a different reason: one argument where the member takes six, an id that no
// member has, and a text that cannot be converted to the number expected.
TEST_F(MeasureControlTest, BadCallsThroughInvokeAreRefusedByTheTable) {
  EXPECT_EQ(Invoke(tavdispid::kCreateMeasurement, DISPATCH_METHOD, {Text("a")}, nullptr), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Invoke(0x7777, DISPATCH_METHOD, {}, nullptr), DISP_E_MEMBERNOTFOUND);
  VARIANT count;
  VariantInit(&count);
  EXPECT_EQ(Invoke(tavdispid::kGetAnalyzerTermCount, DISPATCH_METHOD, {Text("not a number")}, &count),
            DISP_E_TYPEMISMATCH);
}

TEST_F(MeasureControlTest, PropertiesByDispidTravelThroughTheSetupsStreamAndBack) {
  IqzPropertyAccess& properties = *control;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R8;
  value.dblVal = 2.5;
  ASSERT_EQ(properties.PutProperty(kDispidStartDelay, value), S_OK);
  com::ComPtr<IStream> stream;
  ASSERT_EQ(CreateStreamOnMemory(stream.Receive()), S_OK);
  const std::vector<std::int32_t> dispids{kDispidStartDelay, kDispidUseMaxError};
  CqzMeasSetupBase& setup = control->model.fake.setup;
  ASSERT_EQ(setup.SaveProperties(control, stream.Get(), dispids), 0);
  // The live value moves away from the saved one; otherwise a load that did nothing would still
  // find 2.5.
  EXPECT_EQ(measure->put_StartDelay(7), S_OK);
  // Saving leaves the stream positioned after the written data, so it must be rewound before
  // loading.
  LARGE_INTEGER start{0};
  ASSERT_EQ(stream->Seek(start, STREAM_SEEK_SET, nullptr), S_OK);
  ASSERT_EQ(setup.LoadProperties(control, stream.Get(), dispids), 0);
  double delay = 0;
  EXPECT_EQ(measure->get_StartDelay(&delay), S_OK);
  EXPECT_EQ(delay, 2.5);

  EXPECT_EQ(properties.GetProperty(0x7777, &value), DISP_E_MEMBERNOTFOUND);
  LONG code = 0;
  // 30583 is 0x7777 in decimal.
  EXPECT_EQ(LastError(code), "Property not available: DISPID = 30583");
  EXPECT_EQ(code, DISP_E_MEMBERNOTFOUND);
}

// A long 1 goes in and a VT_BOOL comes out as VARIANT_TRUE, which is -1. The type information must
// agree with that, so the second half looks up the declared types of two members.
TEST_F(MeasureControlTest, FlagsTravelAsBooleansThroughInvoke) {
  VARIANT flag;
  VariantInit(&flag);
  flag.vt = VT_I4;
  flag.lVal = 1;
  EXPECT_EQ(Invoke(kDispidUseMaxError, DISPATCH_PROPERTYPUT, {flag}, nullptr), S_OK);
  VARIANT use;
  VariantInit(&use);
  ASSERT_EQ(Invoke(kDispidUseMaxError, DISPATCH_PROPERTYGET, {}, &use), S_OK);
  EXPECT_EQ(use.vt, VT_BOOL);
  EXPECT_EQ(use.boolVal, VARIANT_TRUE);
  com::ComPtr<ITypeInfo> info;
  ASSERT_EQ(measure->GetTypeInfo(0, 0, info.Receive()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  int flags = 0;
  for (UINT index = 0; index < attributes->cFuncs; ++index) {
    FUNCDESC* description = nullptr;
    ASSERT_EQ(info->GetFuncDesc(index, &description), S_OK);
    if (description->memid == kDispidSetTermInvolved) {
      ASSERT_EQ(description->cParams, 3);
      EXPECT_EQ(description->lprgelemdescParam[0].tdesc.vt, VT_I2);
      EXPECT_EQ(description->lprgelemdescParam[2].tdesc.vt, VT_BOOL);
      ++flags;
    }
    if (description->memid == tavdispid::kIsCopyAvailable) {
      EXPECT_EQ(description->elemdescFunc.tdesc.vt, VT_BOOL);
      ++flags;
    }
    info->ReleaseFuncDesc(description);
  }
  info->ReleaseTypeAttr(attributes);
  // Proves that both members were found; a loop that met neither would otherwise pass without
  // checking anything.
  EXPECT_EQ(flags, 2);
}

// Follows the path of a container that knows only the object: class information, then each
// implemented interface through its reference handle, picked by its flags.
TEST_F(MeasureControlTest, AContainerFindsTheDefaultSourceInterfaceThroughTheClassInfo) {
  com::ComPtr<IProvideClassInfo> provider;
  ASSERT_EQ(measure->QueryInterface(IProvideClassInfo::Iid(), provider.ReceiveVoid()), S_OK);
  com::ComPtr<ITypeInfo> info;
  ASSERT_EQ(provider->GetClassInfo(info.Receive()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
  EXPECT_EQ(attributes->guid, kTestMeasureClsid);
  EXPECT_EQ(attributes->wTypeFlags & TYPEFLAG_FCONTROL, TYPEFLAG_FCONTROL);
  IID source{}, base{};
  for (UINT index = 0; index < attributes->cImplTypes; ++index) {
    INT flags = 0;
    HREFTYPE reference = 0;
    com::ComPtr<ITypeInfo> implemented;
    ASSERT_EQ(info->GetImplTypeFlags(index, &flags), S_OK);
    ASSERT_EQ(info->GetRefTypeOfImplType(index, &reference), S_OK);
    ASSERT_EQ(info->GetRefTypeInfo(reference, implemented.Receive()), S_OK);
    TYPEATTR* interfaceAttributes = nullptr;
    ASSERT_EQ(implemented->GetTypeAttr(&interfaceAttributes), S_OK);
    EXPECT_EQ(interfaceAttributes->typekind, TKIND_DISPATCH);
    // The flags are compared whole, not as a mask: default is 1 and source is 2, so the event
    // interface has 3 and the base interface exactly 1.
    if (flags == (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) source = interfaceAttributes->guid;
    if (flags == IMPLTYPEFLAG_FDEFAULT) base = interfaceAttributes->guid;
  }
  EXPECT_EQ(source, kEventsIid);
  EXPECT_EQ(base, ITavMeasureBase::Iid());
  INT flags = 0;
  // Valid indexes end at cImplTypes - 1, so the count itself is the first one out of range.
  EXPECT_EQ(info->GetImplTypeFlags(attributes->cImplTypes, &flags), TYPE_E_ELEMENTNOTFOUND);
  // A coclass describes interfaces and no functions, so the request is refused by kind and the
  // null pointer is not reached.
  EXPECT_EQ(info->GetFuncDesc(0, nullptr), TYPE_E_WRONGTYPEKIND);
  com::ComPtr<ITypeInfo> names;
  ASSERT_EQ(measure->GetTypeInfo(0, 0, names.Receive()), S_OK);
  EXPECT_EQ(names->GetRefTypeInfo(0, info.Receive()), TYPE_E_ELEMENTNOTFOUND) << "an interface implements none";
}

}  // namespace
