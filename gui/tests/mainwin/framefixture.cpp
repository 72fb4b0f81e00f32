// framefixture.cpp - a frame with an MDI area and a tool bar on the headless kit
#include "framefixture.h"

#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndtbar.h"
#include "panelcore/classregistration.h"
#include "vyrbuildtree.h"

namespace {

// The three parts of Frame stack without a gap: 22 + 28 + 430 = 480, so the tool window area
// starts at 50. Tests calculate with 640, 480 and that 50, so a box changed here has to be changed
// there too.
const char kLayouts[] = R"(module testframe
icon IconPaste {
  "4 4 2 1"
  ". c None"
  "x c #000000"
  "xxxx"
  "x..x"
  "x..x"
  "xxxx"
}
toolbar Bar {
  button 30 IconPaste "Paste"
  button 31 IconPaste "Copy"
}
menu WindowMenu {
  item 40 "Tile"
}
menu FrameMenu {
  item 1 "Window" WindowMenu
}
window Frame NDWin {
  box 0 0 640 480
  label "Frame"
  widget MnuBar NDMnuBar {
    box 0 0 640 22
    menu FrameMenu
  }
  panel TBar NDTBarArea {
    box 0 22 640 28
    bar Bar
  }
  panel Area NDMDIArea {
    box 0 50 640 430
  }
}
window Tool NDWin {
  box 10 10 200 120
  label "Tool"
  decor 31
}
window Other NDWin {
  box 20 20 200 120
  label "Other"
  decor 3
}
)";

}  // namespace

int LoadTestFrameLayouts() { return NDRLib::LoadLibText("testframe", kLayouts, "framefixture"); }

TestTool::TestTool(const char* label, const char* name) : MDIChild("testframe", name) { SetLabel(label); }

// The id is recorded before it is judged, so a refused command shows up as well: with mKnownId 8,
// the ids 8 and 7 leave "8 7 " and return 1 and 0. The 0 is what sends a command on to the frame.
int TestTool::NfyItemHit(unsigned short id) {
  mHits += std::to_string(id) + " ";
  return id == mKnownId ? 1 : 0;
}

// The base class fills the label; its own answer is dropped, so mListed alone decides whether the
// window is listed.
int TestTool::NfyGetWinListLabel(Dstring& label) {
  MDIChild::NfyGetWinListLabel(label);
  return mListed;
}

TestFrame::TestFrame() : MDIParent("testframe", "Frame") {}

int TestFrame::NfyGetMenuItemState(unsigned short id) {
  if (id == 40) return menustate::kEnable | menustate::kCheck;
  // Without this answer the window entries would count as unknown items and be disabled.
  if (id == static_cast<unsigned short>(kWindowEntryId)) return menustate::kEnable;
  return 0;
}

int TestFrame::NfyItemHit(unsigned short id) {
  mHits += std::to_string(id) + " ";
  return 1;
}

void FrameTest::SetUp() {
  CORE_SetNDApp("mainwin_tests", Backend());
  RES_LibInstall();
  NDRLib::AddSearchDir(VyrBuildTreePath("data"));
  panelcore::RegisterClasses();
  ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", "mainwin.dat")) << NDRLib::LastError();
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", "panelcore.dat")) << NDRLib::LastError();
  ASSERT_EQ(1, LoadTestFrameLayouts()) << NDRLib::LastError();
  frame_ = new TestFrame;
  area_ = dynamic_cast<NDMDIArea*>(frame_->GetNamedWgt("Area"));
  tbar_ = dynamic_cast<NDTBarArea*>(frame_->GetNamedWgt("TBar"));
  ASSERT_NE(nullptr, area_);
  ASSERT_NE(nullptr, tbar_);
  frame_->SetMDIChildArea(area_);
  frame_->SetTBar(tbar_);
  bar_ = dynamic_cast<NDMnuBar*>(frame_->GetNamedWgt("MnuBar"));
  ASSERT_NE(nullptr, bar_);
  ASSERT_NE(nullptr, bar_->GetMenu());
  // Item 0 of FrameMenu is "Window"; its submenu is the one the frame adds its window entries to.
  windowMenu_ = bar_->GetMenu()->Items().at(0).submenu;
  frame_->SetWindowMenuId(1);
  frame_->Init();
  frame_->Show();
}

void FrameTest::TearDown() {
  // A failed ASSERT in SetUp still leads here, possibly before the frame was made.
  if (frame_ != nullptr) frame_->Terminate();
  delete frame_;
  RES_LibExit();
}

TestTool* FrameTest::Open(const char* label, const char* name) {
  auto* tool = new TestTool(label, name);
  tool->Init();
  tool->Show();
  return tool;
}

std::string FrameTest::Listed() const {
  std::string labels;
  // Labels are joined without a separator, so tests use single letters: A and B give "AB".
  for (const MDIWinListEntry& entry : frame_->GetMDIChildWinList()) labels += entry.mLabel.c_str();
  return labels;
}
