// frontendreads.h - front-end reads on request: a DAC word and the parameter curve text
#pragma once

#include "hwengine/objectmodel/pinbound.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/readonlyproperty.h"

// "DAC_ACCESS": the caller's parcel names the DAC in item 0 and gets its word as item 1, read
// with sub-code 36875 + the DAC number after the pin is selected. A parcel without the DAC
// number is refused with FW_ERR_DIRECT_ACCESS_REQUEST and nothing is read.
class RdPropR23XXaDacAccess : public PinBound<Property> {
public:
  using PinBound::PinBound;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// "PARAM_CURVE": the front end's parameter curve text (sub-code 65542, or 65543 when the
// caller's parcel holds one non-zero selector); "" when the module answers no text.
class RdPropR231xCurve : public PinBound<ReadOnlyProperty> {
public:
  using PinBound::PinBound;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};
