// externalattenuator.h - the range check of an output's external attenuator
#pragma once

#include "drivers/shared/onepropertyhandler.h"

// Keeps "OUT_EXTERNAL_ATTENUATOR" of the pin within 0 to 120 dB; a value held unchanged passes.
class ExternalAttenuatorHandler : public OnePropertyHandler {
public:
  ExternalAttenuatorHandler()
      : OnePropertyHandler("OUT_EXTERNAL_ATTENUATOR", 0, Binding::kOptionalAtPin) {}

  ExState Validate(ConditionList& conditions) override;
};
