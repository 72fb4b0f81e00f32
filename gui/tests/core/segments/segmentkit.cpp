// segmentkit.cpp - the kit for the segment windows' tests and their pictures
#include "segmentkit.h"

#include <filesystem>
#include <string>
#include <utility>

#include "display/backend.h"
#include "display/image.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "panelcore/classregistration.h"
#include "segments/filepickdialog.h"
#include "../qtonce.h"
#include "vyrbuildtree.h"

// Runs a widget toolkit on top of the firmware-server test, saves windows as pictures and answers
// file pickers from a queue of names. SetUp starts the server part first, then hands the backend
// to the toolkit and loads the resources and classes, and TearDown undoes this in reverse. A
// derived test changes the backend through KitBackend alone. PickNames fills a static queue that a
// timer callback empties, one name for each running picker.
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
  // The top left pixel stands for the background: a picture in one colour gives 0, one with 12
  // pixels of other colours gives 12.
  int differing = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) differing += image.At(x, y) != image.At(0, 0);
  return differing;
}

namespace {

std::deque<std::string>& PickedNames() {
  static std::deque<std::string> names;
  return names;
}

void PickNextName(void*) {
  std::deque<std::string>& names = PickedNames();
  for (NDWin* window : NDTopLevelWindows()) {
    auto* picker = dynamic_cast<FilepickFilePick*>(window);
    if (!picker || !picker->IsProcessing() || names.empty()) continue;
    dynamic_cast<NDSTEd*>(picker->GetNamedWgt("STEdFilename"))->SetText(names.front().c_str());
    names.pop_front();
    // The next alarm is set before OK is pressed, so that it is already pending when the confirmed
    // picker leads to another one.
    if (!names.empty()) NDEvent::StartCBackAlarm(PickNextName, nullptr, 10);
    picker->HitBOk();
    return;
  }
}

}  // namespace

void SegmentKitTest::PickNames(std::deque<std::string> names) {
  // Names left over from an earlier call are replaced, not added to, because the queue outlives a
  // single test.
  PickedNames() = std::move(names);
  NDEvent::StartCBackAlarm(PickNextName, nullptr, 10);
}

bool SegmentKitTest::AllNamesPicked() { return PickedNames().empty(); }
