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

TEST_F(ReadLaneTest, AFailedQueryGivesItsStatusAndNoOutputGivesZero) {
  server.Add(":_API:EDIT:SEGM7:PATT:DATA? 0,0,0,3,HEX", 1, "");
  server.Add(":_API:SYST:ERR?", 0, "0,\"No error\"");
  char lane[5] = "xxxx";
  EXPECT_EQ(ReadLaneText(session, 0, lane, 4, "01", 7), QX38655_INSTRUMENT_ERROR);
  EXPECT_EQ(ReadLaneText(session, 0, nullptr, 4, "01", 7), 0);
}

}  // namespace
