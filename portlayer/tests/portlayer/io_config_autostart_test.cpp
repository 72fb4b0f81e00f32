// io_config_autostart_test.cpp - the desktop autostart entry beside the Run key's start value
#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"
#include "portlayer/xdg_autostart.h"

#include "registry/scopedregistryroot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadEntry() {
  std::ifstream in(AutostartEntryPath());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The validator's verdict and what it printed.
int Validate(std::string& output) {
  const std::string command = "desktop-file-validate '" + AutostartEntryPath() + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  return pclose(pipe);
}

TEST(IoConfigAutostartTest, AutoStartWritesAValidEntryAndRemovesItWhenSwitchedOff) {
  registry::ScopedRegistryRoot root;
  ASSERT_EQ(AutostartEntryPath(), root.Directory() + "/config/autostart/velmora38655startup.desktop");
  IoErrString errors;
  IoConfig config;
  config.StartUp_SetState(IoCStartAuto, true);
  config.StartUp_SetAutoStartEXE("/opt/vyr kess/bin/$riglaunch \"100%\"");
  ASSERT_EQ(config.StartUp_StoreToRegistry(errors), IoSuccess);
  const std::string entry = ReadEntry();
  EXPECT_NE(entry.find("\nExec=\"/opt/vyr kess/bin/\\\\$riglaunch \\\\\"100%%\\\\\"\"\n"),
            std::string::npos)
      << entry;
  std::string output;
  EXPECT_EQ(Validate(output), 0) << output;
  EXPECT_EQ(output, "");

  config.StartUp_SetState(IoCStartAuto, false);
  ASSERT_EQ(config.StartUp_StoreToRegistry(errors), IoSuccess);
  EXPECT_FALSE(std::filesystem::exists(AutostartEntryPath()));
}

TEST(IoConfigAutostartTest, WithoutAProgramNoEntryIsLeft) {
  registry::ScopedRegistryRoot root;
  ASSERT_TRUE(WriteAutostartEntry("/opt/old/riglaunch"));
  IoErrString errors;
  IoConfig config;
  config.StartUp_SetState(IoCStartAuto, true);
  EXPECT_EQ(config.StartUp_StoreToRegistry(errors), IoFailed);
  EXPECT_FALSE(std::filesystem::exists(AutostartEntryPath()));
}

TEST(IoConfigAutostartTest, AnEntryThatCannotBeWrittenFailsTheStore) {
  registry::ScopedRegistryRoot root;
  // A file where the autostart folder belongs.
  std::ofstream(root.Directory() + "/config") << "not a folder";
  IoErrString errors;
  IoConfig config;
  config.StartUp_SetState(IoCStartAuto, true);
  config.StartUp_SetAutoStartEXE("/opt/riglaunch");
  EXPECT_EQ(config.StartUp_StoreToRegistry(errors), IoFailed);
}

}  // namespace
