// numbertext.h - numbers of commands and answers written and read the same way in every locale
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rigapi {

// The whole text as one number that fits the type (a leading "+" allowed); false, with value
// untouched, for anything else.
bool ParseNumber(std::string_view text, std::int16_t& value);
bool ParseNumber(std::string_view text, std::int32_t& value);
bool ParseNumber(std::string_view text, double& value);

// Appends the shortest text that reads back as value ("1.5", "1e-05"); false for an infinite or
// undefined value, which no command takes.
bool AppendNumber(double value, std::string& out);

}  // namespace rigapi
