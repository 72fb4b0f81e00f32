// pinwalk.h - the pins of the configuration's clock-group model, in model order
#pragma once

#include <functional>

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
