// textorder.h - whether a text holds given parts one after the other (log files read back)
#pragma once

#include <initializer_list>
#include <string>

// The first part that does not follow the parts before it in text; "" when all of them do.
//   EXPECT_EQ(FirstPartOutOfOrder(log, {"opened", "closed"}), "") << log;
inline std::string FirstPartOutOfOrder(const std::string& text, std::initializer_list<const char*> parts) {
  std::size_t at = 0;
  for (const char* part : parts) {
    at = text.find(part, at);
    if (at == std::string::npos) return part;
  }
  return "";
}
