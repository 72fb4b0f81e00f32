// qzLimitsAttributes.h - the pass/fail limits among a component's attributes: one subject of the
// component's limits, read and changed under a lock whose end its observers hear of once
//   class CqzOLEVMeasModelAttributes : public CqzMeasModelAttributesBase,
//                                      public CqzLimitsAttributes_t<CqzOLEVDataPassFailAnalysis> {...};
//   { auto lock = attributes.LockPassFail(); lock.GetObject().SetThresholdUnits(Watts); }
#pragma once

#include "qzSubjectLock.h"
#include "qzValueSubject.h"

template <class Limits>
class CqzLimitsAttributes_t {
 public:
  using LimitsSubject = NqzTools::CqzClassSubject<Limits>;
  using LimitsLock = NqzTools::CqzClassSubjectLock<LimitsSubject>;

  LimitsSubject& GetPassFailAnalysis() { return limits_; }
  LimitsLock LockPassFail() { return LimitsLock(limits_); }

 protected:
  LimitsSubject limits_;
};
