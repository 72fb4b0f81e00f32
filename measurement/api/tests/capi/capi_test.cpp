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

// A folder of the test's own for the client's files, removed with it.
class ClientFolder {
 public:
  explicit ClientFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ClientFolder() { std::filesystem::remove_all(path_); }
  ClientFolder(const ClientFolder&) = delete;
  ClientFolder& operator=(const ClientFolder&) = delete;
  std::string Path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Runs the C99 client with the arguments; every check in it must hold. Under the leak checker the
// client's exit check skips thread-local storage: the checker's tracer crashes on the dynamic TLS
// of the component libraries the client loads with dlopen (it finds no leak with it skipped).
std::string ExpectClientPasses(const std::string& arguments) {
  const ProgramRun run =
      RunProgram("LANG=en_US.UTF-8 LSAN_OPTIONS=\"${LSAN_OPTIONS}:use_tls=0\" " + VyrBuildTreePath("bin/capi_program") +
                 " " + arguments);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("0 failed checks"), std::string::npos) << run.output;
  return run.output;
}

// The export the client announced ("exported <file> <points>") read by Python's csv module with
// the delimiter ";": a row heads the column, and as many rows after it begin with a number as the
// terminal had points; its second line is the version line.
void ExpectExported(const std::string& output, const std::string& file, const std::string& firstColumn) {
  const std::string announced = "exported " + file + " ";
  const std::size_t at = output.find(announced);
  ASSERT_NE(at, std::string::npos) << output;
  const std::string points = output.substr(at + announced.size(), output.find('\n', at) - at - announced.size());
  const std::string script = file + ".py";
  std::FILE* out = std::fopen(script.c_str(), "w");
  ASSERT_NE(out, nullptr);
  std::fputs("import csv, sys\n"
             "rows = list(csv.reader(open(sys.argv[1], newline=''), delimiter=';'))\n"
             "start = next(i for i, r in enumerate(rows) if r[:1] == [sys.argv[2]]) + 1\n"
             "def number(cell):\n"
             "    try:\n"
             "        return float(cell) == float(cell)\n"
             "    except ValueError:\n"
             "        return False\n"
             "print(sum(1 for r in rows[start:] if r and number(r[0])))\n",
             out);
  std::fclose(out);
  EXPECT_EQ(RunProgram("/usr/bin/python3 " + script + " " + file + " '" + firstColumn + "'").output, points + "\n")
      << RunProgram("head -20 " + file).output;
  // The header's version line names the component library's product version.
  EXPECT_EQ(RunProgram("sed -n 2p " + file).output, "Version:;5.2\r\n") << RunProgram("head -3 " + file).output;
}

TEST(CApiProgramTest, AC99ClientRunsTheEyeOutputTimingAndOutputLevelMeasurementsOnTheDemonstrationSystem) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  const RegisteredServers servers(
      {"lib/libirisgauge_server.so", "lib/libskewgauge_server.so", "lib/libswinggauge_server.so"});
  const simulateddut::Link link = DemoEyeLink();
  const ClientFolder folder("capi-eye");
  const std::string output = ExpectClientPasses("eye " + DemoEyeSession::Port() + " " + std::to_string(link.zeroLevel) +
                                                " " + std::to_string(link.oneLevel) + " " + folder.Path());
  ExpectExported(output, folder.File("eye.txt"), "Delay");
  ExpectExported(output, folder.File("dutout.txt"), "Delay");
  ExpectExported(output, folder.File("olev.txt"), "Threshold");
}

TEST(CApiProgramTest, AC99ClientRunsSavesAndLoadsTheBitErrorRatioMeasurementOnTheDemonstrationSystem) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  const RegisteredServers servers({"lib/liberrgauge_server.so"});
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("capi-ber-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  ExpectExported(ExpectClientPasses("ber " + DemoEyeSession::Port() + " " + folder.string()),
                 (folder / "ber.txt").string(), "Interval Number");
  std::filesystem::remove_all(folder);
}

TEST(CApiProgramTest, AC99ClientRunsTheFastEyeMaskMeasurementOnTheDemonstrationSystem) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  const RegisteredServers servers({"lib/libstencilgauge_server.so"});
  const ClientFolder folder("capi-fem");
  ExpectExported(ExpectClientPasses("fem " + DemoEyeSession::Port() + " " + folder.Path()), folder.File("fem.txt"),
                 "Delay");
}

TEST(CApiProgramTest, AC99ClientRunsTheSpectralJitterMeasurementOnTheDemonstrationSystem) {
  DemoJitterSession demo;
  ASSERT_TRUE(demo.Open());
  const RegisteredServers servers({"lib/libwobblegauge_server.so"});
  const ClientFolder folder("capi-spectral");
  ExpectExported(ExpectClientPasses("spectral " + DemoJitterSession::Port() + " " + folder.Path()),
                 folder.File("specjit.txt"), "Frequency");
}

}  // namespace
