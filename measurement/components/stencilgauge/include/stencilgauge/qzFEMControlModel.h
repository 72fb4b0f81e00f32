// qzFEMControlModel.h - the fast eye-mask model as its control's run worker and support objects
// see it, with the measurement period kept as the unit interval
#pragma once

#include "qzframework/qzMeasRunModelImpl.h"
#include "stencilgauge/qzFEMMeasModel.h"

class CqzFEMControlModel : public CqzMeasRunModelImpl<CqzFEMMeasModel> {
 public:
  using CqzMeasRunModelImpl::CqzMeasRunModelImpl;

  void SetMeasPeriod(double period) override { GetAttributes().SetUnitInterval(period); }
  double GetMeasPeriod() override { return GetAttributes().GetUnitInterval(); }
};
