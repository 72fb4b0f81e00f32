// pinwalk.h - the pins of the configuration's clock-group model, in model order
#pragma once

#include <functional>

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;
class KessConfiguration;

// Where a pin lies in the clock-group model; indexes from 0.
struct ConnectorPlace {
  unsigned group;
  unsigned module;
  unsigned connector;
  const Dstring& pin;
};

// Visits every connector of every module of every clock group, in that order, until the
// visitor answers false.
void ForEachPin(KessConfiguration& configuration, const std::function<bool(const ConnectorPlace&)>& visit);

// Whether the pin has the property in the current command context; false once worst is 2.
bool PinHasProperty(const char* property, const Dstring& pin, ExState& worst,
                    ConditionList& conditions);

// Of two front-end properties, the one that is the first to be found on count pins in model
// order (each pin is tested for both); null when neither is.
const char* FirstPropertyOnPins(KessConfiguration& configuration, const char* first,
                                const char* second, unsigned count, ExState& worst,
                                ConditionList& conditions);
