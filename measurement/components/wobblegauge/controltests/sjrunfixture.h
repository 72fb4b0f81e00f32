// sjrunfixture.h - the spectral-jitter control created by class id from its server library, with
// a measurement on the demonstration system whose analyzer port "SJRX" alone is involved, and a
// sink that records the control's events
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"
#include "control/sinks.h"
#include "controlrunfixture.h"
#include "sharedserver.h"
#include "wobblegauge/qzMeasureSpectralJitter.h"

// The recording sink, answering the spectral-jitter events' interface.
class JitterEventSink : public EventSink {
 public:
  using EventSink::EventSink;
  HRESULT QueryInterface(REFIID iid, void** object) override {
    return com::Object<IDispatch>::QueryInterface(iid == kMeasureSpectralJitterEventsIid ? IDispatch::Iid() : iid,
                                                  object);
  }
};

using Control = com::ComPtr<IqzMeasureSpectralJitter>;

class SpecJitRunTest : public ControlRunFixture<IqzMeasureSpectralJitter, DemoJitterSession> {
 protected:
  SpecJitRunTest() : ControlRunFixture("lib/libwobblegauge_server.so", kMeasureSpectralJitterClsid, "sjrun") {}

  // Creates the measurement and leaves only the analyzer port's terminal involved; its port id.
  SHORT CreateMeasurement() {
    BSTR texts[5] = {com::BstrFromUtf8("LOCALHOST"), com::BstrFromUtf8(DemoJitterSession::Port()),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    const HRESULT created =
        control_->CreateMeasurementEx(texts[0], texts[1], texts[2], texts[3], texts[4], 0, MeasTypeAll);
    for (BSTR text : texts) SysFreeString(text);
    EXPECT_EQ(created, S_OK) << LastError();
    SHORT ports = 0;
    EXPECT_EQ(control_->GetAnalyzerPortCount(&ports), S_OK);
    SHORT receiver = 0;
    for (SHORT index = 0; index < ports; ++index) {
      SHORT id = 0;
      EXPECT_EQ(control_->GetPortId(index, &id), S_OK);
      BSTR name = nullptr;
      EXPECT_EQ(control_->GetAnalyzerPortName(id, &name), S_OK);
      const bool mine = com::Utf8FromBstr(name) == "SJRX";
      SysFreeString(name);
      if (mine) receiver = id;
      EXPECT_EQ(control_->SetPortInvolved(id, mine ? VARIANT_TRUE : VARIANT_FALSE), S_OK) << LastError();
    }
    return receiver;
  }
};
