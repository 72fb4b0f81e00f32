// externalattenuator.h - the range check of an output's external attenuator
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

// Keeps "OUT_EXTERNAL_ATTENUATOR" of the pin within 0 to 120 dB; a value held unchanged passes.
class ExternalAttenuatorHandler : public PropertyHandler {
public:
  ExternalAttenuatorHandler() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* attenuator_ = nullptr;
};
