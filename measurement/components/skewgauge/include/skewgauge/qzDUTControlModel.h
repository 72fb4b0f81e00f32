// qzDUTControlModel.h - the output timing model as its control's run worker and support objects
// see it, with the measurement period that it keeps as its unit interval
#pragma once

#include "qzframework/qzMeasRunModelImpl.h"
#include "skewgauge/qzDUTMeasModel.h"

class CqzDUTControlModel : public CqzMeasRunModelImpl<CqzDUTMeasModel> {
 public:
  using CqzMeasRunModelImpl::CqzMeasRunModelImpl;

  void SetMeasPeriod(double period) override { GetDUTAttributes().SetUnitInterval(period); }
  double GetMeasPeriod() override { return GetDUTAttributes().GetPeriod(); }
};
