// previewpng_test.cpp - the print preview drawn by Qt offscreen and saved as PNGs in the build
// tree's gui-shots/: grey around white sheets, the object's title and frame drawn on each
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "display/image.h"
#include "mfclite/cexception.h"
#include "printing/qzPrintMgr.h"
#include "printing/qzPrintPreviewView.h"
#include "qtonce.h"
#include "testprintable.h"
#include "vyrbuildtree.h"
#include "winlite/gdi.h"
#include "winlite/msgbox.h"
#include "winlite/printdoc.h"
#include "winlite/window.h"

namespace {

using winlite::RECT;

// Tallies of three disjoint colour classes; a pixel of another shade, such as a mid-tone from
// smoothed text, adds to none of them.
struct Counts {
  int grey = 0;
  int white = 0;
  int dark = 0;
};

// Right and bottom edges are exclusive and nothing is clipped here, so the box has to lie within
// the image; an empty box gives zeros.
Counts Count(const display::Image& image, const RECT& box) {
  Counts counts;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      // The mask drops the top byte, so alpha cannot spoil the colour comparisons.
      const std::uint32_t pixel = image.At(x, y) & 0xFFFFFFu;
      counts.grey += pixel == CqzPrintPreviewView::kBackground;
      counts.white += pixel == 0xFFFFFFu;
      // Dark means the three channels sum to less than 288: 0x5F5F5F sums to 285 and counts,
      // 0x606060 gives exactly 288 and does not.
      counts.dark += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 96;
    }
  return counts;
}

// The view's box in the frame's picture.
RECT Moved(const RECT& box, const RECT& view) {
  // Both corners shift alike, so the size is kept: {10, 20, 110, 220} in a view at left 0, top 30
  // becomes {10, 50, 110, 250}.
  return {box.left + view.left, box.top + view.top, box.right + view.left, box.bottom + view.top};
}

// Forces the repaint before grabbing, since the surface would otherwise still show the state
// before the last command. The picture returned is the one read back from the PNG, so the counts
// also check the saved file.
display::Image Shot(winlite::HWND frame, const char* name) {
  winlite::InvalidateRect(frame);
  winlite::UpdateWindow(frame);
  const display::Image image = winlite::GetSurface(frame)->Grab();
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  const std::string path = VyrBuildTreePath(std::string("gui-shots/") + name);
  EXPECT_TRUE(display::WritePng(image, path));
  display::Image read;
  EXPECT_TRUE(display::ReadPng(path, read));
  return read;
}

TEST(PreviewPngTest, OneAndTwoSheetsWithTheObjectDrawnOnEach) {
  std::string error;
  display::Backend* qt = QtOnce(error);
  ASSERT_NE(qt, nullptr) << error;
  winlite::Startup(*qt);
  mfclite::AfxSetAppName("Velmora 38605 Measurements");
  int boxes = 0;
  // Answers each box at once, so none waits for a user, and counts it for the check at the end.
  winlite::SetMessageBoxHandler([&boxes](const winlite::MessageBoxRequest&) {
    ++boxes;
    return winlite::IDOK;
  });
  winlite::RegisterClass({"PreviewPngFrame", winlite::DefWindowProc, winlite::GetSysColor(winlite::COLOR_BTNFACE)});
  const winlite::HWND frame =
      winlite::CreateWindow("PreviewPngFrame", "Preview", winlite::WS_POPUP | winlite::WS_VISIBLE, {0, 0, 760, 560}, nullptr, 0);
  auto manager = std::make_unique<CqzPrintMgr>();
  manager->SetMainWindow(frame);
  manager->SetPrinter(winlite::kPdfPrinter);
  TestPrintable object("Eye opening of channel 1", 2);
  manager->AddPrintable(&object);
  ASSERT_EQ(manager->PrintPreview(&object), 1);
  CqzPrintPreviewView& view = *manager->Preview();
  // The frame sits at 0, 0, so this rectangle serves directly as coordinates in the frame's
  // picture.
  const RECT area = winlite::GetWindowRect(view.m_hWnd);

  const display::Image one = Shot(frame, "gaugedesk_print_preview.png");
  const RECT sheet = Moved(view.Layout(0).screen, area);
  // Inset by a few pixels to keep the sheet's edge out of the counts.
  const Counts onSheet = Count(one, {sheet.left + 2, sheet.top + 2, sheet.right - 3, sheet.bottom - 3});
  EXPECT_GT(onSheet.white, sheet.Width() * sheet.Height() / 2);
  // The title and the frame the object draws.
  EXPECT_GT(onSheet.dark, 200);
  EXPECT_GT(Count(one, {area.left, area.top, sheet.left - 1, area.bottom}).grey, 100);
  // The tool bar above the view.
  EXPECT_GT(Count(one, {0, 0, 300, area.top}).dark, 50);

  // Sent rather than posted, so the layout has changed before the next shot; the same command
  // later returns to one sheet.
  view.SendMessage(winlite::WM_COMMAND, CqzPrintPreviewView::kNumPage, 0);
  const display::Image two = Shot(frame, "gaugedesk_print_preview_two.png");
  for (unsigned index : {0u, 1u}) {
    SCOPED_TRACE(index);
    const RECT page = Moved(view.Layout(index).screen, area);
    const Counts drawn = Count(two, {page.left + 2, page.top + 2, page.right - 3, page.bottom - 3});
    EXPECT_GT(drawn.white, page.Width() * page.Height() / 2);
    EXPECT_GT(drawn.dark, 100);
  }
  // Zoomed in on the first sheet: paper at its own size, the bars scroll it.
  view.SendMessage(winlite::WM_COMMAND, CqzPrintPreviewView::kNumPage, 0);
  view.SetZoom(2, 0, {0, 0});
  const display::Image zoomed = Shot(frame, "gaugedesk_print_preview_zoomed.png");
  const RECT client = winlite::GetClientRect(view.m_hWnd);
  // The client box starts at 0, 0, so moving it by the view's corner finds it in the picture.
  const Counts inView = Count(zoomed, Moved(client, area));
  EXPECT_GT(inView.white, client.Width() * client.Height() / 2);
  EXPECT_GT(inView.dark, 300);
  // Equal terms mean a ratio of one, whatever the numbers are.
  EXPECT_EQ(view.Layout(0).scale.n, view.Layout(0).scale.d);
  EXPECT_EQ(boxes, 0);
  // Ends the open preview while the object and the frame still exist; left to the scope's end, the
  // object, declared later, would go first.
  manager.reset();
  winlite::DestroyWindow(frame);
  // The handler refers to the local counter and must not outlive it.
  winlite::SetMessageBoxHandler(nullptr);
  winlite::Shutdown();
}

}  // namespace
