// crlflines.h - exported text split into its CR LF lines, checking that nothing follows the last
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> Lines(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> lines;
  const std::string text(bytes.begin(), bytes.end());
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}
