// workspaceitemsfixture.h - the workspace with the real measurement template on the firmware
// server program: message boxes answered in turn, file dialogs answered with chosen paths, saved
// workspaces of closed measurements in a folder of the test's own
#pragma once

#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "jitterviewfixture.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "registry/scopedregistryroot.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzWorkspaceModel.h"

class WorkspaceItemsFixture : public JitterViewFixture {
 protected:
  void SetUp() override {
    JitterViewFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "workspaceitems.XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    // Answers are taken in turn; once they run out every box gets answer_.
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      if (answers_.empty()) return answer_;
      const int answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
    winlite::SetFileDialogHandler([this](const winlite::FileDialogRequest& request, std::string& path) {
      dialogs_.push_back(request.title + ": " + request.fileName);
      if (chosen_.empty()) return false;
      path = chosen_.front();
      chosen_.pop_front();
      return true;
    });
    ASSERT_TRUE(PendJitter(1));
    model_ = GetWorkspaceModel();
    model_->m_measurements = &measurements_;
    measurements_.SetClientArea(frame_);
  }
  void TearDown() override {
    measurements_.CloseAllDocuments();
    winlite::SetFileDialogHandler(nullptr);
    JitterViewFixture::TearDown();
    std::filesystem::remove_all(folder_);
  }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  // A new jitter measurement named as given, recorded in the workspace.
  CqzMeasureDoc* NewMeasurement(const std::string& name) {
    CqzMeasureItem item = measurements_.m_pendingItem;
    item.name = name;
    return model_->CreateMeasurement(item);
  }
  // A saved measurement in a saved workspace, both closed: "<name>.mcp" in the workspace's
  // folder, the workspace "Bench.mws".
  void SaveBench(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      CqzMeasureDoc* doc = NewMeasurement(name);
      ASSERT_NE(doc, nullptr) << testing::PrintToString(boxes_);
      ASSERT_TRUE(doc->DoSave(File(name + ".mcp"), true)) << testing::PrintToString(boxes_);
    }
    ASSERT_TRUE(model_->DoSave(File("Bench.mws"), true)) << testing::PrintToString(boxes_);
    ASSERT_EQ(model_->CloseWorkspace(true), winlite::IDYES);
    boxes_.clear();
  }
  int OpenWindows() { return static_cast<int>(measurements_.GetOpenWindows().size()); }

  // The workspace's preference store reads a registry of the test's own.
  registry::ScopedRegistryRoot registry_;
  std::filesystem::path folder_;
  CqzWorkspaceModel* model_ = nullptr;
  std::deque<int> answers_;
  std::deque<std::string> chosen_;
  std::vector<std::string> dialogs_;
};
