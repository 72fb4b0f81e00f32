// qzContextAttributes.h - the shared attributes of a component whose conversion context (a
// Context with unitInterval and precision) holds the unit interval and the precision
#pragma once

#include <cstdint>

#include "qzSubjectLock.h"
#include "qzframework/qzMeasModelAttributesBase.h"

template <class Context>
class CqzContextAttributes_t : public CqzMeasModelAttributesBase {
 public:
  using ContextSubject = NqzTools::CqzClassSubject<Context>;
  using ContextLock = NqzTools::CqzClassSubjectLock<ContextSubject>;

  explicit CqzContextAttributes_t(const Context& context = Context()) : context_(context) {}

  // Each under a lock of the context, whose observers hear of it.
  void SetUnitInterval(double seconds) override {
    ContextLock lock(context_);
    lock.GetObject().unitInterval = seconds;
  }
  double GetUnitInterval() override { return context_.Value().unitInterval; }
  void SetPrecision(std::int32_t digits) override {
    ContextLock lock(context_);
    lock.GetObject().precision = digits;
  }
  std::int32_t GetPrecision() override { return context_.Value().precision; }
  ContextSubject& GetConversionContext() { return context_; }

 protected:
  ContextSubject context_;
};
