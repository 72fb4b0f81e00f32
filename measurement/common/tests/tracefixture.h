// tracefixture.h - tests of trace lines through the real trace server, each case in a child
// process because tracing once off stays off for the whole process
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "com/activation.h"
#include "com/server.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "vyrbuildtree.h"

namespace {

// The trace sink server library of this build tree.
std::string TraceSinkLibrary() { return VyrBuildTreePath("lib/libplatform_tracesink.so"); }

constexpr const char* kLogging = "Software\\Corvanth\\Logging";
constexpr const char* kProgramKey = "Software\\Corvanth\\Logging\\qzcommon_tests";

inline bool SinkLoaded() { return com::LoadedModule(TraceSinkLibrary()) != nullptr; }

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "fast");
    file_ = root_.Directory() + "/trace.txt";
    setenv("VYRKESSTRACEFILE", file_.c_str(), 1);
  }
  void TearDown() override { unsetenv("VYRKESSTRACEFILE"); }

  static void SetSwitch(const char* path, const char* name, int value) {
    registry::Key key;
    if (value < 0) return;
    ASSERT_EQ(registry::Key::Create(registry::Hive::CurrentUser, path, key), registry::Status::Ok);
    ASSERT_EQ(key.WriteNumber(name, static_cast<std::uint32_t>(value)), registry::Status::Ok);
  }
  static void TurnOn() { SetSwitch(kLogging, "Master Switch", 1); }
  static void RegisterSink() { ASSERT_EQ(com::RegisterServerLibrary(TraceSinkLibrary(), false), S_OK); }

  std::vector<std::string> Lines() const {
    std::ifstream in(file_);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
  }

  registry::ScopedRegistryRoot root_;
  std::string file_;
};

// Runs the body in a child process with an apartment; the child exits 0 when it answers true.
#define EXPECT_IN_CHILD(body)                                   \
  EXPECT_EXIT(                                                  \
      {                                                         \
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);      \
        _exit((body) ? 0 : 1);                                  \
      },                                                        \
      ::testing::ExitedWithCode(0), "")

}  // namespace
