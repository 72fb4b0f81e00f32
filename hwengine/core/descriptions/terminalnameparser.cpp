// terminalnameparser.cpp - splitting a terminal description "name,type,port,terminal"
#include "hwengine/descriptions/terminalnameparser.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr PortType kPortTypeWhenMissing = 2;

std::vector<std::string> Split(const Dstring& text) {
  std::vector<std::string> fields;
  std::string field;
  const char* p = text.c_str();
  for (; *p; ++p) {
    if (*p != ',') {
      field += *p;
    } else if (!field.empty()) {
      fields.push_back(field);
      field.clear();
    }
  }
  if (!field.empty()) fields.push_back(field);
  return fields;
}

}  // namespace

TerminalNameParser::TerminalNameParser(const Dstring& text) : text_(text) {}

TerminalNameParser::Fields TerminalNameParser::Read() const {
  const std::vector<std::string> fields = Split(text_);
  Fields read;
  read.name = fields.size() > 0 ? fields[0].c_str() : "";
  read.type = fields.size() > 1 ? static_cast<PortType>(std::strtol(fields[1].c_str(), nullptr, 10))
                                : kPortTypeWhenMissing;
  read.port = fields.size() > 2 ? std::strtoul(fields[2].c_str(), nullptr, 10) : 0;
  read.terminal = fields.size() > 3 ? std::strtoul(fields[3].c_str(), nullptr, 10) : 0;
  return read;
}

void TerminalNameParser::Parse(Dstring& name, PortType& type, unsigned long& portNumber,
                               unsigned long& terminalNumber) const {
  const Fields read = Read();
  name = read.name;
  type = read.type;
  portNumber = read.port;
  terminalNumber = read.terminal;
}

Dstring TerminalNameParser::GetTermName() const {
  return Read().name;
}

PortType TerminalNameParser::GetPortType() const {
  return Read().type;
}

unsigned long TerminalNameParser::GetPortNum() const {
  return Read().port;
}

unsigned long TerminalNameParser::GetTermNum() const {
  return Read().terminal;
}
