// capi_test.cpp - the C99 client of the automation libraries run against the firmware server
// program serving the demonstration system, with the eye-opening and output level components
// registered in the test's registry
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "com/server.h"
#include "demolink.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"

namespace {

// The program's output and exit status.
struct ProgramRun {
  std::string output;
  int status = -1;
};

ProgramRun RunProgram(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  char chunk[4096];
  for (std::size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.output.append(chunk, got);
  run.status = pclose(pipe);
  return run;
}

TEST(CApiProgramTest, AC99ClientRunsTheEyeAndOutputLevelMeasurementsOnTheDemonstrationSystem) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  const std::string servers[] = {VyrBuildTreePath("lib/libirisgauge_server.so"),
                                 VyrBuildTreePath("lib/libswinggauge_server.so")};
  for (const std::string& server : servers) ASSERT_EQ(com::RegisterServerLibrary(server, false), S_OK) << server;
  const simulateddut::Link link = DemoEyeLink();
  const ProgramRun run = RunProgram(VyrBuildTreePath("bin/capi_program") + " " + DemoEyeSession::Port() + " " +
                             std::to_string(link.zeroLevel) + " " + std::to_string(link.oneLevel));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("0 failed checks"), std::string::npos) << run.output;
  for (const std::string& server : servers) com::RegisterServerLibrary(server, true);
}

}  // namespace
