// resourcenames_test.cpp - the windows, widgets and strings that the program, the main window, the
// lock window and the credits find by name are in the resource files
#include <gtest/gtest.h>

#include <vector>

#include "display/headless.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"
#include "vyrbuildtree.h"

namespace {

TEST(ResourceNames, TheNamedWindowsWidgetsStringsAndPicturesExist) {
  display::HeadlessBackend backend;
  CORE_SetNDApp("frontdesk_tests", &backend);
  RES_LibInstall();
  panelcore::RegisterClasses();
  ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", VyrBuildTreePath("data/mainwin.dat").c_str())) << NDRLib::LastError();
  ASSERT_EQ(1, NDRLib::LoadLibFile("startdeck", VyrBuildTreePath("data/startdeck.dat").c_str())) << NDRLib::LastError();
  const struct {
    const char* module;
    const char* window;
    std::vector<const char*> widgets;
  } windows[] = {
      {"InternalError", "ErrorWin", {"IAreaStop", "TAreaError", "PButAbort", "PButContinue", "PButDetails"}},
      {"InternalError", "ErrorDetails", {"MTEdDetails", "PButClose"}},
      {"locking", "LockWin", {"TAreaGuiLocked"}},
      {"team", "teamwin", {"IAreaBG", "PButClose"}},
      {"MainWin", "MainWindow", {"MdiChildArea", "TBarToolbar", "PanelStartStop", "PanelStartStop.TAreaMode",
                                 "PanelStartStop.IAreaConnect", "PanelStartStop.IAreaSequenceForce",
                                 "PanelStartStop.IAreaRun", "PanelStartStop.IAreaStop", "PanelPLL",
                                 "PanelPLL.TAreaPLL", "IAreaLogo", "IAreaBlockState", "PButShowErrors",
                                 "PButResetErrors", "PanelSystem", "PanelSystem.TAreaSystem",
                                 "PanelSystem.VyrTextLabelSystem", "PanelSetting", "PanelSetting.VyrTextLabelSetting",
                                 "PanelSetting.TAreaSetting"}},
  };
  for (const auto& w : windows) {
    NDWin win(w.module, w.window);
    ASSERT_NE(nullptr, win.GetNode()) << w.module << "." << w.window;
    for (const char* name : w.widgets) EXPECT_NE(nullptr, win.GetNamedWgt(name)) << w.window << ": " << name;
  }
  const struct {
    const char* module;
    const char* name;
  } values[] = {{"InternalError", "StrRReallyKill"}, {"mainwin", "StrRTerminateMsg"},
                {"mainwin", "StrRSettingModified"}, {"MainWin", "StrLSysState"},
                {"MainWin", "StrRTBPLLlockedTip"}, {"MainWin", "StrRTBPLLUnlockedTip"},
                {"MainWin", "StrRTBConnectTip"}, {"MainWin", "StrRTBDisconnectTip"}};
  for (const auto& v : values) EXPECT_NE(nullptr, NDRLib::Find(v.module, v.name)) << v.module << "." << v.name;
  RES_LibExit();
}

}  // namespace
