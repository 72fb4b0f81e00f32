// framepng_test.cpp - the frame with three tool windows on Qt's offscreen platform, saved as a PNG
// (gui-shots/mainwin_Frame.png in the build tree)
#include <filesystem>
#include <string>

#include "display/image.h"
#include "framefixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "qtonce.h"
#include "vyrbuildtree.h"

namespace {

class FramePngTest : public FrameTest {
protected:
  // Without Qt the headless backend stands in, so that SetUp still completes and the test itself
  // can report why Qt failed.
  display::Backend* Backend() override {
    std::string error;
    display::Backend* qt = QtOnce(error);
    return qt != nullptr ? qt : &backend_;
  }
};

TEST_F(FramePngTest, AFrameWithThreeToolWindows) {
  std::string error;
  ASSERT_NE(nullptr, QtOnce(error)) << error;
  for (const char* label : {"Parameter Editor", "Error List", "Measurement Mode"}) {
    TestTool* tool = Open(label);
    // The child count grows with each tool opened, so each window lies 40 further right and down
    // than the one before and leaves that one's title in view.
    const int offset = 40 * area_->GetChildCount();
    const NDRect16 box{{static_cast<std::int16_t>(offset), static_cast<std::int16_t>(offset)}, {260, 160}};
    tool->SetBox(&box);
  }
  // Pending events are handled before the redraw, so the grabbed picture shows the windows in
  // their new boxes.
  NDEvent::ProcessPending();
  frame_->Redraw();
  const display::Image image = frame_->GetSurface()->Grab();
  EXPECT_EQ(640, image.width);
  EXPECT_EQ(480, image.height);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  EXPECT_TRUE(display::WritePng(image, VyrBuildTreePath("gui-shots/mainwin_Frame.png")));
}

}  // namespace
