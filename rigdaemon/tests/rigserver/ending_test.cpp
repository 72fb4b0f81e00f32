// ending_test.cpp - ending the server: waiting for running commands, ending when idle, the table
#include "rawclient.h"
#include "runningserver.h"
#include "scriptedmodel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(EndingTest, ShutdownWaitsForTheRunningCommandAndSendsItsAnswer) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  RawClient running(server.Port());
  RawClient idle(server.Port());
  idle.Send("IDLE\r");
  idle.ReadFrame();
  running.Send("WAIT LONG\r");
  ASSERT_TRUE(model.WaitUntil([&] { return model.Waiting() == 1; }));

  server.Server().RequestShutdown();
  // The idle client goes at once and nobody new gets in; the running command goes on.
  EXPECT_TRUE(idle.WaitForClose());
  EXPECT_FALSE(RawClient(server.Port()).Connected());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(server.Ended());
  EXPECT_TRUE(server.WaitForLog("There are still clients connected, do you really want to shut down the server? Yes"));

  model.Release();
  EXPECT_EQ(running.ReadFrame(), "  0\tdone\r");
  EXPECT_TRUE(running.WaitForClose());
  EXPECT_TRUE(server.Shutdown());
  EXPECT_EQ(model.Died().size(), 2u);
  EXPECT_EQ(model.Terminating().size(), 2u);
}

TEST(EndingTest, ShutdownWithoutClientsEndsAtOnceWithoutAsking) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  EXPECT_TRUE(server.Shutdown());
  EXPECT_EQ(server.Log().find("do you really want"), std::string::npos);
}

TEST(EndingTest, LastClientLeavingEndsTheServerOnlyWhenAskedTo) {
  for (bool exitWhenIdle : {false, true}) {
    ScriptedModel model;
    ServerSettings settings = RunningServer::LoopbackSettings();
    settings.exitWhenIdle = exitWhenIdle;
    RunningServer server(model, settings);
    ASSERT_TRUE(server.Opened());
    {
      RawClient client(server.Port());
      client.Send("BYE\r");
      client.ReadFrame();
    }
    ASSERT_TRUE(server.WaitForLog("All clients have disconnected"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    model.WaitUntil([&] { return server.Ended() == exitWhenIdle; });
    EXPECT_EQ(server.Ended(), exitWhenIdle);
    EXPECT_TRUE(server.Shutdown());
  }
}

TEST(EndingTest, ClientTableShowsEveryClientWithItsCounters) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  RawClient first(server.Port());
  RawClient second(server.Port());
  first.Send("BIG 2048\r");
  first.ReadFrame();
  second.Send("WAIT\r");
  ASSERT_TRUE(model.WaitUntil([&] { return model.Waiting() == 1; }));
  server.Server().RequestClientTable();
  EXPECT_TRUE(server.WaitForLog("Clients: 2, Active: 1, Port: " + std::to_string(server.Port()) +
                                ", Bytes Received: 14, Bytes Sent: 2.00k, Total Bytes: 2.01k"))
      << server.Log();
  EXPECT_TRUE(server.WaitForLog("Client 0: Hostname LOCALHOST, IP-Address 127.0.0.1, Bytes Received: 9, Bytes Sent: 2.00k"));
  EXPECT_TRUE(server.WaitForLog("Client 1: Hostname LOCALHOST, IP-Address 127.0.0.1, Bytes Received: 5, Bytes Sent: 0"));
  model.Release();
  second.ReadFrame();
}

}  // namespace
