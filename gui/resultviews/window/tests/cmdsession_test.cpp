// cmdsession_test.cpp - the command window's texts: full commands, the checks, session lines
#include <gtest/gtest.h>

#include "resultwin/cmdsession.h"

namespace {

TEST(CmdTexts, FullCommandsAndTheHandleCheck) {
  EXPECT_EQ(FullCommand("", "VYR", "*IDN?"), ":VYR:*IDN?");
  EXPECT_EQ(FullCommand("L", "_GUI3", ":SGEN"), ":L:_GUI3::SGEN");
  EXPECT_TRUE(IsHandleAllowed("VYR", "_GUI3"));
  EXPECT_TRUE(IsHandleAllowed("MEAS", "_GUI3"));
  EXPECT_TRUE(IsHandleAllowed("_GUI3", "_GUI3"));
  EXPECT_FALSE(IsHandleAllowed("vyr", "_GUI3"));
  EXPECT_FALSE(IsHandleAllowed("_GUI4", "_GUI3"));
  EXPECT_EQ(FirstLine("SYST:ERR?\nsecond\r\nthird"), "SYST:ERR?");
  EXPECT_EQ(FirstLine("one\rtwo"), "one");
  EXPECT_EQ(FirstLine("plain"), "plain");
}

TEST(CmdTexts, ClientLockCommandsAreRecognisedInEveryForm) {
  const struct {
    const char* command;
    bool refused;
  } cases[] = {
      {"syst:cli:lock", true},      {":SYST:CLI:LOCK", true},        {"SYSTEM:CLIENT:UNLOCK", true},
      {"syst::cli:bloc 1", false},  {"SYST:CLI:LOCK?", false},       {"SYST:CLI:BLOCK", true},
      {"SYST:CLI:UNL", true},       {"SYST:CLI", false},             {"SYST:ERR?", false},
      {"SOUR:CLI:LOCK", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsClientLockCommand(c.command), c.refused) << c.command;
}

TEST(CmdTexts, SessionLinesGiveThePrefixHandleAndCommand) {
  const struct {
    const char* line;
    bool command;
    const char* prefix;
    const char* handle;
    const char* text;
  } cases[] = {
      {"# x", false, "", "", ""},
      {"*:SYST:ERR?", true, "", "_GUI3", "SYST:ERR?"},
      {":*:SYST:ERR?", true, "", "_GUI3", "SYST:ERR?"},
      {":vyr:inst:hand:list?", true, "", "VYR", "inst:hand:list?"},
      {":l:vyr::SGEN\r", true, "L", "VYR", ":SGEN"},
      {"SR:MEAS:CGR@:MOD", true, "SR", "MEAS", "CGR@:MOD"},
      {"VYR", true, "", "VYR", ""},
  };
  for (const auto& c : cases) {
    SessionLine parsed;
    ASSERT_EQ(ParseSessionLine(c.line, "_GUI3", parsed), c.command) << c.line;
    if (!c.command) continue;
    EXPECT_EQ(parsed.prefix, c.prefix) << c.line;
    EXPECT_EQ(parsed.handle, c.handle) << c.line;
    EXPECT_EQ(parsed.command, c.text) << c.line;
  }
}

TEST(CmdTexts, TheSessionTakesTheCommandLinesOfThePane) {
  EXPECT_EQ(SessionText("> :VYR:*IDN?\n= \"KESS\"\n\n> :_GUI3:SYST:ERR?\n= 0,\"No error\"\n"),
            ":VYR:*IDN?\n:_GUI3:SYST:ERR?\n");
  EXPECT_EQ(SessionText("= only answers\nother\n"), "");
  EXPECT_EQ(SessionPath("/tmp/run/session"), "/tmp/run/session.dcs");
  EXPECT_EQ(SessionPath("/tmp/run.d/session"), "/tmp/run.d/session");
  EXPECT_EQ(SessionPath("/tmp/s.txt"), "/tmp/s.txt");
}

}  // namespace
