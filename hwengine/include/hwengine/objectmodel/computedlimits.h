// computedlimits.h - base of the properties that compute their limits and maxima when asked
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;

// The four bounds a property answers: its limits and their maxima.
enum class PropertyBound { kHighLimit, kLowLimit, kHighMax, kLowMax };

// A property whose limits and maxima follow from other settings: every bound query asks the
// subclass for that one bound, which it appends to the parcel or leaves to the bounds Base
// stores (StoredBound).
//   ExState AnswerBound(PropertyBound bound, DataParcel& value, ConditionList& c) override;
template <class Base>
class ComputedLimits : public Base {
public:
  using Base::Base;

  ExState GetHLim(DataParcel& value, ConditionList& conditions) override {
    return AnswerBound(PropertyBound::kHighLimit, value, conditions);
  }
  ExState GetLLim(DataParcel& value, ConditionList& conditions) override {
    return AnswerBound(PropertyBound::kLowLimit, value, conditions);
  }
  ExState GetHMax(DataParcel& value, ConditionList& conditions) override {
    return AnswerBound(PropertyBound::kHighMax, value, conditions);
  }
  ExState GetLMax(DataParcel& value, ConditionList& conditions) override {
    return AnswerBound(PropertyBound::kLowMax, value, conditions);
  }

protected:
  virtual ExState AnswerBound(PropertyBound bound, DataParcel& value,
                              ConditionList& conditions) = 0;
  // The bound as Base answers it.
  ExState StoredBound(PropertyBound bound, DataParcel& value, ConditionList& conditions) {
    switch (bound) {
      case PropertyBound::kHighLimit:
        return Base::GetHLim(value, conditions);
      case PropertyBound::kLowLimit:
        return Base::GetLLim(value, conditions);
      case PropertyBound::kHighMax:
        return Base::GetHMax(value, conditions);
      case PropertyBound::kLowMax:
        break;
    }
    return Base::GetLMax(value, conditions);
  }
};
