// textout_test.cpp - texts handed out into a caller's buffer: whole when they fit, else cut with
// the terminator in the last byte and no UTF-8 sequence split
#include <gtest/gtest.h>

#include <string>

#include "measapi/textout.h"

namespace {

TEST(TextOutTest, CopiesWholeOrCutsBeforeTheLastByteWithoutSplittingASequence) {
  const struct {
    const char* text;
    int size;
    std::string expected;  // the whole buffer after the copy
  } cases[] = {
      {"abc", 4, std::string("abc\0", 4)},                 // bufferSize - 1 bytes: whole
      {"abc", 6, std::string("abc\0\0\0", 6)},             // shorter: whole, the rest zero
      {"abcd", 4, std::string("abc\0", 4)},                // bufferSize bytes: cut
      {"abcdef", 1, std::string("\0", 1)},                 // room for the terminator only
      {"", 2, std::string("\0\0", 2)},                     // the empty text
      {"a\xC3\xA9", 3, std::string("a\0\0", 3)},           // é would be split: left out
      {"a\xC3\xA9", 4, std::string("a\xC3\xA9\0", 4)},     // é fits
      {"\xE2\x82\xAC\xE2\x82\xAC", 6, std::string("\xE2\x82\xAC\0\0\0", 6)},  // € € cut after one
      {"\xF0\x9F\x98\x80x", 4, std::string("\0\0\0\0", 4)},  // a four-byte sequence never split
  };
  for (const auto& c : cases) {
    std::string buffer(static_cast<std::size_t>(c.size), 'x');
    measapi::CopyTextOut(c.text, buffer.data(), c.size);
    EXPECT_EQ(buffer, c.expected) << c.text << " into " << c.size;
  }
}

}  // namespace
