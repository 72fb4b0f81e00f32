// qzBERControlModel.h - the bit-error-ratio model as its control's run worker and support objects
// see it; the measurement has no period of its own
#pragma once

#include "errgauge/qzBERMeasModel.h"
#include "qzframework/qzMeasRunModelImpl.h"

class CqzBERControlModel : public CqzMeasRunModelImpl<CqzBERMeasModel> {
 public:
  using CqzMeasRunModelImpl::CqzMeasRunModelImpl;

  void SetMeasPeriod(double) override {}
  double GetMeasPeriod() override { return 0.0; }
};
