// lookedupnames_test.cpp - every widget, string and colour that the start-up dialogs, the frame's
// selector, the instance selector, the main window and the credits look up by name exists in the
// kit resource files
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "display/headless.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"
#include "vyrbuildtree.h"

namespace {

// Reads a source of the GUI as text. The relative path starts three directories up from this test:
// gui/tests/mainwin/lookedupnames_test.cpp gives gui. A file that cannot be opened gives an empty
// string rather than an error, so the caller has to check for that.
std::string SourceText(const std::string& relative) {
  const std::filesystem::path gui = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  std::ifstream in(gui / relative);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LookedUpNames, EveryNameTheSourcesLookUpIsInTheResourceFiles) {
  display::HeadlessBackend backend;
  CORE_SetNDApp("mainwin_tests", &backend);
  RES_LibInstall();
  panelcore::RegisterClasses();
  ASSERT_EQ(1, NDRLib::LoadLibFile("mainwin", VyrBuildTreePath("data/mainwin.dat").c_str())) << NDRLib::LastError();
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str())) << NDRLib::LastError();
  const struct {
    const char* source;
    const char* module;
    const char* window;
  } windows[] = {{"mainwin/dialogs/startupdialog.cpp", "StartUp", "Dialog"},
                 {"mainwin/dialogs/networkproperties.cpp", "Network", "Properties"},
                 {"mainwin/dialogs/systemdialog.cpp", "System", "Dialog"},
                 {"mainwin/mdi/winselector.cpp", "MDIParent", "WinSelector"},
                 {"core/windows/instanceselector.cpp", "ndtools", "InstanceSelector"},
                 {"mainwin/mainwindow/mainwindow.cpp", "MainWin", "MainWindow"},
                 {"mainwin/mainwindow/stateviews.cpp", "MainWin", "MainWindow"},
                 {"mainwin/mainwindow/closing.cpp", "MainWin", "MainWindow"},
                 {"mainwin/mainwindow/settingdelete.cpp", "MainWin", "MainWindow"},
                 {"mainwin/locking/lockwin.cpp", "team", "teamwin"}};
  // Group 2 is the widget name. A name passed as a variable has no opening quote after the bracket
  // and is not matched.
  const std::regex widget(R"re((GetNamedWgt|SetWgtNfyHandler)\("([^"]+)")re");
  // Group 2 is the module and group 3 the name. Group 4 takes part only when a conditional chooses
  // between two literals: Load("M", on ? "A" : "B") gives M, A and B.
  const std::regex shared(R"re((NDStrR::Load|NDRLib::Find)\("([^"]+)", (?:[^"]*\? )?"([^"]+)"(?: : "([^"]+)")?)re");
  int checked = 0;
  for (const auto& w : windows) {
    const std::string text = SourceText(w.source);
    // An unread source would yield no matches and so pass without checking a name.
    ASSERT_FALSE(text.empty()) << w.source;
    NDWin win(w.module, w.window);
    for (std::sregex_iterator it(text.begin(), text.end(), widget), end; it != end; ++it, ++checked)
      EXPECT_NE(nullptr, win.GetNamedWgt((*it)[2].str().c_str())) << w.source << ": " << (*it)[2];
    for (std::sregex_iterator it(text.begin(), text.end(), shared), end; it != end; ++it)
      for (int name = 3; name <= 4; ++name) {
        // Group 4 stays unmatched for a plain call, and such a gap must not count as a checked
        // name.
        if (!(*it)[name].matched) continue;
        ++checked;
        EXPECT_NE(nullptr, NDRLib::Find((*it)[2].str().c_str(), (*it)[name].str().c_str()))
            << w.source << ": " << (*it)[2] << "." << (*it)[name];
      }
  }
  // Guards the patterns themselves: if the sources changed their call style, the loops would find
  // nothing and every expectation above would hold emptily.
  EXPECT_GT(checked, 40);
  RES_LibExit();
}

}  // namespace
