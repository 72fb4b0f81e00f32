// dialogspng_test.cpp - the start-up, network properties and system dialogs on Qt's offscreen
// platform, saved as PNGs (gui-shots/mainwin_<dialog>.png in the build tree)
#include <filesystem>
#include <string>

#include "basetypes/conditionlist.h"
#include "display/image.h"
#include "mainwin/networkproperties.h"
#include "mainwin/startupconfig.h"
#include "mainwin/startupdialog.h"
#include "mainwin/systemdialog.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "qtonce.h"
#include "startupfixture.h"
#include "vyrbuildtree.h"

namespace {

class DialogsPngTest : public StartUpTest {
protected:
  void SetUp() override {
    StartUpTest::SetUp();
    std::string error;
    display::Backend* qt = QtOnce(error);
    ASSERT_NE(nullptr, qt) << error;
    RES_LibExit();
    CORE_SetNDApp("mainwin_tests", qt);
    RES_LibInstall();
    ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", VyrBuildTreePath("data/mainwin.dat").c_str())) << NDRLib::LastError();
  }
  // Draws the window and writes its picture; the picture's size.
  static void Save(NDWin& win, const char* name, int width, int height) {
    win.Show();
    NDEvent::ProcessPending();
    win.Redraw();
    const display::Image image = win.GetSurface()->Grab();
    EXPECT_EQ(width, image.width) << name;
    EXPECT_EQ(height, image.height) << name;
    std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
    const std::string path = VyrBuildTreePath(std::string("gui-shots/mainwin_") + name + ".png");
    EXPECT_TRUE(display::WritePng(image, path)) << path;
  }
};

TEST_F(DialogsPngTest, StartUpNetworkAndSystemDialogsOnTheDemonstrationServer) {
  ConditionList conditions;
  StartUpConfig config;
  ASSERT_EQ(0, config.Connect("127.0.0.1", std::to_string(server_->Port()).c_str(), conditions));
  ASSERT_EQ(0, config.OpenSystem("DEMO", conditions, 0));
  {
    StartUpDialog dialog(&config);
    dialog.Init();
    Save(dialog, "StartUpDialog", 460, 430);
    dialog.Terminate();
  }
  {
    NetworkPropertiesTransferBuffer buffer{"127.0.0.1", std::to_string(server_->Port()).c_str()};
    NetworkProperties dialog(&buffer);
    dialog.Init();
    Save(dialog, "NetworkProperties", 380, 200);
    dialog.Terminate();
  }
  {
    SystemDialogTransferBuffer buffer{config.GetInstrument(), "DEMO"};
    SystemDialog dialog(&buffer);
    ASSERT_EQ(0, dialog.GetResources(conditions));
    dialog.Init();
    Save(dialog, "SystemDialog", 360, 260);
    dialog.Terminate();
  }
  config.Release(conditions);
}

}  // namespace
