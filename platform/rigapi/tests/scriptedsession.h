// scriptedsession.h - a C API session on a scripted server with the system "SYS" selected as
// handle "_API", the fixture of the tests that script the server's answers
#pragma once

#include "rigapi/qx38655.h"
#include "scriptedserver/scriptedserver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

class ScriptedSessionTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Opened());
    server_.Add(":VYR:INST:HAND:CRE? API,\"KESS\",\"SYS\"", 0, "_API");
    server_.Add(":VYR:INST:HAND:DEST _API", 0, "");
    ASSERT_EQ(qx38655_init("VXI::0::INSTR", 0, 0, &session_), 0);
    const std::string port = std::to_string(server_.Port());
    ASSERT_EQ(qx38655_connect(session_, "127.0.0.1", port.c_str()), 0);
    ASSERT_EQ(qx38655_systemSelect(session_, "SYS", "KESS"), 0);
  }
  void TearDown() override { qx38655_close(session_); }

  struct ErrorEntry {
    std::int32_t code;
    const char* text;
  };
  // The session's error queries give these entries, in order.
  void ExpectErrors(std::initializer_list<ErrorEntry> expected) {
    for (const ErrorEntry& entry : expected) {
      std::int32_t code = 99;
      char text[128];
      ASSERT_EQ(qx38655_error_query(session_, &code, sizeof text, text), 0);
      EXPECT_EQ(code, entry.code);
      EXPECT_STREQ(text, entry.text);
    }
  }

  ScriptedServer server_;
  std::int32_t session_ = 0;
};
