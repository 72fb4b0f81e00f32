// segmentkit.h - segment windows on the real firmware server: the kit on Qt's offscreen
// platform with the GUI's classes and resources, and pictures of windows kept as PNGs
#pragma once

#include <deque>
#include <string>

#include "segmentserver.h"

class NDWin;
namespace display {
class Backend;
}

class SegmentKitTest : public SegmentServerTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // The backend the kit runs on: Qt's offscreen one, unless a test injects input headless.
  virtual display::Backend* KitBackend(std::string& error);
  // Shows the window, saves its picture as gui-shots/<file> in the build tree (a failure is
  // added when that fails) and returns how many pixels differ from its top left one.
  static int SaveShot(NDWin& window, const char* file);
  // Types the names into the file pickers that open from now on, one a picker, each confirmed;
  // AllNamesPicked tells whether every name was taken.
  static void PickNames(std::deque<std::string> names);
  static bool AllNamesPicked();
};
