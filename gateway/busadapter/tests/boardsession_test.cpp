// boardsession_test.cpp - opening the board classes: session texts, addresses, time-out codes
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "boardfixture.h"
#include "busadapter/gpibni488.h"
#include "busadapter/gpibvisa.h"
#include "gpibsim/ni488.h"

namespace {

using SessionTest = BoardFixture;

TEST(Ni488TimeoutTest, MillisecondsRoundUpToTheNextCode) {
  const struct {
    int milliseconds;
    int code;
  } cases[] = {{-5, 6}, {0, 6}, {3, 6}, {4, 7}, {1000, 11}, {1001, 12}, {1000000, 17}, {1000001, -1}};
  for (const auto& c : cases) EXPECT_EQ(CGPIB_ni488::TimeoutCode(c.milliseconds), c.code) << c.milliseconds;
}

TEST_F(SessionTest, Ni488SetTimeoutAboveTheLastCodeLeavesTheBoardAlone) {
  CGPIB_ni488 board;
  Open(board);
  board.SetTimeout(1000000);
  EXPECT_EQ(GpibSimNi488TimeoutCode("GPIB1"), 17);
  board.SetTimeout(1000001);
  EXPECT_EQ(GpibSimNi488TimeoutCode("GPIB1"), 17);
  board.SetTimeout(4);
  EXPECT_EQ(GpibSimNi488TimeoutCode("GPIB1"), 7);
}

TEST_F(SessionTest, SessionTextsNameInterfaceAndAddress) {
  CGPIB_ni488 ni;
  EXPECT_STREQ(ni.GetSessionInfo(), "");
  Open(ni);
  EXPECT_STREQ(ni.GetSessionInfo(), "NI-488.2: GPIB1 is in non-controller mode, p-address = 7");
  CGPIB_Visa visa;
  EXPECT_STREQ(visa.GetSessionInfo(), "");
  visa.SetLogFile(log_.get());
  ASSERT_EQ(visa.Init("gpib0,cmdr", "5"), 1) << LogText();
  EXPECT_STREQ(visa.GetSessionInfo(), "NI-VISA: GPIB0::INTFC is open, p-address = 5");
  const std::string log = LogText();
  EXPECT_TRUE(std::regex_search(
      log, std::regex("^[01][0-9]/[0-3][0-9]/[0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-6][0-9] : Try to Open GPIB1 "
                      "in non-commander mode\r\n")))
      << log;
  EXPECT_NE(log.find("Interface successfully opened: NI-488.2: GPIB1"), std::string::npos) << log;
  EXPECT_NE(log.find("Try to Open GPIB0::INTFC in non-commander mode"), std::string::npos) << log;
}

TEST_F(SessionTest, AddressWithoutDigitsIsZeroAndNoCommaOpensError) {
  CGPIB_ni488 ni;
  ni.SetLogFile(log_.get());
  ASSERT_EQ(ni.Init("GPIB2,cmdr", "x7"), 1);
  EXPECT_STREQ(ni.GetSessionInfo(), "NI-488.2: GPIB2 is in non-controller mode, p-address = 0");
  CGPIB_Visa visa;
  visa.SetLogFile(log_.get());
  ASSERT_EQ(visa.Init("gpib0", "5"), 1);
  EXPECT_STREQ(visa.GetSessionInfo(), "NI-VISA: ERROR::INTFC is open, p-address = 5");
}

TEST_F(SessionTest, AnInterfaceInUseIsNotOpenedAndVisaSaysWhy) {
  CGPIB_ni488 first;
  Open(first);
  CGPIB_ni488 second;
  EXPECT_EQ(second.Init("GPIB1,cmdr", "7"), 0);
  EXPECT_STREQ(second.GetSessionInfo(), "");
  CGPIB_Visa visa;
  visa.SetLogFile(log_.get());
  EXPECT_EQ(visa.Init("GPIB1,cmdr", "7"), 0);
  EXPECT_NE(LogText().find("Cannot Open GPIB1::INTFC: Insufficient location information"), std::string::npos);
  visa.CleanUp();
  EXPECT_NE(LogText().find("Cannot Close the Device Session: The given session or object reference is invalid."),
            std::string::npos);
}

TEST_F(SessionTest, VisaLogsEachFailedCloseAndForgetsBothSessions) {
  CGPIB_Visa visa;
  Open(visa);
  visa.CleanUp();
  const std::string closeFailed = "Cannot Close the Device Session:";
  EXPECT_EQ(LogText().find(closeFailed), std::string::npos);
  visa.CleanUp();
  const std::string log = LogText();
  const std::size_t first = log.find(closeFailed);
  ASSERT_NE(first, std::string::npos);
  const std::size_t second = log.find(closeFailed, first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(log.find(closeFailed, second + 1), std::string::npos);
}

TEST(Ni488DriverTest, WithoutTheDriverLibraryInitFails) {
  // A fresh process: the driver library is bound once per process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::setenv("VYRKESSNI488LIB", "libgpibsim_missing.so", 1);
        CGPIB_ni488 board;
        std::exit(!CGPIB_ni488::DriverInstalled() && board.Init("GPIB0,cmdr", "1") == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
