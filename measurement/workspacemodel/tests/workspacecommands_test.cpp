// workspacecommands_test.cpp - the workspace commands enabled while idle, with a busy
// measurement and while running, and Save Workspace As with its proposed name
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/qzTavGlobals.h"
#include "systemstatereset.h"
#include "mdimeasurement/qzMeasureView.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

class WorkspaceCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CqzSystemState* state = GetSystemState();
    state->m_initialized.SetValue(true);
    state->m_connected.SetValue(true);
    winlite::SetMessageBoxHandler([](const winlite::MessageBoxRequest&) { return winlite::IDOK; });
  }
  void TearDown() override {
    measurement_.reset();
    CqzWorkspaceModel::ReleaseInstance();
    ResetSystemState();
    winlite::SetMessageBoxHandler(nullptr);
    winlite::SetFileDialogHandler(nullptr);
  }
  std::unique_ptr<CqzMeasureView> measurement_;
};

TEST_F(WorkspaceCommandsTest, CommandsFollowTheRunStateTheStorageAndTheActiveMeasurement) {
  // New, Open, Close, Save, Save As workspace; Save measurement, the framework's Save (Ctrl+S),
  // Close measurement; Stop; Server Connection; Preferences; Print; Page Setup; an id the
  // workspace does not answer.
  const unsigned ids[] = {32808, 32807, 32775, 32771, 32773, 32777, 57603, 32816, 32792, 32793, 32785, 57607, 57605, 99};
  const struct {
    const char* situation;
    bool storage, active, busy, running, connected;
    std::string enabled;  // one digit per id above
  } cases[] = {
      {"no workspace", false, false, false, false, true, "11000000011011"},
      {"idle workspace", true, false, false, false, true, "11111000011011"},
      // Without a main frame there is no active child window, so no measurement counts as idle;
      // the window side is tested with the application's frame.
      {"active measurement without a main frame", true, true, false, false, true, "11111000011011"},
      {"busy measurement", true, true, true, false, true, "11111000011011"},
      {"running", true, true, true, true, true, "00000000100011"},
      // Last: the connected flag turning true again would have the connection connect.
      {"running unconnected", true, true, true, true, false, "00000000000011"},
  };
  CqzWorkspaceModel* model = GetWorkspaceModel();
  measurement_ = std::make_unique<CqzMeasureView>();
  for (const auto& c : cases) {
    model->ReleaseRootStorage();
    if (c.storage) {
      ASSERT_TRUE(model->OnNewDocument());
    }
    measurement_->m_busy.SetValue(c.busy);
    model->SetActiveItem(c.active ? measurement_.get() : nullptr);
    GetSystemState()->m_running.SetValue(c.running);
    GetSystemState()->m_connected.SetValue(c.connected);
    std::string enabled;
    for (unsigned id : ids) enabled += model->IsCommandEnabled(id) ? '1' : '0';
    EXPECT_EQ(enabled, c.enabled) << c.situation;
    EXPECT_EQ(model->GetActiveChildFrame(), nullptr) << c.situation;
    GetSystemState()->m_running.SetValue(false);
  }
}

TEST_F(WorkspaceCommandsTest, SaveAsProposesTheTitleCutAtTheFirstUnsafeCharacter) {
  std::string pattern = (std::filesystem::temp_directory_path() / "wscommands.XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  std::vector<std::string> proposed;
  std::string chosen;
  winlite::SetFileDialogHandler([&](const winlite::FileDialogRequest& request, std::string& path) {
    proposed.push_back(request.fileName + "|" + request.defaultExtension + "|" + request.title);
    path = chosen;
    return !chosen.empty();
  });
  CqzWorkspaceModel* model = GetWorkspaceModel();
  ASSERT_TRUE(model->OnNewDocument());
  model->SetTitle("Tests#2");
  EXPECT_FALSE(model->DoSave("", true));
  chosen = (folder / "Run.mws").string();
  EXPECT_TRUE(model->DoSave("", true));
  EXPECT_EQ(proposed, (std::vector<std::string>{"Tests|mws|Save Workspace", "Tests|mws|Save Workspace"}));
  EXPECT_TRUE(std::filesystem::exists(chosen));
  EXPECT_EQ(model->GetPathName(), chosen);
  EXPECT_EQ(model->GetTitle(), "Run");
  model->ReleaseRootStorage();
  std::filesystem::remove_all(folder);
}

}  // namespace
