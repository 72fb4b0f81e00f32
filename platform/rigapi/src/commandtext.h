// commandtext.h - the program message of a call row, with its arguments checked and put in
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace rigapi {

struct CallRow;

// One argument of an exported function, as the caller gave it.
struct ArgValue {
  ArgValue(const char* value) : text(value) {}
  ArgValue(std::int32_t value) : integer(value) {}
  ArgValue(double value) : real(value) {}

  const char* text = nullptr;
  std::int32_t integer = 0;
  double real = 0;
};

// The row's command with the arguments in place, every unit preceded by prefix (":VYR" or the
// handle, ":_API"). False when an argument is missing or could change what the command does:
// a quote in a text, a ";" outside quotes in an expression, a control character.
bool BuildCommand(const CallRow& row, const std::string& prefix, std::initializer_list<ArgValue> values,
                  std::string& message);

}  // namespace rigapi
