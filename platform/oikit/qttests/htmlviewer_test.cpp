// htmlviewer_test.cpp - the HTML viewer laid out by Qt: the page's text is painted
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "display/backend.h"
#include "display/image.h"
#include "oikit/ndevent.h"
#include "oikit/ndwebw.h"
#include "oikit/ndwin.h"
#include "qtkit.h"

namespace {

// The count of dark pixels in a band of rows of the window.
int DarkPixels(const display::Image& image, int top, int bottom) {
  int dark = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width; ++x) dark += (image.At(x, y) & 0xff) < 100;
  return dark;
}

TEST(HtmlViewer, QtLaysThePageOut) {
  std::string error;
  ASSERT_NE(nullptr, StartQtKit(error)) << error;
  const std::string path = ::testing::TempDir() + "oikit_viewer.html";
  {
    std::ofstream out(path);
    out << "<html><head><title>T</title></head><body><h1>Heading</h1></body></html>";
  }
  NDWin win;
  const NDRect16 box{{0, 0}, {300, 200}};
  win.SetBox(&box);
  auto* viewer = new NDWebW();
  viewer->SetBox(&box);
  win.AddWgtAtIndex(viewer, 0);
  win.Show();
  ASSERT_EQ(1, viewer->Load(path.c_str()));
  NDEvent::ProcessPending();
  const display::Image shot = win.GetSurface()->Grab();
  EXPECT_GT(DarkPixels(shot, 5, 60), 50);   // the heading at the top
  EXPECT_EQ(0, DarkPixels(shot, 100, 190));  // nothing further down
  win.Terminate();
  std::remove(path.c_str());
}

}  // namespace
