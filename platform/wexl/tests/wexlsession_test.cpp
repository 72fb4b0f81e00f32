// wexlsession_test.cpp - opening sessions by interface name, their settings and error reports
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "wexl/wexl.h"
#include "wexl/wexlinterfaces.h"
#include "wexlfixture.h"

namespace {

struct OpenCase {
  const char* text;
  int type;  // 0: the open fails
  int error;
};

TEST_F(WexlTest, OpensByInterfaceNameAndReportsRefusalsToTheErrorHandler) {
  ASSERT_GE(wexl::AddInterface({"lanx", "qxinst", 3}), 0);
  const OpenCase cases[] = {
      {"qxib7", kWexlInterfaceSession, kWexlOk},   {"qxib7,cmdr", kWexlCommanderSession, kWexlOk},
      {"QXIB7,CMDR", kWexlCommanderSession, kWexlOk}, {"qxib7,5", 0, kWexlBadArgument},
      {"nosuch,cmdr", 0, kWexlNoInterface},          {"lanx", 0, kWexlOpenFailed},
      {"", 0, kWexlNoInterface},
  };
  for (const OpenCase& c : cases) {
    errors_.clear();
    const int session = wexl_open(c.text);
    if (c.type == 0) {
      EXPECT_EQ(session, 0) << c.text;
      EXPECT_EQ(errors_, (std::vector<std::pair<int, int>>{{0, c.error}})) << c.text;
      continue;
    }
    ASSERT_NE(session, 0) << c.text;
    sessions_.push_back(session);
    EXPECT_TRUE(errors_.empty()) << c.text;
    int type = 0;
    const char* name = nullptr;
    EXPECT_EQ(wexl_session_type(session, &type), kWexlOk);
    EXPECT_EQ(type, c.type) << c.text;
    EXPECT_EQ(wexl_interface_name(session, &name), kWexlOk);
    EXPECT_STREQ(name, "qxib7") << c.text;
  }
  EXPECT_EQ(wexl_open(nullptr), 0);
}

TEST_F(WexlTest, ClosedSessionsAndBadArgumentsFail) {
  const int session = Open("qxib7,cmdr");
  EXPECT_EQ(wexl_timeout(session, -1), kWexlBadArgument);
  EXPECT_EQ(wexl_termchr(session, 256), kWexlBadArgument);
  EXPECT_EQ(wexl_enable_event(session, 6, 1), kWexlBadArgument);
  EXPECT_EQ(wexl_session_type(session, nullptr), kWexlBadArgument);
  EXPECT_EQ(wexl_ready(session), kWexlOk);
  EXPECT_EQ(wexl_prepare_close(session), kWexlOk);
  EXPECT_EQ(wexl_close(session), kWexlOk);
  errors_.clear();
  int type = 0;
  char buffer[4];
  int reason = 0;
  unsigned long got = 0;
  EXPECT_EQ(wexl_session_type(session, &type), kWexlBadSession);
  EXPECT_EQ(wexl_read(session, buffer, sizeof buffer, &reason, &got), kWexlBadSession);
  EXPECT_EQ(wexl_write(session, "x", 1, 1, &got), kWexlBadSession);
  EXPECT_EQ(wexl_close(session), kWexlBadSession);
  EXPECT_EQ(errors_.size(), 4u);
  sessions_.clear();
}

TEST_F(WexlTest, ErrorTextsNameEachError) {
  EXPECT_STREQ(wexl_errstr(kWexlTimeout), "Timeout occurred");
  EXPECT_STREQ(wexl_errstr(kWexlIo), "Bus I/O error");
  EXPECT_STREQ(wexl_errstr(kWexlNoInterface), "Interface not found");
  EXPECT_STREQ(wexl_errstr(9999), "Unknown error");
}

TEST_F(WexlTest, InterfaceKeysAreFoundByNameAndNamesStayUnique) {
  EXPECT_EQ(wexl::AddInterface({"QXIB7", "gpibsim", 8}), -1);
  EXPECT_EQ(wexl::AddInterface({"", "gpibsim", 8}), -1);
  const int index = wexl::AddInterface({"gpib2", "gpibsim", 2});
  EXPECT_EQ(index, 1);
  wexl::InterfaceEntry entry;
  ASSERT_TRUE(wexl::FindInterface("GPIB2", entry));
  EXPECT_EQ(entry.name, "gpib2");
  EXPECT_EQ(entry.kind, "gpibsim");
  EXPECT_EQ(entry.logicalUnit, 2);
  EXPECT_TRUE(wexl::RemoveInterface("qxib7"));
  EXPECT_FALSE(wexl::FindInterface("qxib7", entry));
  EXPECT_FALSE(wexl::RemoveInterface("qxib7"));
  // The freed key is used again.
  EXPECT_EQ(wexl::AddInterface({"qxib9", "gpibsim", 9}), 0);
}

}  // namespace
