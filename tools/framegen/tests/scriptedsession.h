// scriptedsession.h - a platform session on a scripted server with the system "SYS" selected as
// the handle "_API"
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "rigapi/qx38655.h"
#include "scriptedserver/scriptedserver.h"

class ScriptedSessionTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.Opened());
    server.Add(":VYR:INST:HAND:CRE? API,\"KESS\",\"SYS\"", 0, "_API");
    server.Add(":VYR:INST:HAND:DEST _API", 0, "");
    ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &session), 0);
    ASSERT_EQ(qx38655_connect(session, "127.0.0.1", std::to_string(server.Port()).c_str()), 0);
    ASSERT_EQ(qx38655_systemSelect(session, "SYS", "KESS"), 0);
  }
  void TearDown() override { qx38655_close(session); }

  ScriptedServer server;
  std::int32_t session = 0;
};
