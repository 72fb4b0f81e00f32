// capi_test.cpp - the C99 client of the automation libraries run against the firmware server
// program serving the demonstration system, with the bit-error-ratio, eye-opening, output timing,
// output level and spectral-jitter components registered in the test's registry
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

// The components' server libraries registered in the test's registry while it lives.
class RegisteredServers {
 public:
  explicit RegisteredServers(std::vector<std::string> libraries) : libraries_(std::move(libraries)) {
    for (const std::string& library : libraries_)
      EXPECT_EQ(com::RegisterServerLibrary(VyrBuildTreePath(library), false), S_OK) << library;
  }
  ~RegisteredServers() {
    for (const std::string& library : libraries_) com::RegisterServerLibrary(VyrBuildTreePath(library), true);
  }
  RegisteredServers(const RegisteredServers&) = delete;
  RegisteredServers& operator=(const RegisteredServers&) = delete;

 private:
  std::vector<std::string> libraries_;
};

// Runs the C99 client with the arguments; every check in it must hold. Under the leak checker the
// client's exit check skips thread-local storage: the checker's tracer crashes on the dynamic TLS
// of the component libraries the client loads with dlopen (it finds no leak with it skipped).
void ExpectClientPasses(const std::string& arguments) {
  const ProgramRun run =
      RunProgram("LSAN_OPTIONS=\"${LSAN_OPTIONS}:use_tls=0\" " + VyrBuildTreePath("bin/capi_program") + " " + arguments);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("0 failed checks"), std::string::npos) << run.output;
}

TEST(CApiProgramTest, AC99ClientRunsTheEyeOutputTimingAndOutputLevelMeasurementsOnTheDemonstrationSystem) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  const RegisteredServers servers(
      {"lib/libirisgauge_server.so", "lib/libskewgauge_server.so", "lib/libswinggauge_server.so"});
  const simulateddut::Link link = DemoEyeLink();
  ExpectClientPasses("eye " + DemoEyeSession::Port() + " " + std::to_string(link.zeroLevel) + " " +
                     std::to_string(link.oneLevel));
}

TEST(CApiProgramTest, AC99ClientRunsSavesAndLoadsTheBitErrorRatioMeasurementOnTheDemonstrationSystem) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  const RegisteredServers servers({"lib/liberrgauge_server.so"});
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("capi-ber-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  ExpectClientPasses("ber " + DemoEyeSession::Port() + " " + folder.string());
  std::filesystem::remove_all(folder);
}

TEST(CApiProgramTest, AC99ClientRunsTheFastEyeMaskMeasurementOnTheDemonstrationSystem) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  const RegisteredServers servers({"lib/libstencilgauge_server.so"});
  ExpectClientPasses("fem " + DemoEyeSession::Port());
}

TEST(CApiProgramTest, AC99ClientRunsTheSpectralJitterMeasurementOnTheDemonstrationSystem) {
  DemoJitterSession demo;
  ASSERT_TRUE(demo.Open());
  const RegisteredServers servers({"lib/libwobblegauge_server.so"});
  ExpectClientPasses("spectral " + DemoJitterSession::Port());
}

}  // namespace
