// calltable.h - the rows of the C API's instrument calls: one row per exported function
#pragma once

#include <cstdint>
#include <string_view>

namespace rigapi {

// How an argument goes into the command text.
enum class Arg : std::uint8_t {
  Text,        // a quoted string; no quote or control character inside
  Word,        // a keyword or choice such as ON, MEM, AFT: letters, digits and "_" only
  Group,       // a port group: "DATA" becomes PDAT
  Integer,     // a 32-bit integer in decimal
  Real,        // a double
  Expression,  // a parenthesised expression such as a sequence: balanced, no ";" outside quotes
  Query,       // a SCPI query of the caller, sent below the session's handle unchanged
};

// What the answer gives back.
enum class Answer : std::uint8_t {
  None,      // a setting command: nothing
  Text,      // the answer as it stands
  Unquoted,  // the answer without its enclosing double quotes
  Integer,   // an nr1 into a 32-bit integer
  Real,      // a number into a double
  Flag,      // an nr1 into a 16-bit value
};

// Where the command goes: to the meta application "VYR", below the session's selected handle, or
// to the measurement application "MEAS".
enum class Scope : std::uint8_t { Meta, System, Meas };

constexpr int kMaxArgs = 6;

// command: the SCPI text with {0} to {5} where the arguments go; units separated by ";" each
// get the scope's prefix. A row without a command answers the not-supported status: the
// instrument has no command for it.
struct CallRow {
  const char* function;
  Scope scope;
  const char* command;
  Arg args[kMaxArgs];
  std::uint8_t argCount;
  Answer answer;
};

// The row of the exported function of that name, null when there is none.
const CallRow* FindRow(std::string_view function);

}  // namespace rigapi
