// measurementtype_test.cpp - the eye-opening control's measurement type changed as a container
// changes it, on the demonstration system of the shared firmware server: the threshold-valued
// limits start again at 0 in the new type's unit, and their observers are not told
#include <gtest/gtest.h>

#include "../tests/notificationcount.h"
#include "com/bstr.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "lastmeaserror.h"
#include "sharedserver.h"

namespace {

TEST(EyeMeasurementTypeTest, ANewTypeStartsTheThresholdLimitsAtZeroInItsUnitWithoutTellingTheirObservers) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  com::ComPtr<IqzMeasureEyeOpening> eye;
  ASSERT_EQ(CqzMeasureEyeOpening::CreateInstance(nullptr, IqzMeasureEyeOpening::Iid(), eye.ReceiveVoid()), S_OK);
  BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(DemoEyeSession::Port()), com::BstrFromUtf8("DEMO"),
                   com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
  const HRESULT created = eye->CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
  for (BSTR text : texts) SysFreeString(text);
  ASSERT_EQ(created, S_OK) << LastMeasErrorText(eye.Get());
  ASSERT_EQ(eye->SetMinThresholdEyeOpening(0.25, Volts), S_OK);
  ASSERT_EQ(eye->SetMinSampleThreshold(-0.5, Volts), S_OK);
  ASSERT_EQ(eye->SetMaxSampleThreshold(0.5, Volts), S_OK);

  NotificationCount limitsTold(
      static_cast<CqzMeasureEyeOpening*>(eye.Get())->GetEyeModel().GetAttributes().GetPassFailAnalysis());
  com::ComPtr<ITavMeasureBaseCustom> custom;
  ASSERT_EQ(eye->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid()), S_OK);
  ASSERT_EQ(custom->put_MeasurementType(MeasTypeOptical), S_OK) << LastMeasErrorText(eye.Get());
  EXPECT_EQ(limitsTold.count(), 0);

  const struct {
    const char* limit;
    HRESULT (IqzMeasureEyeOpening::*get)(double*, ThresholdUnitEnums*);
  } limits[] = {{"MinThresholdEyeOpening", &IqzMeasureEyeOpening::GetMinThresholdEyeOpening},
                {"MinSampleThreshold", &IqzMeasureEyeOpening::GetMinSampleThreshold},
                {"MaxSampleThreshold", &IqzMeasureEyeOpening::GetMaxSampleThreshold}};
  for (const auto& limit : limits) {
    double value = -1;
    ThresholdUnitEnums unit = Volts;
    ASSERT_EQ((eye.Get()->*limit.get)(&value, &unit), S_OK) << limit.limit;
    EXPECT_EQ(value, 0) << limit.limit;
    EXPECT_EQ(unit, Watts) << limit.limit;
  }
}

}  // namespace
