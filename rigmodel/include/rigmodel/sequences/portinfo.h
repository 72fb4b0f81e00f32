// portinfo.h - where the terminals of one port lead during a compile, and the port's widths
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

// The record of one port of the port scheme for one compile: for each terminal, in terminal
// order, its clock group, module and connector (all from 1) and the number of data traces it
// carries. The block rules find each terminal's module info through it and read the port's
// widths from it.
//   PortInfo port(3, "OUTPUT_PORT");
//   port.SetTerminalPin(0, "0102001");
//   port.SetTerminalWidth(0, 2);
//   unsigned width = port.TotalWidth();  // 2 + 1 + 1
class PortInfo : public RWCollectable {
public:
  // The clock group number of a terminal that is not connected.
  static constexpr int kNotConnected = 999;

  struct TerminalRecord {
    int group = kNotConnected;
    int module = 0;
    int connector = 0;
    int width = 0;
  };

  PortInfo(unsigned terminals, const Dstring& typeText);

  const Dstring& GetTypeText() const { return typeText_; }
  unsigned TerminalCount() const { return static_cast<unsigned>(records_.size()); }

  // The operations on terminal index t (from 0); an index past the port reads as an
  // unconnected terminal and is not written.
  bool IsConnected(unsigned t) const;
  void GetPinNumbers(unsigned t, int& group, int& module, int& connector) const;
  int GetWidth(unsigned t) const;
  // An empty pin disconnects the terminal; otherwise the pin "%02d%02d%03d" gives clock group,
  // module and connector (a pin that does not read so leaves the terminal unconnected).
  void SetTerminalPin(unsigned t, const Dstring& pin);
  void SetTerminalWidth(unsigned t, int width);

  // The terminals up to and including the last connected one; 0 when none is connected.
  unsigned ConnectedCount() const;
  // The widths of those terminals, an unconnected one counting 1.
  unsigned TotalWidth() const;
  // ConnectedCount times the one width that every connected terminal has; -1 when two
  // connected terminals differ.
  int UniformWidthProduct() const;

private:
  std::vector<TerminalRecord> records_;
  Dstring typeText_;
  // Cached results; 0 is not computed. A change of a terminal drops them.
  mutable unsigned totalWidth_ = 0;
  mutable int uniformProduct_ = 0;
};
