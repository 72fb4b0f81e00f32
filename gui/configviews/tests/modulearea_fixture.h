// modulearea_fixture.h - a module area on the real server of the demonstration system, and the
// steps that the area tests on other sessions share
#pragma once

#include "configviews/modulearea.h"
#include "guiserver.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/portinfo.h"
#include "vyrbuildtree.h"

// The GUI's classes, and its resources unless they are loaded.
inline void LoadGuiResources() {
  panelcore::RegisterClasses();
  if (NDRLib::HasModule("ModuleArea")) return;
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
      << NDRLib::LastError();
}

// A module area 320 wide, initialised (and so built from the instrument); and its end.
inline ModuleArea* OpenModuleArea() {
  auto* area = new ModuleArea;
  const NDRect16 box{{0, 0}, {320, 400}};
  area->SetBox(&box);
  area->Init();
  return area;
}
inline void CloseModuleArea(ModuleArea*& area) {
  if (area == nullptr) return;
  area->End();
  delete area;
  area = nullptr;
}

class ModuleAreaTest : public GuiServerTest {
protected:
  static void SetUpTestSuite() {
    GuiServerTest::SetUpTestSuite();
    LoadGuiResources();
  }
  void SetUp() override {
    GuiServerTest::SetUp();
    CPortInfo::Init();
  }
  void TearDown() override {
    CloseModuleArea(area_);
    CPortInfo::End();
    GuiServerTest::TearDown();
  }
  ModuleArea* Open() {
    Mark();
    area_ = OpenModuleArea();
    return area_;
  }
  ModuleArea* area_ = nullptr;
};
