// eventsupport_test.cpp - the control's event support: property-notify sinks asked in order
// until one refuses, events invoked on every dispatch sink with their arguments in reverse order,
// the last sink's answer, and the dirty flag
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "qzframework/qzTavMeasEventBaseSupport.h"
#include "sinks.h"

namespace {

// The connection points want a container as their owner. This one answers E_NOTIMPL to both
// lookups, so a test reaches the points through the control's members or FindPoint.
class Container : public com::Object<IConnectionPointContainer> {
 public:
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT FindConnectionPoint(REFIID, IConnectionPoint**) override { return E_NOTIMPL; }
};

// The base handed to the support template, which fills in GetEventSupport. The tests go through
// that call, so they use the support by its interface rather than by the control's own methods.
struct SupportOnly {
  virtual ~SupportOnly() = default;
  virtual IqzTavMeasEventBaseSupport* GetEventSupport() = 0;
};

// A control with both connection points (or, when told, without the property-notify one).
class EventControl : public CqzTavMeasEventBaseSupportImpl<EventControl, SupportOnly> {
 public:
  // The container comes first because each point is built with a reference to it. The proxy is
  // given the events point as a plain pointer, so that point has to be attached before it is
  // passed on. With false, properties stays null.
  explicit EventControl(bool propertyPoint = true) {
    container.Attach(new Container);
    if (propertyPoint) properties.Attach(new com::ConnectionPoint(*container.Get(), IPropertyNotifySink::Iid()));
    events.Attach(new com::ConnectionPoint(*container.Get(), kEventsIid));
    proxy.SetConnectionPoint(events.Get());
  }
  // Null is the answer for an unknown interface, and also for the property-notify one when the
  // control was built without that point.
  com::ConnectionPoint* FindPoint(const IID& iid) {
    if (iid == IPropertyNotifySink::Iid()) return properties.Get();
    return iid == kEventsIid ? events.Get() : nullptr;
  }
  CqzMeasEventProxy& GetEventProxy() { return proxy; }
  void FireViewChange() { log.push_back("view change"); }
  bool GetRequiresSave() const { return dirty; }
  void SetRequiresSave(bool value) { dirty = value; }
  void SendOnDataChange(DWORD flags) { log.push_back("data change " + std::to_string(flags)); }

  // The log goes in as the last argument of each sink, so all sinks of a control write into one
  // list and the order between them can be compared.
  template <class Sink, class... Args>
  void Connect(com::ConnectionPoint& point, Args&&... args) {
    com::ComPtr<Sink> sink;
    sink.Attach(new Sink(std::forward<Args>(args)..., log));
    DWORD cookie = 0;
    // The local pointer lets go of the sink on return, so after that it lives by the reference the
    // point takes in Advise. A failed assertion ends only this helper, not the test that called
    // it.
    ASSERT_EQ(point.Advise(sink.Get(), &cookie), S_OK);
  }

  // Declared before the points, so it is released after them.
  com::ComPtr<Container> container;
  com::ComPtr<com::ConnectionPoint> properties;
  com::ComPtr<com::ConnectionPoint> events;
  CqzMeasEventProxy proxy;
  // Starts true so that a cleared flag shows the call arrived.
  bool dirty = true;
  Log log;
};

// The first sink answers S_FALSE, so the second logs no request. A change notice has no such veto
// and reaches both. The logged 15951 is 0x3E4F in decimal.
TEST(EventSupportTest, TheFirstRefusingSinkEndsTheRequestRound) {
  EventControl control;
  control.Connect<PropertySink>(*control.properties.Get(), "first", S_FALSE);
  control.Connect<PropertySink>(*control.properties.Get(), "second", S_OK);
  IqzTavMeasEventBaseSupport& support = *control.GetEventSupport();
  EXPECT_EQ(support.FireOnRequestEdit(0x3E4F), S_FALSE);
  EXPECT_EQ(support.FireOnChanged(-1), S_OK);
  EXPECT_EQ(control.log, (Log{"first request 15951", "first changed -1", "second changed -1"}));
}

// Two different gaps are covered: a point that exists but has no sinks, and no property-notify
// point at all. Both grant the edit with S_OK, and an event without sinks gives 0.
TEST(EventSupportTest, WithoutSinksOrPointRequestsAreGrantedAndEventsAnswerNothing) {
  EventControl control;
  EXPECT_EQ(control.GetEventSupport()->FireOnRequestEdit(5), S_OK);
  EXPECT_EQ(control.GetEventSupport()->FireMeasurementComplete(2), 0);
  EventControl withoutPoint(false);
  EXPECT_EQ(withoutPoint.GetEventSupport()->FireOnRequestEdit(5), S_OK);
  EXPECT_EQ(withoutPoint.GetEventSupport()->FireOnChanged(5), S_OK);
  EXPECT_TRUE(control.log.empty());
}

// The sinks answer 11 and 22 in the order they were connected, and 22 comes back. Every event is
// logged twice, once per sink. Progress is fired as number, text, fraction and arrives as r8,
// bstr, i4, the last argument first.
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
