// deskewlimits.cpp - the limit checks of the cable and zero-point deskew of a channel
#include "drivers/deskew/deskewlimits.h"

#include "basetypes/conditionlistloader.h"
#include "hwengine/objectmodel/property.h"

ExState DeskewLimitHandler::Link(ConditionList& conditions) {
  return GetProperty(propertyName_, property_, conditions);
}

ExState DeskewLimitHandler::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return StartupError(conditions, propertyName_);
  const float value = property_->NewValue().f();
  if (-limit_ <= value && value <= limit_) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token_);
  loader.ConditionArgument(static_cast<double>(value));
  loader.ConditionArgument(static_cast<double>(-limit_));
  loader.ConditionArgument(static_cast<double>(limit_));
  loader.ConditionArgument(GetShortPinName());
  loader.ConditionDone();
  return 2;
}
