// qzEYEControlModel.h - the eye model as its control's run worker and support objects see it,
// with the measurement period that the eye keeps as its unit interval
#pragma once

#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/qzMeasRunModelImpl.h"

class CqzEYEControlModel : public CqzMeasRunModelImpl<CqzEYEMeasModel> {
 public:
  using CqzMeasRunModelImpl::CqzMeasRunModelImpl;

  void SetMeasPeriod(double period) override { GetAttributes().SetUnitInterval(period); }
  double GetMeasPeriod() override { return CqzEYEMeasModel::GetMeasPeriod(); }
};
