// unitsdialogpng_test.cpp - the units dialog on Qt's offscreen platform, saved as a PNG
// (gui-shots/panelcore_UnitsDialog.png in the build tree)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/backend.h"
#include "display/image.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/unitsdialog.h"
#include "qtonce.h"
#include "vyrbuildtree.h"

namespace {

// The dialog without its modal run, to take its picture.
class UnitsShown : public UnitsdlgUnitsDialog {
public:
  explicit UnitsShown(UnitsData* record) : UnitsdlgUnitsDialog("unitsdlg", record) {}
};

TEST(UnitsDialogPng, RenderedForAVoltage) {
  std::string error;
  display::Backend* backend = QtOnce(error);
  ASSERT_NE(nullptr, backend) << error;
  CORE_SetNDApp("panelcore_tests", backend);
  RES_LibInstall();
  panelcore::RegisterClasses();  // the resource file names the GUI's own classes
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
      << NDRLib::LastError();
  {
    UnitsData record{"V", -6, 0, -3, 10};
    UnitsShown dialog(&record);
    dialog.Init();
    dialog.Show();
    NDEvent::ProcessPending();
    dialog.Redraw();
    const display::Image image = dialog.GetSurface()->Grab();
    EXPECT_EQ(330, image.width);
    EXPECT_EQ(250, image.height);
    std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
    const std::string path = VyrBuildTreePath("gui-shots/panelcore_UnitsDialog.png");
    EXPECT_TRUE(display::WritePng(image, path));
    display::Image read;
    ASSERT_TRUE(display::ReadPng(path, read));
    EXPECT_EQ(330, read.width);
    dialog.Terminate();
  }
  RES_LibExit();
}

}  // namespace
