// ccommandlineinfo_test.cpp - command lines as shell commands, their files and the splash
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfclite/ccommandlineinfo.h"

namespace {

using mfclite::CCommandLineInfo;

TEST(CommandLineInfoTest, EachLineGivesItsShellCommandFileAndSplash) {
  const struct {
    std::vector<std::string> arguments;
    CCommandLineInfo::Command command;
    std::string file;
    bool splash;
  } cases[] = {
      {{}, CCommandLineInfo::FileNew, "", true},
      {{"/data/Bench.mws"}, CCommandLineInfo::FileOpen, "/data/Bench.mws", true},
      {{"-P", "/data/Eye1.mcp"}, CCommandLineInfo::FilePrint, "/data/Eye1.mcp", false},
      {{"/p", "Eye1.mcp"}, CCommandLineInfo::FilePrint, "Eye1.mcp", false},
      {{"-dde"}, CCommandLineInfo::FileDDE, "", false},
      {{"-Embedding"}, CCommandLineInfo::FileNew, "", false},
      {{"/automation", "Bench.mws"}, CCommandLineInfo::FileOpen, "Bench.mws", false},
      {{"-nologo", "Bench.mws"}, CCommandLineInfo::FileOpen, "Bench.mws", false},
      {{"-unknown", "Bench.mws", "Other.mws"}, CCommandLineInfo::FileOpen, "Bench.mws", true},
  };
  for (const auto& c : cases) {
    CCommandLineInfo info;
    mfclite::ParseCommandLine(c.arguments, info);
    const std::string line = testing::PrintToString(c.arguments);
    EXPECT_EQ(info.m_nShellCommand, c.command) << line;
    EXPECT_EQ(info.m_strFileName, c.file) << line;
    EXPECT_EQ(info.m_bShowSplash, c.splash) << line;
  }
}

TEST(CommandLineInfoTest, PrintToTakesPrinterDriverAndPortAfterTheFile) {
  CCommandLineInfo info;
  mfclite::ParseCommandLine({"-pt", "Eye1.mcp", "Laser", "winspool", "LPT1:", "extra"}, info);
  EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FilePrintTo);
  EXPECT_EQ(info.m_strFileName, "Eye1.mcp");
  EXPECT_EQ(info.m_strPrinterName, "Laser");
  EXPECT_EQ(info.m_strDriverName, "winspool");
  EXPECT_EQ(info.m_strPortName, "LPT1:");
  EXPECT_FALSE(info.m_bShowSplash);
}

}  // namespace
