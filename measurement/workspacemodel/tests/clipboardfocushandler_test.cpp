// clipboardfocushandler_test.cpp - the Edit commands reach the registered window that has the
// focus or contains it, each interface once; a failed copy stops a cut; no focus, no command
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "display/headless.h"
#include "mdimeasurement/qzTavEditClipboard.h"
#include "winlite/window.h"
#include "workspacemodel/qzClipboardFocusHandler.h"

namespace {

// Records the operations it is asked for under its name and answers as told.
class RecordingClipboard : public IqzTavEditClipboard {
 public:
  RecordingClipboard(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}
  bool CanCopy() override { return Record("CanCopy", can_); }
  bool Copy() override { return Record("Copy", succeeds_); }
  bool CanPaste() override { return Record("CanPaste", can_); }
  bool Paste() override { return Record("Paste", succeeds_); }
  bool CanDelete() override { return Record("CanDelete", can_); }
  bool Delete() override { return Record("Delete", succeeds_); }

  bool can_ = true;
  bool succeeds_ = true;

 private:
  bool Record(const char* operation, bool answer) {
    calls_.push_back(name_ + "." + operation);
    return answer;
  }
  std::string name_;
  std::vector<std::string>& calls_;
};

class ClipboardFocusHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    winlite::RegisterClass({"ClipboardFocusTestWindow", winlite::DefWindowProc});
    top_ = winlite::CreateWindow("ClipboardFocusTestWindow", "Top", winlite::WS_CAPTION, {0, 0, 400, 300}, nullptr, 0);
    tree_ = Child(top_);
    view_ = Child(top_);
    control_ = Child(view_);
    winlite::ShowWindow(top_, winlite::SW_SHOW);
    handler_.Register(&treeEdit_, tree_);
    handler_.Register(&viewEdit_, view_);
  }
  void TearDown() override { winlite::Shutdown(); }
  winlite::HWND Child(winlite::HWND parent) {
    return winlite::CreateWindow("ClipboardFocusTestWindow", "", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, 50, 50},
                                 parent, 0);
  }

  display::HeadlessBackend backend_;
  winlite::HWND top_ = nullptr, tree_ = nullptr, view_ = nullptr, control_ = nullptr;
  std::vector<std::string> calls_;
  RecordingClipboard treeEdit_{"tree", calls_}, viewEdit_{"view", calls_};
  CqzClipboardFocusHandler handler_;
};

TEST_F(ClipboardFocusHandlerTest, TheWindowWithTheFocusOrContainingItIsAskedAndNoOther) {
  winlite::SetFocus(tree_);
  EXPECT_TRUE(handler_.CanCopy());
  EXPECT_TRUE(handler_.Paste());
  EXPECT_EQ(calls_, (std::vector<std::string>{"tree.CanCopy", "tree.Paste"}));
  // The view contains its hosted control.
  calls_.clear();
  winlite::SetFocus(control_);
  EXPECT_TRUE(handler_.Delete());
  EXPECT_EQ(calls_, (std::vector<std::string>{"view.Delete"}));
  // Elsewhere nothing is asked: disabled, and a command succeeds doing nothing.
  calls_.clear();
  winlite::SetFocus(top_);
  EXPECT_FALSE(handler_.CanCopy());
  EXPECT_FALSE(handler_.CanCut());
  EXPECT_TRUE(handler_.Copy());
  EXPECT_TRUE(calls_.empty());
}

TEST_F(ClipboardFocusHandlerTest, CutDeletesOnlyAfterASuccessfulCopyAndNeedsBothAbilities) {
  winlite::SetFocus(tree_);
  EXPECT_TRUE(handler_.Cut());
  EXPECT_EQ(calls_, (std::vector<std::string>{"tree.Copy", "tree.Delete"}));
  calls_.clear();
  treeEdit_.succeeds_ = false;
  EXPECT_FALSE(handler_.Cut());
  EXPECT_EQ(calls_, (std::vector<std::string>{"tree.Copy"}));
  treeEdit_.can_ = false;
  EXPECT_FALSE(handler_.CanCut());
}

TEST_F(ClipboardFocusHandlerTest, ARegistrationReplacesTheHandlesInterfaceAndUnregisteringEndsIt) {
  // One interface on a window and on its parent is asked once.
  ASSERT_TRUE(handler_.Register(&viewEdit_, control_));
  winlite::SetFocus(control_);
  EXPECT_TRUE(handler_.Copy());
  EXPECT_EQ(calls_, (std::vector<std::string>{"view.Copy"}));
  calls_.clear();
  ASSERT_TRUE(handler_.Register(&treeEdit_, control_));
  EXPECT_TRUE(handler_.Copy());
  EXPECT_EQ(calls_, (std::vector<std::string>{"tree.Copy", "view.Copy"}));
  calls_.clear();
  ASSERT_TRUE(handler_.Unregister(&treeEdit_, control_));
  ASSERT_TRUE(handler_.Unregister(&viewEdit_, view_));
  EXPECT_FALSE(handler_.CanPaste());
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
