// windowpicture.h - a window's picture drawn by Qt offscreen, saved as a PNG in the build tree's
// gui-shots/ and read back
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "display/image.h"
#include "oikit/ndevent.h"
#include "oikit/ndwin.h"
#include "qtonce.h"
#include "vyrbuildtree.h"

// Qt's offscreen backend on which the pictures are drawn; null, and the test failed, when Qt
// cannot start.
inline display::Backend* PictureBackend() {
  std::string error;
  display::Backend* qt = QtOnce(error);
  if (qt == nullptr) ADD_FAILURE() << error;
  return qt;
}

// The number of pixels unlike the top-left corner's; with coloured, also the number of pixels
// of the RGB colour.
// The picture of a window: its surface's, or, for a tool window drawn inside its frame, the part
// of the frame's picture where it lies.
inline display::Image WindowImage(NDWin& window) {
  NDWin* drawn = window.GetSurface() != nullptr ? &window : window.GetWin();
  drawn->Redraw();
  const display::Image whole = drawn->GetSurface()->Grab();
  if (drawn == &window) return whole;
  const NDRect16 box = window.GetWinBox();
  display::Image part;
  part.width = std::max(0, std::min<int>(box.ext.x, whole.width - box.ori.x));
  part.height = std::max(0, std::min<int>(box.ext.y, whole.height - box.ori.y));
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) part.argb.push_back(whole.At(box.ori.x + x, box.ori.y + y));
  return part;
}

inline int SaveWindowPicture(NDWin& window, const char* name, std::uint32_t colour = 0, int* coloured = nullptr) {
  NDEvent::ProcessPending();
  const display::Image image = WindowImage(window);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  const std::string path = VyrBuildTreePath(std::string("gui-shots/") + name);
  EXPECT_TRUE(display::WritePng(image, path));
  display::Image read;
  EXPECT_TRUE(display::ReadPng(path, read));
  const std::uint32_t paper = read.At(1, 1);
  int ink = 0;
  int same = 0;
  for (int y = 0; y < read.height; ++y)
    for (int x = 0; x < read.width; ++x) {
      ink += read.At(x, y) != paper;
      same += (read.At(x, y) & 0xffffffu) == (colour & 0xffffffu);
    }
  if (coloured) *coloured = same;
  return ink;
}
