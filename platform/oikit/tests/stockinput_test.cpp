// stockinput_test.cpp - the kit's standard copy and paste key lists match their shortcuts only,
// and its drag cursors reach the window's surface
#include "display/keycodes.h"
#include "kitfixture.h"
#include "oikit/ndresources.h"
#include "oikit/ndstdkeys.h"
#include "oikit/ndstockcursors.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace {

using StockInput = KitTest;

TEST_F(StockInput, TheCopyAndPasteListsMatchTheirShortcutsOnly) {
  namespace m = display::modifier;
  namespace k = display::key_code;
  const struct Case {
    int key;
    char32_t ch;
    int modifiers;
    int copy;
    int paste;
  } cases[] = {
      {0, U'c', m::kControl, 4, 0},       {0, U'C', m::kControl, 4, 0},     {k::kInsert, 0, m::kControl, 4, 0},
      {0, U'v', m::kControl, 0, 5},       {0, U'V', m::kControl, 0, 5},     {k::kInsert, 0, m::kShift, 0, 5},
      {0, U'c', 0, 0, 0},                 {0, U'v', 0, 0, 0},               {k::kInsert, 0, 0, 0, 0},
      {0, U'c', m::kControl | m::kShift, 0, 0}, {k::kInsert, 0, m::kControl | m::kShift, 0, 0},
  };
  for (const Case& c : cases) {
    NDEventRec event;
    event.key = c.key;
    event.ch = c.ch;
    event.modifiers = c.modifiers;
    SCOPED_TRACE(testing::Message() << "key " << c.key << " char " << char(c.ch) << " modifiers " << c.modifiers);
    EXPECT_EQ(c.copy, NDStdKeyList(nd_stdkeys::kCopy).MatchEvent(event));
    EXPECT_EQ(c.paste, NDStdKeyList(nd_stdkeys::kPaste).MatchEvent(event));
  }
  EXPECT_TRUE(const_cast<NDKyLst&>(NDStdKeyList(3)).Entries().empty()) << "no standard list 3";
}

TEST_F(StockInput, TheThreeDragCursorsAreDistinctAndShownOnTheSurface) {
  const NDCursor* across = NDStockCursor(nd_cursor::kDragAcross);
  const NDCursor* along = NDStockCursor(nd_cursor::kDragAlong);
  const NDCursor* spanning = NDStockCursor(nd_cursor::kDragFree);
  ASSERT_TRUE(across && along && spanning);
  EXPECT_EQ(NDCursor::ShapeOf("sizeh"), across->Shape());
  EXPECT_EQ(NDCursor::ShapeOf("sizev"), along->Shape());
  EXPECT_EQ(NDCursor::ShapeOf("cross"), spanning->Shape());
  EXPECT_EQ(nullptr, NDStockCursor(13));

  NDWin win;
  const NDRect16 box{{0, 0}, {100, 100}};
  win.SetBox(&box);
  auto* wgt = new NDWgt;
  wgt->SetBox(&box);
  win.AddWgtAtIndex(wgt, 0);
  win.Show();
  wgt->UseCursor(along);
  EXPECT_EQ(along->Shape(), backend.SurfaceOf(win.GetId())->CursorShape());
  wgt->UseCursor(nullptr);
  EXPECT_EQ(0, backend.SurfaceOf(win.GetId())->CursorShape()) << "the arrow again";
}

}  // namespace
