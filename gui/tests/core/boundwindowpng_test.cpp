// boundwindowpng_test.cpp - the window of bound widgets and parameter fields on Qt's offscreen
// platform, bound to the real server and saved as a PNG (gui-shots/panelcore_bound.png in the
// build tree)
#include <cstdint>
#include <filesystem>
#include <string>

#include "boundwindow.h"
#include "display/backend.h"
#include "display/image.h"
#include "oikit/ndevent.h"
#include "oikit/ndwin.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparfield.h"
#include "qtonce.h"
#include "vyrbuildtree.h"

namespace {

class BoundWindowPng : public BoundWindowTest {
protected:
  void TearDown() override {
    CloseWindow();
    BoundWindowTest::TearDown();
  }
};

TEST_F(BoundWindowPng, RenderedWithTheServersValues) {
  std::string error;
  display::Backend* backend = QtOnce(error);
  ASSERT_NE(nullptr, backend) << error;
  OpenWindow(backend);
  NDEvent::ProcessPending();
  win_->Redraw();
  const display::Image image = win_->GetSurface()->Grab();
  ASSERT_EQ(400, image.width);
  ASSERT_EQ(200, image.height);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  const std::string path = VyrBuildTreePath("gui-shots/panelcore_bound.png");
  ASSERT_TRUE(display::WritePng(image, path));
  display::Image read;
  ASSERT_TRUE(display::ReadPng(path, read));
  // The period field shows its value: its box holds pixels other than its background.
  const std::uint32_t background = read.At(150, 25);
  int differing = 0;
  for (int y = 12; y < 28; ++y)
    for (int x = 12; x < 80; ++x) differing += read.At(x, y) != background;
  EXPECT_GT(differing, 20);
  EXPECT_STRNE("", period_->GetText());
  // The entry field shows the low level, its unit label the unit, both in ink of their own.
  const auto ink = [&](int x0, int x1, int y0, int y1, std::uint32_t paper) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += read.At(x, y) != paper;
    return count;
  };
  EXPECT_GT(ink(13, 60, 133, 148, read.At(105, 140)), 10);
  EXPECT_GT(ink(132, 168, 133, 148, background), 10);
  EXPECT_STRNE("", level_->GetEltLabel(1));
  EXPECT_STRNE("", level_->GetUnitLabel()->GetLabel());
}

}  // namespace
