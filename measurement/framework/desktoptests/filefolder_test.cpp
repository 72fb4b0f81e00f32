// filefolder_test.cpp - gaugedesk's file dialogs start in the folder the user last took a file
// from: a bare name typed there lands beside the file saved before
#include <unistd.h>

#include <filesystem>
#include <string>

#include "desktopfixture.h"

namespace {

// The workspace saved as a full path in a folder of its own; then the measurement's Save dialog,
// asked by Close Workspace, and Open Workspace both take a bare name from that folder.
TEST_F(GaugedeskDesktop, TheFileDialogsStartInTheFolderOfTheFileTakenLast) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gaugedesk-folders-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto titled = [&](bool bench) { return (session_.X().Title(main_).rfind("bench", 0) == 0) == bench; };
  ASSERT_TRUE(NewMeasurementOfDefaultType()) << session_.Output();

  ASSERT_TRUE(ChooseMenuItem(kFileTitleX, kSaveWorkspaceAsY));
  ASSERT_NE(session_.WaitForWindow("Save Workspace", 20), 0u) << session_.Output();
  EnterText((folder / "bench.mws").string());
  ASSERT_TRUE(WaitUntil([&] { return titled(true); }, 20)) << session_.X().Title(main_);

  ASSERT_TRUE(ChooseMenuItem(kFileTitleX, kCloseWorkspaceY));
  ASSERT_NE(session_.WaitForWindow("gaugedesk", 20), 0u) << session_.Output();
  session_.X().Keys("Return");  // Yes, save the measurement
  ASSERT_NE(session_.WaitForWindow("Save Measurement", 20), 0u) << session_.Output();
  session_.Shot("SaveMeasurementFolder");
  EnterText("eye.mcp");
  ASSERT_NE(session_.WaitForWindow("gaugedesk", 20), 0u) << session_.Output();
  session_.X().Keys("Return");  // and the workspace
  ASSERT_TRUE(WaitUntil([&] { return titled(false); }, 20)) << session_.X().Title(main_);
  EXPECT_TRUE(std::filesystem::exists(folder / "eye.mcp")) << "the measurement beside the workspace";

  ASSERT_TRUE(ChooseMenuItem(kFileTitleX, kSecondItemY));
  ASSERT_NE(session_.WaitForWindow("Open Workspace", 20), 0u) << session_.Output();
  session_.Shot("OpenWorkspaceFolder");
  EnterText("bench.mws");
  EXPECT_TRUE(WaitUntil([&] { return titled(true); }, 30)) << session_.X().Title(main_) << "\n" << session_.Output();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
