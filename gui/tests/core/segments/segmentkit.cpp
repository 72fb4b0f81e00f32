// segmentkit.cpp - the kit for the segment windows' tests and their pictures
#include "segmentkit.h"

#include <filesystem>
#include <string>

#include "display/backend.h"
#include "display/image.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"
#include "../qtonce.h"
#include "vyrbuildtree.h"

void SegmentKitTest::SetUp() {
  SegmentServerTest::SetUp();
  std::string error;
  display::Backend* backend = KitBackend(error);
  ASSERT_NE(nullptr, backend) << error;
  CORE_SetNDApp("panelcore_tests", backend);
  RES_LibInstall();
  panelcore::RegisterClasses();
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
      << NDRLib::LastError();
}

display::Backend* SegmentKitTest::KitBackend(std::string& error) { return QtOnce(error); }

void SegmentKitTest::TearDown() {
  RES_LibExit();
  SegmentServerTest::TearDown();
}

int SegmentKitTest::SaveShot(NDWin& window, const char* file) {
  window.Show();
  NDEvent::ProcessPending();
  window.Redraw();
  const display::Image image = window.GetSurface()->Grab();
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  EXPECT_TRUE(display::WritePng(image, VyrBuildTreePath(std::string("gui-shots/") + file)));
  int differing = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) differing += image.At(x, y) != image.At(0, 0);
  return differing;
}
