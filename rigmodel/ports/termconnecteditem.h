// termconnecteditem.h - one connection of the port scheme: a terminal and its pin
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

// The terminal (list index 0 data, 1 pulse; port and terminal from 1) that holds a pin. A
// connect command keeps the scheme's connections before it and the ones it moves.
class TermConnectedToItem : public RWCollectable {
public:
  TermConnectedToItem(int listIndex, unsigned long port, unsigned long terminal,
                      const Dstring& pin)
      : listIndex(listIndex), port(port), terminal(terminal), pin(pin) {}

  int listIndex;
  unsigned long port;
  unsigned long terminal;
  Dstring pin;
};
