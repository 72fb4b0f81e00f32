// eventsupport_test.cpp - the control's event support: property-notify sinks asked in order
// until one refuses, events invoked on every dispatch sink with their arguments in reverse order,
// the last sink's answer, and the dirty flag
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "qzframework/qzTavMeasEventBaseSupport.h"

namespace {

using Log = std::vector<std::string>;

class PropertySink : public com::Object<IPropertyNotifySink> {
 public:
  PropertySink(std::string name, HRESULT answer, Log& log) : name_(std::move(name)), answer_(answer), log_(log) {}
  HRESULT OnChanged(DISPID dispid) override {
    log_.push_back(name_ + " changed " + std::to_string(dispid));
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID dispid) override {
    log_.push_back(name_ + " request " + std::to_string(dispid));
    return answer_;
  }

 private:
  std::string name_;
  HRESULT answer_;
  Log& log_;
};

const IID kEventsIid = {0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};

// Answers the events' interface as its dispatch interface; records each call as "member flags
// locale iid-null named: argument types and values".
class EventSink : public com::Object<IDispatch> {
 public:
  EventSink(std::int32_t answer, Log& log) : answer_(answer), log_(log) {}
  HRESULT QueryInterface(REFIID iid, void** object) override {
    return com::Object<IDispatch>::QueryInterface(iid == kEventsIid ? IDispatch::Iid() : iid, object);
  }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    std::string call = std::to_string(member) + " " + std::to_string(flags) + " " + std::to_string(lcid) + " " +
                       (iid == IID_NULL ? "null" : "iid") + " " + std::to_string(params->cNamedArgs) + ":";
    for (UINT i = 0; i < params->cArgs; ++i) {
      const VARIANT& argument = params->rgvarg[i];
      if (argument.vt == VT_I4) call += " i4 " + std::to_string(argument.lVal);
      if (argument.vt == VT_R8) call += " r8 " + std::to_string(argument.dblVal);
      if (argument.vt == VT_BSTR) call += " bstr " + com::Utf8FromBstr(argument.bstrVal);
    }
    log_.push_back(call);
    result->vt = VT_I4;
    result->lVal = answer_;
    return S_OK;
  }

 private:
  std::int32_t answer_;
  Log& log_;
};

class Container : public com::Object<IConnectionPointContainer> {
 public:
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT FindConnectionPoint(REFIID, IConnectionPoint**) override { return E_NOTIMPL; }
};

struct SupportOnly {
  virtual ~SupportOnly() = default;
  virtual IqzTavMeasEventBaseSupport* GetEventSupport() = 0;
};

// A control with both connection points (or, when told, without the property-notify one).
class EventControl : public CqzTavMeasEventBaseSupportImpl<EventControl, SupportOnly> {
 public:
  explicit EventControl(bool propertyPoint = true) {
    container.Attach(new Container);
    if (propertyPoint) properties.Attach(new com::ConnectionPoint(*container.Get(), IPropertyNotifySink::Iid()));
    events.Attach(new com::ConnectionPoint(*container.Get(), kEventsIid));
    proxy.SetConnectionPoint(events.Get());
  }
  com::ConnectionPoint* FindPoint(const IID& iid) {
    if (iid == IPropertyNotifySink::Iid()) return properties.Get();
    return iid == kEventsIid ? events.Get() : nullptr;
  }
  CqzMeasEventProxy& GetEventProxy() { return proxy; }
  void FireViewChange() { log.push_back("view change"); }
  bool GetRequiresSave() const { return dirty; }
  void SetRequiresSave(bool value) { dirty = value; }
  void SendOnDataChange(DWORD flags) { log.push_back("data change " + std::to_string(flags)); }

  template <class Sink, class... Args>
  void Connect(com::ConnectionPoint& point, Args&&... args) {
    com::ComPtr<Sink> sink;
    sink.Attach(new Sink(std::forward<Args>(args)..., log));
    DWORD cookie = 0;
    ASSERT_EQ(point.Advise(sink.Get(), &cookie), S_OK);
  }

  com::ComPtr<Container> container;
  com::ComPtr<com::ConnectionPoint> properties;
  com::ComPtr<com::ConnectionPoint> events;
  CqzMeasEventProxy proxy;
  bool dirty = true;
  Log log;
};

TEST(EventSupportTest, TheFirstRefusingSinkEndsTheRequestRound) {
  EventControl control;
  control.Connect<PropertySink>(*control.properties.Get(), "first", S_FALSE);
  control.Connect<PropertySink>(*control.properties.Get(), "second", S_OK);
  IqzTavMeasEventBaseSupport& support = *control.GetEventSupport();
  EXPECT_EQ(support.FireOnRequestEdit(0x3E4F), S_FALSE);
  EXPECT_EQ(support.FireOnChanged(-1), S_OK);
  EXPECT_EQ(control.log, (Log{"first request 15951", "first changed -1", "second changed -1"}));
}

TEST(EventSupportTest, WithoutSinksOrPointRequestsAreGrantedAndEventsAnswerNothing) {
  EventControl control;
  EXPECT_EQ(control.GetEventSupport()->FireOnRequestEdit(5), S_OK);
  EXPECT_EQ(control.GetEventSupport()->FireMeasurementComplete(2), 0);
  EventControl withoutPoint(false);
  EXPECT_EQ(withoutPoint.GetEventSupport()->FireOnRequestEdit(5), S_OK);
  EXPECT_EQ(withoutPoint.GetEventSupport()->FireOnChanged(5), S_OK);
  EXPECT_TRUE(control.log.empty());
}

TEST(EventSupportTest, EventsReachEveryDispatchSinkWithTheirArgumentsInReverseOrder) {
  EventControl control;
  control.Connect<EventSink>(*control.events.Get(), 11);
  control.Connect<EventSink>(*control.events.Get(), 22);
  EXPECT_EQ(control.GetEventSupport()->FireMeasurementComplete(2), 22);
  EXPECT_EQ(control.proxy.FireMeasurementProgress(2, "Measurement Progress 100%", 1.0), 22);
  control.proxy.FireMeasDataAvailable(1);
  control.proxy.FireMeasurementState(3);
  const std::string method = " 1 1024 null 0:";
  EXPECT_EQ(control.log, (Log{"20000" + method + " i4 2", "20000" + method + " i4 2",
                              "20003" + method + " r8 1.000000 bstr Measurement Progress 100% i4 2",
                              "20003" + method + " r8 1.000000 bstr Measurement Progress 100% i4 2",
                              "20001" + method + " i4 1", "20001" + method + " i4 1", "20002" + method + " i4 3",
                              "20002" + method + " i4 3"}));
}

TEST(EventSupportTest, DirtyFlagViewAndDataNoticesGoToTheControl) {
  EventControl control;
  IqzTavMeasEventBaseSupport& support = *control.GetEventSupport();
  support.SetRequiresSave(false);
  EXPECT_FALSE(support.GetRequiresSave());
  support.FireViewChange();
  support.SendOnDataChange(0);
  EXPECT_EQ(control.log, (Log{"view change", "data change 0"}));
}

}  // namespace
