// rowcall.h - running one call row on a session: command, exchange, answer into the outputs
#pragma once

#include "commandtext.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rigapi {

// Where the answer of a query goes; the row's answer kind says which member is used.
struct Output {
  std::int32_t size = 0;
  char* text = nullptr;
  std::int32_t* integer = nullptr;
  double* real = nullptr;
  std::int16_t* flag = nullptr;
};

inline Output TextOutput(std::int32_t size, char* text) { return {size, text, nullptr, nullptr, nullptr}; }
inline Output IntegerOutput(std::int32_t* value) { return {0, nullptr, value, nullptr, nullptr}; }
inline Output RealOutput(double* value) { return {0, nullptr, nullptr, value, nullptr}; }
inline Output FlagOutput(std::int16_t* value) { return {0, nullptr, nullptr, nullptr, value}; }

// Runs the row of the exported function on the session: its status. An output buffer is
// emptied before anything else can fail, so that the caller never reads an old answer; a
// number is written only when the whole answer is one.
std::int32_t RunRow(std::string_view function, std::int32_t session,
                    std::initializer_list<ArgValue> values, Output output = {});

// Runs the row and gives its whole answer, for the calls that take it apart themselves.
std::int32_t RunRowAnswer(std::string_view function, std::int32_t session,
                          std::initializer_list<ArgValue> values, std::string& answer);

}  // namespace rigapi
