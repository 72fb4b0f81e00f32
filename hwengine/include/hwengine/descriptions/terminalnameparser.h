// terminalnameparser.h - splitting a terminal description "name,type,port,terminal"
#pragma once

#include "basetypes/dstring.h"

// The kind number of a port as terminal descriptions give it.
using PortType = int;

// Reads a terminal description of up to four comma-separated fields: name, port type,
// port number and terminal number. Consecutive commas count as one and a leading comma is
// skipped; missing fields give "", port type 2 and numbers 0.
//
//   TerminalNameParser parser(text);   // "DATA_IN,0,1,5"
//   if (parser.GetPortType() == 0 && parser.GetPortNum() == 1) ...
//
// Each getter parses the text anew.
class TerminalNameParser {
public:
  explicit TerminalNameParser(const Dstring& text);

  void Parse(Dstring& name, PortType& type, unsigned long& portNumber,
             unsigned long& terminalNumber) const;
  Dstring GetTermName() const;
  PortType GetPortType() const;
  unsigned long GetPortNum() const;
  unsigned long GetTermNum() const;

private:
  struct Fields {
    Dstring name;
    PortType type = 0;
    unsigned long port = 0;
    unsigned long terminal = 0;
  };
  Fields Read() const;

  Dstring text_;
};
