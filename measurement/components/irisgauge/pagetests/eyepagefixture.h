// eyepagefixture.h - one of the eye-opening control's pages on a headless window, editing a real
// eye-opening control that can create its measurement on the shared firmware server's
// demonstration system; its site recorded and its message boxes answered OK and recorded
#pragma once

#include <string>

#include "com/bstr.h"
#include "irisgauge/qzEYEPropPages.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "lastmeaserror.h"
#include "pages/controlpagefixture.h"
#include "sharedserver.h"

template <class Page>
class EyePageFixture : public ControlPageFixture<CqzMeasureEyeOpening, IqzMeasureEyeOpening, Page> {
  using Base = ControlPageFixture<CqzMeasureEyeOpening, IqzMeasureEyeOpening, Page>;

 protected:
  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    Base::SetUp();
    this->area.bottom = 460;
  }
  void TearDown() override {
    Base::TearDown();
    demo_.Close();
  }
  // The eye measurement on the demonstration system, its eye port's first terminal alone taking
  // part.
  void Create() {
    BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(DemoEyeSession::Port()),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    const HRESULT created = eye->CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
    for (BSTR text : texts) SysFreeString(text);
    ASSERT_EQ(created, S_OK) << LastMeasErrorText(eye.Get());
    SHORT port = 0;
    InvolvePortOnly(eye.Get(), "EYERX", true, port);
  }
  // The measurement type as a user's container sets it.
  void SetMeasurementType(MeasTypeEnums type) {
    com::ComPtr<ITavMeasureBaseCustom> custom;
    ASSERT_EQ(eye->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid()), S_OK);
    ASSERT_EQ(custom->put_MeasurementType(type), S_OK) << LastMeasErrorText(eye.Get());
  }
  double Delay(HRESULT (IqzMeasureEyeOpening::*get)(double*, TimingUnitEnums*), TimingUnitEnums& units) {
    double value = 0;
    EXPECT_EQ((eye.Get()->*get)(&value, &units), S_OK);
    return value;
  }
  double Threshold(HRESULT (IqzMeasureEyeOpening::*get)(double*, ThresholdUnitEnums*), ThresholdUnitEnums& units) {
    double value = 0;
    EXPECT_EQ((eye.Get()->*get)(&value, &units), S_OK);
    return value;
  }

  DemoEyeSession demo_;
  com::ComPtr<IqzMeasureEyeOpening>& eye = this->control;
};
