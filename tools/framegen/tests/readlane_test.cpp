// readlane_test.cpp - one lane read back as state characters from a scripted server
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framegen/segmenttransfer.h"
#include "scriptedsession.h"

namespace {

using ReadLaneTest = ScriptedSessionTest;

TEST_F(ReadLaneTest, EveryDigitBecomesTwoStatesOfFourOrFourBinaryStates) {
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 1,0,1,3,HEX", 0, "6F");
  char text[5];
  EXPECT_EQ(ReadLaneText(session, 1, text, 4, "0K1R", 7), 5);
  EXPECT_STREQ(text, "K1RR");
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 0,0,0,7,HEX", 0, "A5");
  char bits[9];
  EXPECT_EQ(ReadLaneText(session, 0, bits, 8, "01", 7), 9);
  EXPECT_STREQ(bits, "10100101");
}

// The answer holds more digits than the count asks for: the lane buffer is never overrun.
TEST_F(ReadLaneTest, DigitsBeyondTheCountAreIgnored) {
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 0,0,0,5,HEX", 0, "FFFFFFFFFFFFFFFFFFFFFFFF");
  char lane[8];
  std::memset(lane, '#', sizeof lane);
  EXPECT_EQ(ReadLaneText(session, 0, lane, 6, "01", 7), 7);
  EXPECT_STREQ(lane, "111111");
  EXPECT_EQ(lane[7], '#');
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 0,0,0,2,HEX", 0, "6F");
  EXPECT_EQ(ReadLaneText(session, 0, lane, 3, "0K1R", 7), 4);
  EXPECT_STREQ(lane, "K1R");
}

// A lane longer than one answer can carry is read in parts of 4096 digits; a part answered short
// ends the lane there.
TEST_F(ReadLaneTest, ALongLaneIsReadInPartsOf4096Digits) {
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 2,0,2,16383,HEX", 0, std::string(4096, 'F'));
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 2,16384,2,16391,HEX", 0, "A5");
  std::string lane(16393, '#');
  ASSERT_EQ(ReadLaneText(session, 2, lane.data(), 16392, "01", 7), 16393);
  EXPECT_EQ(lane.substr(0, 16384), std::string(16384, '1'));
  EXPECT_STREQ(lane.c_str() + 16384, "10100101");
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 0,0,0,8191,HEX", 0, std::string(4096, '6'));
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 0,8192,0,8199,HEX", 0, "F");
  ASSERT_EQ(ReadLaneText(session, 0, lane.data(), 8200, "0K1R", 7), 8195);
  EXPECT_EQ(lane.substr(8188, 6), "K1K1RR");
  EXPECT_EQ(lane[8194], '\0');
}

TEST_F(ReadLaneTest, AFailedQueryGivesItsStatusAndNoOutputGivesZero) {
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 0,0,0,3,HEX", 1, "");
  server.Add(":_API:SYST:ERR?", 0, "0,\"No error\"");
  char lane[5] = "xxxx";
  EXPECT_EQ(ReadLaneText(session, 0, lane, 4, "01", 7), QX38655_INSTRUMENT_ERROR);
  EXPECT_EQ(ReadLaneText(session, 0, nullptr, 4, "01", 7), 0);
}

}  // namespace
