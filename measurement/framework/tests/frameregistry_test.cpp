// frameregistry_test.cpp - what the main frame keeps in the registry and the environment: the
// help file and window, and the workbook mode
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "framework/qzHelpFile.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzWorkbookMode.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "scopedvariable.h"

namespace {

class FrameRegistryTest : public ::testing::Test {
 protected:
  // Each test gets its own fixture and so its own root; the workbook test relies on finding no
  // mode stored at first.
  registry::ScopedRegistryRoot registry_;
};

TEST_F(FrameRegistryTest, TheHelpFileComesFromTheSettingsElseTheEnvironmentElseBesideTheProgram) {
  // The environment counts only with both variables: a base without a folder falls through to the
  // program's path. There the program's own folder is dropped, so /opt/velmora/bin/gaugedesk leads
  // to /opt/velmora/Help, and a program directly under the root leads to /Help.
  const struct {
    const char* base;
    const char* folder;
    const char* program;
    const char* file;
  } cases[] = {
      {"/srv/velmora", "docs", "/opt/velmora/bin/gaugedesk", "/srv/velmora/docs/gaugedesk.chm"},
      {"/srv/velmora", nullptr, "/opt/velmora/bin/gaugedesk", "/opt/velmora/Help/gaugedesk.CHM"},
      {nullptr, nullptr, "/opt/velmora/bin/gaugedesk", "/opt/velmora/Help/gaugedesk.CHM"},
      {nullptr, nullptr, "/gaugedesk", "/Help/gaugedesk.CHM"},
      {nullptr, nullptr, "/bin/gaugedesk", "/Help/gaugedesk.CHM"},
  };
  for (const auto& c : cases) {
    ScopedVariable base("VYRKESSBASEDIR", c.base), folder("VYRKESSHELPDIR", c.folder);
    const HelpSetup help = FindHelpFile(c.program);
    EXPECT_EQ(help.file, c.file) << c.program;
    EXPECT_EQ(help.Path(), std::string(c.file) + ">$global_context");
  }
  // Written only after the loop, because these settings win over the sources tried there.
  CqzRegKey settings(HKEY_CURRENT_USER);
  ASSERT_TRUE(settings.Create(RegistryPaths::kSettingsKey));
  settings.SetStringValue("Help File", "/usr/share/help/bench.chm");
  settings.SetStringValue("Help Context", "main");
  // Set so that the environment would offer a file too; the expected path shows that the settings
  // come first.
  ScopedVariable base("VYRKESSBASEDIR", "/srv"), folder("VYRKESSHELPDIR", "docs");
  EXPECT_EQ(FindHelpFile("/opt/velmora/bin/gaugedesk").Path(), "/usr/share/help/bench.chm>main");
}

TEST_F(FrameRegistryTest, WorkbookModeReadsOffUntilWritten) {
  EXPECT_FALSE(ReadWorkbookMode());
  WriteWorkbookMode(true);
  EXPECT_TRUE(ReadWorkbookMode());
  CqzRegKey setup(HKEY_CURRENT_USER);
  ASSERT_TRUE(setup.Open(RegistryPaths::kSetupKey));
  // 7 is neither of the values WriteWorkbookMode stores, so the 1 below must have been read from
  // the key.
  DWORD mode = 7;
  ASSERT_TRUE(setup.GetDWordValue("Workbook Mode", mode));
  EXPECT_EQ(mode, 1u);
  WriteWorkbookMode(false);
  EXPECT_FALSE(ReadWorkbookMode());
}

}  // namespace
