// segmentkit.h - segment windows on the real firmware server: the kit on Qt's offscreen
// platform with the GUI's classes and resources, and pictures of windows kept as PNGs
#pragma once

#include "segmentserver.h"

class NDWin;

class SegmentKitTest : public SegmentServerTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // Shows the window, saves its picture as gui-shots/<file> in the build tree (a failure is
  // added when that fails) and returns how many pixels differ from its top left one.
  static int SaveShot(NDWin& window, const char* file);
};
