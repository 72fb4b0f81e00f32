// blockanswer_test.cpp - definite-length block answers read into floats: exact payloads only
#include "blockanswer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Floats(std::initializer_list<float> values) {
  std::string bytes(values.size() * sizeof(float), '\0');
  std::memcpy(bytes.data(), std::data(values), bytes.size());
  return bytes;
}

TEST(BlockAnswerTest, ACompleteBlockOfTheAskedCountIsCopied) {
  const std::string payload = Floats({1.5f, -2.25f, 0.0f});
  for (const std::string& header : {std::string("#212"), std::string("#3012"), std::string("#9000000012")}) {
    float values[3] = {-1, -1, -1};
    ASSERT_TRUE(rigapi::ReadFloatBlock(header + payload, 3, values)) << header;
    EXPECT_EQ(values[0], 1.5f);
    EXPECT_EQ(values[1], -2.25f);
    EXPECT_EQ(values[2], 0.0f);
  }
}

TEST(BlockAnswerTest, AnythingButThatBlockLeavesTheValuesUntouched) {
  const std::string payload = Floats({1.5f, 2.5f});
  struct Case {
    std::string answer;
    int count;
  };
  const Case cases[] = {
      {"", 2},                                       // no answer
      {"1.5,2.5", 2},                                // the text form
      {"#08" + payload, 2},                          // indefinite length
      {"#A8" + payload, 2},                          // no digit count
      {"#18" + payload.substr(0, 7), 2},             // cut short
      {"#18" + payload + "x", 2},                    // bytes past the length
      {"#2" + std::string("0x") + payload, 2},       // a length that is no number
      {"#19" + payload, 2},                          // a length past the answer's end
      {"#18" + payload, 3},                          // fewer floats than asked
      {"#18" + payload, 1},                          // more floats than asked
      {"#27" + payload.substr(0, 7), 2},             // a length that is no whole float
      {"#5", 2},                                     // digits promised, none there
  };
  for (const Case& c : cases) {
    float values[3] = {-1, -1, -1};
    EXPECT_FALSE(rigapi::ReadFloatBlock(c.answer, c.count, values)) << c.answer;
    EXPECT_EQ(values[0], -1);
    EXPECT_EQ(values[1], -1);
    EXPECT_EQ(values[2], -1);
  }
}

}  // namespace
