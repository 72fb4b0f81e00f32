// eventsink_test.cpp - the component's events on their way to the C callback: completion and data
// with the value 0, state with its state, everything else and everything without a callback
// dropped
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "com/variant.h"
#include "measapi/eventsink.h"

namespace {

const IID kEvents = {0x3371F78B, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};

struct Call {
  std::int32_t handle, userValue, code, value;
  bool operator==(const Call&) const = default;
};
std::vector<Call> calls;
void Record(std::int32_t handle, std::int32_t userValue, std::int32_t code, std::int32_t value) {
  calls.push_back({handle, userValue, code, value});
}

// Fires the event with one long argument.
HRESULT Fire(measapi::MeasEventSink& sink, DISPID event, LONG argument) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = argument;
  DISPPARAMS params{&value, nullptr, 1, 0};
  return sink.Invoke(event, kEvents, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

TEST(EventSinkTest, PassesCompletionDataAndStateEventsAndDropsTheRest) {
  calls.clear();
  measapi::MeasEventSink sink(kEvents);
  EXPECT_EQ(Fire(sink, 20002, 3), S_OK);  // no callback yet: dropped
  EXPECT_TRUE(calls.empty());
  sink.Set(Record, 41, 7);
  EXPECT_EQ(Fire(sink, 20000, 5), S_OK);
  EXPECT_EQ(Fire(sink, 20001, 1024), S_OK);
  EXPECT_EQ(Fire(sink, 20002, 3), S_OK);
  EXPECT_EQ(Fire(sink, 20003, 50), S_OK);  // progress
  EXPECT_EQ(Fire(sink, 1, 1), S_OK);
  sink.Set(Record, 42, 7);  // a later registration replaces the user value
  EXPECT_EQ(Fire(sink, 20002, 4), S_OK);
  sink.Set(nullptr, 0, 7);
  EXPECT_EQ(Fire(sink, 20000, 0), S_OK);
  EXPECT_EQ(calls, (std::vector<Call>{{7, 41, 20000, 0}, {7, 41, 20001, 0}, {7, 41, 20002, 3}, {7, 42, 20002, 4}}));
}

// Each event passed on is announced to the debugger first; a dropped one is not.
TEST(EventSinkTest, AnnouncesEveryEventItPassesOnToTheDebugger) {
  calls.clear();
  measapi::MeasEventSink sink(kEvents);
  sink.Set(Record, 1, 2);
  setenv("VYRKESSDEBUGGEROUTPUT", "1", 1);
  testing::internal::CaptureStderr();
  for (DISPID event : {20000, 20001, 20002, 20003}) Fire(sink, event, 1);
  const std::string written = testing::internal::GetCapturedStderr();
  unsetenv("VYRKESSDEBUGGEROUTPUT");
  EXPECT_EQ(written,
            "Firing Measurement Complete Event 1\nFiring Data Available Event 1\n"
            "Firing Measurement State Change Event 1\n");
}

TEST(EventSinkTest, AnswersForItsInterfacesWithoutCountingReferences) {
  measapi::MeasEventSink sink(kEvents);
  void* object = nullptr;
  for (const IID& iid : {IID_IUnknown, IDispatch::Iid(), kEvents}) {
    EXPECT_EQ(sink.QueryInterface(iid, &object), S_OK);
    EXPECT_EQ(object, static_cast<IDispatch*>(&sink));
  }
  EXPECT_EQ(sink.QueryInterface(IClassFactory::Iid(), &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(sink.AddRef(), 1u);
  EXPECT_EQ(sink.Release(), 1u);
}

}  // namespace
