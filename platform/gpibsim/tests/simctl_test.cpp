// simctl_test.cpp - the controller tool in its own process drives a board in this one
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

#include "gpibsim/simboard.h"
#include "vyrbuildtree.h"

namespace {

// Runs the tool with the arguments and gives back its standard output and exit code.
std::pair<std::string, int> RunTool(const std::string& arguments) {
  std::FILE* tool = ::popen((VyrBuildTreePath("bin/gpibsimctl") + " " + arguments).c_str(), "r");
  std::string output;
  if (tool == nullptr) return {output, -1};
  char chunk[256];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, tool)) > 0) output.append(chunk, n);
  return {output, ::pclose(tool)};
}

TEST(SimCtlTest, QueryAndClearAcrossProcesses) {
  ::setenv("VYRKESSGPIBSIM", ("simctl" + std::to_string(::getpid())).c_str(), 1);
  auto board = gpibsim::SimBoard::Open("GPIB5");
  ASSERT_NE(board, nullptr);
  board->SetTimeout(10000);
  auto query = std::async(std::launch::async, [] { return RunTool("GPIB5 query '*IDN?'"); });
  char buffer[1024];
  const gpibsim::ReadResult message = board->Read(buffer, sizeof buffer);
  ASSERT_EQ(message.status, gpibsim::BoardStatus::Ok);
  EXPECT_EQ(std::string(buffer, message.count), "*IDN?\n");
  EXPECT_EQ(message.end, gpibsim::ReadEnd::End);
  std::size_t written = 0;
  ASSERT_EQ(board->Write("VYR,SIM\n", 8, written), gpibsim::BoardStatus::Ok);
  EXPECT_EQ(query.get(), std::make_pair(std::string("VYR,SIM\n"), 0));

  EXPECT_EQ(RunTool("GPIB5 clear").second, 0);
  EXPECT_TRUE(board->TakeClearEvent());
  EXPECT_NE(RunTool("GPIB5 wrong").second, 0);
}

}  // namespace
