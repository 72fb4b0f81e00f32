// selftestfixture.h - the self test window on the headless kit with the GUI's resources, over a
// session of the test's choice (the real server or a scripted peer), and what its tests press
// and read
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "commandoutput.h"
#include "basetypes/vyrenvironment.h"
#include "display/headless.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwebw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/classregistration.h"
#include "registry/scopedregistryroot.h"
#include "resultwin/selftestwin.h"
#include "vyrbuildtree.h"

template <class Session>
class SelfTestKit : public Session {
protected:
  void SetUp() override {
    Session::SetUp();
    // The window makes its report folder in the temporary directory of the settings: one of
    // the test's own, which goes with the test.
    temporary_ = (std::filesystem::temp_directory_path() / "resultwin-selftest-XXXXXX").string();
    ASSERT_NE(mkdtemp(temporary_.data()), nullptr);
    savedTemporary_ = VYREnvironment::GetEnv(VYRKESSTMPFILE).c_str();
    VYREnvironment::SetEnv(VYRKESSTMPFILE, temporary_.c_str());
    display::Backend* kit = KitBackend();
    ASSERT_NE(kit, nullptr);
    CORE_SetNDApp("resultwin_tests", kit);
    RES_LibInstall();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
  void TearDown() override {
    Close();
    RES_LibExit();
    VYREnvironment::SetEnv(VYRKESSTMPFILE, savedTemporary_.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(temporary_, ignored);
    Session::TearDown();
  }
  // The headless backend; the picture draws on Qt's.
  virtual display::Backend* KitBackend() { return &backend; }

  // Opens the window on a page with the data of the main window (clock group 0, module 0).
  void Open(SELFTEST_MODE mode) {
    data.SetClockgroup(0);
    data.SetModule(0);
    data.SetMode(mode);
    win = std::make_unique<SelftestSelfTest>();
    win->SetData(&data);
    win->Init();
    win->Show();
    NDEvent::ProcessPending();
  }
  void Close() {
    if (!win) return;
    win->Terminate();
    win.reset();
  }
  // A widget of a page by its name.
  template <class W>
  W* Named(const char* page, const char* name) const {
    return dynamic_cast<W*>(win->GetNamedWgt((std::string("NBookSelftest.") + page + "." + name).c_str()));
  }
  void Press(const char* page, const char* name) {
    NDWgt* button = Named<NDWgt>(page, name);
    ASSERT_NE(nullptr, button) << name;
    button->SendNfyData(NDPBut::kNfyHit, nullptr);
  }
  static std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Entry n of the self test's string list.
  static std::string Entry(int n) {
    const auto* list = dynamic_cast<const NDStrL*>(NDRLib::Find("selftest", "StrLStrings"));
    return list != nullptr && n >= 1 && std::size_t(n) <= list->Items().size() ? list->Items()[std::size_t(n - 1)] : "";
  }
  // The path of a "file://" address.
  static std::string PathOf(const Dstring& url) { return std::string(url.c_str()).substr(7); }
  // What a command prints on its standard output, and its exit status.
  static std::string Run(const std::string& command, int* status = nullptr) { return CommandOutput(command, status); }

  display::HeadlessBackend backend;
  SelfTestData data;
  std::unique_ptr<SelftestSelfTest> win;

private:
  std::string temporary_;
  std::string savedTemporary_;
};
