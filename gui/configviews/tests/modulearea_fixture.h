// modulearea_fixture.h - a module area on the real server of the demonstration system
#pragma once

#include "configviews/modulearea.h"
#include "guiserver.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/portinfo.h"
#include "vyrbuildtree.h"

// The GUI's classes and resources once; per test the port information and, after Open, an area
// 320 wide, initialised (and so built from the instrument), ended and deleted with the test.
class ModuleAreaTest : public GuiServerTest {
protected:
  static void SetUpTestSuite() {
    GuiServerTest::SetUpTestSuite();
    panelcore::RegisterClasses();
    if (NDRLib::HasModule("ModuleArea")) return;
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
  void SetUp() override {
    GuiServerTest::SetUp();
    CPortInfo::Init();
  }
  void TearDown() override {
    if (area_) {
      area_->End();
      delete area_;
    }
    CPortInfo::End();
    GuiServerTest::TearDown();
  }
  ModuleArea* Open() {
    area_ = new ModuleArea;
    const NDRect16 box{{0, 0}, {320, 400}};
    area_->SetBox(&box);
    Mark();
    area_->Init();
    return area_;
  }
  ModuleArea* area_ = nullptr;
};
