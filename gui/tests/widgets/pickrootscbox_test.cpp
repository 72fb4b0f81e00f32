// pickrootscbox_test.cpp - the file picker's roots combo draws each element as its icon and
// its text, indented by its level, a selected one inverted except for the icon
#include <string>
#include <vector>

#include "display/headless.h"
#include "oikit/ndresources.h"
#include "segments/filepickcatalog.h"
#include "segments/pickrootscbox.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

class PickRootsBox : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    // A fatal failure here makes the test framework skip the test body, so no box is built without
    // the library.
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
};

TEST_F(PickRootsBox, ElementsDrawTheirIconIndentAndText) {
  // The box is given the addresses of these records, so the vector is complete before the first is
  // appended and outlives the drawing; growing it later could move them.
  std::vector<PickRootElement> elements = {{"C:/", "icoDrive", 0}, {"data", "icoFolderSm", 10},
                                           {"sub", "icoFolderOpen", 20}};
  auto* box = Place(new PickRootsCBox(), "CBoxDrives", 10, 10, 200, 21);
  // The element's own label stays empty, so the text found on the canvas can come only from the
  // record.
  for (std::size_t i = 0; i < elements.size(); ++i) box->AppendElt("", int(i), &elements[i]);
  box->AppendElt("plain", 9);
  struct Case {
    int index;
    bool selected;
    // Distance of the icon from the row's left edge: 4 pixels plus the element's indent, so an
    // indent of 10 gives 14.
    int iconX;
    const char* text;
  } cases[] = {{0, false, 4, "C:\\"}, {1, false, 14, "data"}, {2, true, 24, "sub"}};
  const display::Rect at{5, 40, 180, 19};
  for (const Case& c : cases) {
    display::RecordingCanvas canvas;
    box->NfyDrawElt(canvas, c.index, at, c.selected);
    std::vector<display::RecordedOp::Kind> kinds;
    for (const display::RecordedOp& op : canvas.ops)
      if (op.kind != display::RecordedOp::Kind::Clip && op.kind != display::RecordedOp::Kind::Unclip)
        kinds.push_back(op.kind);
    using K = display::RecordedOp::Kind;
    // The second fill of a selected row is the inversion. It has to come after the text and before
    // the icon, or the icon would be inverted too.
    const std::vector<K> expected =
        c.selected ? std::vector<K>{K::Fill, K::Text, K::Fill, K::Image} : std::vector<K>{K::Fill, K::Text, K::Image};
    EXPECT_EQ(expected, kinds) << c.index;
    for (const display::RecordedOp& op : canvas.ops) {
      if (op.kind == K::Text) {
        EXPECT_EQ(c.text, op.text);
        // The text starts 20 pixels after the icon's left edge, 16 for the icon and 4 for the gap:
        // 5 + 14 + 20 = 39 for "data".
        EXPECT_EQ(at.x + c.iconX + 20, op.box.x);
        EXPECT_EQ(at.x + at.w, op.box.x + op.box.w) << "to the right edge";
      }
      if (op.kind == K::Image) {
        // In a row 19 pixels high the icon of 16 leaves 2 pixels above and 1 below.
        EXPECT_EQ((display::Rect{at.x + c.iconX, at.y + 2, 16, 16}), op.box);
        EXPECT_EQ(16, op.imageWidth);
      }
      if (op.kind == K::Fill && op.fill.kind == display::Fill::Kind::Invert) {
        EXPECT_EQ(at, op.box);
      }
    }
  }
  // An element without a record is drawn as the kit draws it.
  display::RecordingCanvas canvas;
  box->NfyDrawElt(canvas, 3, at, false);
  int images = 0;
  std::string text;
  for (const display::RecordedOp& op : canvas.ops) {
    // The comparison adds 1 for each image drawn.
    images += op.kind == display::RecordedOp::Kind::Image;
    if (op.kind == display::RecordedOp::Kind::Text) text = op.text;
  }
  EXPECT_EQ(0, images);
  EXPECT_EQ("plain", text);
}

}  // namespace
