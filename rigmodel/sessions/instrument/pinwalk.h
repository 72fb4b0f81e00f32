// pinwalk.h - the pins of the configuration's clock-group model, in model order
#pragma once

#include <functional>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class KessConfiguration;

// Where a pin lies in the clock-group model (indexes from 0), and its pin id "%02d%02d%03d"
// of clock group, module and connector, each counted from 1.
struct ConnectorPlace {
  unsigned group;
  unsigned module;
  unsigned connector;
  Dstring pin;
};

// Visits every connector of every module of every clock group, in that order, until the
// visitor answers false. The pin ids are the signals that module discovery defines for the
// connectors, which the terminals and pin lists take.
void ForEachPin(KessConfiguration& configuration, const std::function<bool(const ConnectorPlace&)>& visit);

// Whether the pin has the property in the current command context; false once worst is 2.
bool PinHasProperty(const char* property, const Dstring& pin, ExState& worst,
                    ConditionList& conditions);

// Of two front-end properties, the one that is the first to be found on count pins in model
// order (each pin is tested for both); null when neither is.
const char* FirstPropertyOnPins(KessConfiguration& configuration, const char* first,
                                const char* second, unsigned count, ExState& worst,
                                ConditionList& conditions);
