// kessschemegeneral.h - the port-scheme handler: object numbers and terminal connections
#pragma once

#include "rigmodel/kessadmtransactionhdlg.h"

// The handler of the port and terminal commands: the ports of the device under test, each
// with its terminals connected to module pins. The other handlers take unique object numbers
// from it and have it drop a terminal's pin when a channel combination claims the pin; the
// handler that serves the port commands supplies the ports.
class KessSchemeGeneral : public KessAdmTransActionHdlg {
public:
  // The counter, which then advances by one; it starts at 100.
  int NextUid();
  // The terminal of the port keeps no pin: listIndex 0 data ports, 1 pulse ports (above 1
  // nothing happens).
  virtual ExState ClearTerminalPin(int listIndex, int portNumber, int terminalNumber,
                                   ConditionList& conditions) = 0;

private:
  int nextUid_ = 100;
};
