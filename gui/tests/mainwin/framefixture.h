// framefixture.h - a frame with an MDI area and a tool bar on the headless kit, and tool windows
// made inside it, for the frame's and the window registry's tests
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "display/headless.h"
#include "mainwin/mdichild.h"
#include "mainwin/mdiparent.h"

class NDMDIArea;
class NDMnu;
class NDMnuBar;
class NDTBarArea;

// A tool window that answers the frame as a test says.
class TestTool : public MDIChild {
public:
  explicit TestTool(const char* label, const char* name = "Tool");
  int NfyGetMenuItemState(unsigned short id) override { return id == mKnownId ? mState : 0; }
  int NfyItemHit(unsigned short id) override;
  int NfyGetWinListLabel(Dstring& label) override;
  void NfyRequest(int) override { ++mRefusals; }  // refuses to close while registered

  unsigned short mKnownId = 0;
  int mState = 0;
  int mListed = 1;
  int mRefusals = 0;
  std::string mHits;
};

class TestFrame : public MDIParent {
public:
  TestFrame();
  int NfyGetMenuItemState(unsigned short id) override;
  int NfyItemHit(unsigned short id) override;
  std::string mHits;
};

// Loads the layouts of the test frame and its tools (module "testframe"); 1 on success.
int LoadTestFrameLayouts();

class FrameTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // A tool window in the frame, initialised and shown.
  TestTool* Open(const char* label, const char* name = "Tool");
  std::string Listed() const;
  // The backend the kit runs on: the headless one unless a test draws pictures.
  virtual display::Backend* Backend() { return &backend_; }

  display::HeadlessBackend backend_;
  TestFrame* frame_ = nullptr;
  NDMDIArea* area_ = nullptr;
  NDTBarArea* tbar_ = nullptr;
  NDMnu* windowMenu_ = nullptr;
  NDMnuBar* bar_ = nullptr;
};
