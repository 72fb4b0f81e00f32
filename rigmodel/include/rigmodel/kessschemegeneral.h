// kessschemegeneral.h - the port-scheme handler: object numbers, ports and terminal connections
#pragma once

#include "rigmodel/kessadmtransactionhdlg.h"

class ChanList;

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

  // What the default port setups and the use-case switches of the instrument application
  // use. Port kinds 1 and 3 are data ports, 2 and 4 pulse ports; list index 0 the data
  // ports, 1 the pulse ports; ports and terminals count from 1.
  // Appends a port with the terminals "T1" to "T<terminals>" at the end of its list.
  virtual ExState AppendPort(int kind, const Dstring& type, const Dstring& name,
                             unsigned terminals, int species, ConditionList& conditions) = 0;
  virtual unsigned GetPortCount(int listIndex) const = 0;
  // Connects a terminal of a port to a pin after the scheme's checks.
  virtual ExState ConnectTerminal(int listIndex, unsigned port, const Dstring& handle,
                                  const Dstring& pin, unsigned terminal,
                                  ConditionList& conditions) = 0;
  // Records the pins, in order, as the pins of consecutive terminals from the port and
  // terminal on, going on with the following ports.
  virtual ExState RecordPinList(const ChanList& pins, int listIndex, unsigned port,
                                unsigned firstTerminal, ConditionList& conditions) = 0;
  // Destroys every port of both lists.
  virtual ExState DeleteAllPorts(ConditionList& conditions) = 0;
  // The multiplexing mode word: 1 after the multiplexer use case, 2 after the
  // demultiplexer use case, else 0.
  int GetMuxMode() const { return muxMode_; }
  void SetMuxMode(int mode) { muxMode_ = mode; }

private:
  int nextUid_ = 100;
  int muxMode_ = 0;
};
