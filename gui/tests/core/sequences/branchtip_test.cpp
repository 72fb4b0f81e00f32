// branchtip_test.cpp - the branch tip on Qt's offscreen platform: its texts and size, the owner
// told once the pointer has left it, and its picture (gui-shots/panelcore_BranchTip.png)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../panelcorekit.h"
#include "display/backend.h"
#include "../qtonce.h"
#include "display/backend.h"
#include "display/image.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "panelcore/vyrwgt.h"
#include "sequences/branchtip.h"
#include "vyrbuildtree.h"

namespace {

// The panel that opened the tip: its EndTip terminates and deletes the window and the buffer.
class TipOwner : public VyrPanel {
public:
  void EndTip() override {
    ++ended;
    if (tip == nullptr) return;
    tip->Terminate();
    delete tip;
    tip = nullptr;
    delete buffer;
    buffer = nullptr;
  }
  NDWin* tip = nullptr;
  CBranchTipBuffer* buffer = nullptr;
  int ended = 0;
};

class BranchTipTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string error;
    display::Backend* backend = QtOnce(error);
    ASSERT_NE(nullptr, backend) << error;
    ASSERT_TRUE(StartPanelcoreKit(backend));
  }
  void TearDown() override {
    owner_.EndTip();
    RES_LibExit();
  }
  void Open(const char* body, const char* header, short lines) {
    box_ = NDRect16{{40, 60}, {260, static_cast<short>(16 * lines + 18)}};
    owner_.buffer = new CBranchTipBuffer(&box_, &owner_, 2, body, header);
    owner_.tip = BranchTipBranchTipWin::LoadShow(owner_.buffer);
  }
  void MoveTo(short x, short y) {
    NDEventRec event;
    event.loc = NDPoint16{x, y};
    owner_.tip->NfyMouseMove(&event);
  }
  NDRect16 box_{};
  TipOwner owner_;
};

}  // namespace

TEST_F(BranchTipTest, TheTipShowsItsTextsAtItsBox) {
  Open("", "     All Events are disabled", 1);
  ASSERT_NE(nullptr, owner_.tip);
  EXPECT_EQ(display::SurfaceRole::Popup, owner_.tip->GetRole());  // frameless, over its window
  EXPECT_EQ(34, owner_.tip->GetBox().ext.y);
  EXPECT_EQ(40, owner_.tip->GetBox().ori.x);
  NDWgt* header = owner_.tip->GetNamedWgt("VyrTAreaTipHeader");
  NDWgt* body = owner_.tip->GetNamedWgt("VyrTAreaTipBody");
  EXPECT_STREQ("     All Events are disabled", header->GetLabel());
  EXPECT_EQ(260, header->GetBox().ext.x);
  EXPECT_EQ(34, header->GetBox().ext.y);
  EXPECT_EQ(18, body->GetBox().ori.y);
  EXPECT_EQ(256, body->GetBox().ext.x);
  EXPECT_EQ(14, body->GetBox().ext.y);
}

// Inside the tip nothing happens; the first move outside ends it, after the move's handler.
TEST_F(BranchTipTest, TheOwnerEndsTheTipOnceThePointerHasLeftIt) {
  Open("IF EXTIN0   GOTO Next", "Branches of block 2", 1);
  MoveTo(10, 10);
  NDEvent::ProcessPending();
  EXPECT_EQ(0, owner_.ended);
  MoveTo(300, 10);
  EXPECT_EQ(0, owner_.ended) << "not under the handler";
  NDEvent::ProcessPending();
  EXPECT_EQ(1, owner_.ended);
  EXPECT_EQ(nullptr, owner_.tip);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, owner_.ended);
}

TEST_F(BranchTipTest, TheTipIsDrawn) {
  Open("IF EXTIN0       GOTO Next       Trigger\nIF Event1       GOTO START", "  Block 2: branches", 2);
  NDEvent::ProcessPending();
  owner_.tip->Redraw();
  const display::Image image = owner_.tip->GetSurface()->Grab();
  ASSERT_EQ(260, image.width);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  ASSERT_TRUE(display::WritePng(image, VyrBuildTreePath("gui-shots/panelcore_BranchTip.png")));
  int differing = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) differing += image.At(x, y) != image.At(0, 0);
  EXPECT_GT(differing, 100) << "the picture is not blank";
}
