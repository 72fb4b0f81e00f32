// qzOLEVControlModel.h - the output level model as its control's run worker and support objects
// see it; the measurement has no period of its own
#pragma once

#include "qzframework/qzMeasRunModelImpl.h"
#include "swinggauge/qzOLEVMeasModel.h"

class CqzOLEVControlModel : public CqzMeasRunModelImpl<CqzOLEVMeasModel> {
 public:
  using CqzMeasRunModelImpl::CqzMeasRunModelImpl;

  void SetMeasPeriod(double) override {}
  double GetMeasPeriod() override { return 0.0; }
};
