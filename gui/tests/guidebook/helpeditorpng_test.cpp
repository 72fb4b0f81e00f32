// helpeditorpng_test.cpp - the help table editor on Qt's offscreen platform, saved as a PNG
// (gui-shots/guidebook_HelpEditor.png in the build tree)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "basetypes/vyrenvironment.h"
#include "display/backend.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "guidebook/guidebook.h"
#include "guidebook/helpeditor.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "vyrbuildtree.h"

namespace {

TEST(HelpEditorPng, RenderedWithTheHelpTable) {
  static int argc = 1;
  static char name[] = "guidebook_tests";
  static char* argv[] = {name, nullptr};
  std::string error;
  // Qt stays for the process: its statics go at exit in no order a test controls.
  static display::QtBackend* backend = display::QtBackend::Start(argc, argv, error).release();
  ASSERT_NE(nullptr, backend) << error;
  CORE_SetNDApp("guidebook_tests", backend);
  RES_LibInstall();
  VYREnvironment::SetEnv(VYRKESSHELPDIR, Dstring("/opt/vyrkess/help"));
  ASSERT_EQ(1, guidebook::LoadDatLib(VyrBuildTreePath("data/guidebook.dat").c_str())) << NDRLib::LastError();
  HelpEditorWin* editor = HelpEditorWin::LoadShow();
  NDEvent::ProcessPending();
  editor->Redraw();
  const display::Image image = editor->GetSurface()->Grab();
  EXPECT_EQ(640, image.width);
  EXPECT_EQ(470, image.height);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  const std::string path = VyrBuildTreePath("gui-shots/guidebook_HelpEditor.png");
  EXPECT_TRUE(display::WritePng(image, path));
  display::Image read;
  ASSERT_TRUE(display::ReadPng(path, read));
  // The first table row holds text: pixels that differ from the list's background.
  const std::uint32_t background = read.At(600, 20);
  int differing = 0;
  for (int y = 12; y < 28; ++y)
    for (int x = 14; x < 200; ++x) differing += read.At(x, y) != background;
  EXPECT_GT(differing, 20);
  guidebook::End();
  RES_LibExit();
}

}  // namespace
