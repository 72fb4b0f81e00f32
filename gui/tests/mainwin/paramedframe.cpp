// paramedframe.cpp - the test frame in which the window registry opens parameter editors
#include "paramedframe.h"

#include <gtest/gtest.h>

#include "framefixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "panelcore/entrypoints.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"

// Sets up and ends the frame in which tests open parameter editors. Windows are registered before
// the frame is built, since OpenEditor creates them by registered name, and EndEditorFrame
// unregisters last and nulls the caller's pointers.
bool ShowEditorFrame(TestFrame*& frame, NDMDIArea*& area) {
  ParameditParamEdWin::Register();
  panelcore::RegisterWindows();
  frame = new TestFrame;
  area = dynamic_cast<NDMDIArea*>(frame->GetNamedWgt("Area"));
  EXPECT_NE(nullptr, area);
  if (area == nullptr) return false;
  frame->SetMDIChildArea(area);
  frame->Init();
  frame->Show();
  return true;
}

void EndEditorFrame(TestFrame*& frame, NDMDIArea*& area) {
  // Goes from the last child down, so a child that leaves the area when terminated cannot shift
  // those still to come; a null area starts at -1 and skips the loop.
  for (int i = area != nullptr ? area->GetChildCount() - 1 : -1; i >= 0; --i) area->GetChild(i)->Terminate();
  if (frame != nullptr) {
    frame->Terminate();
    delete frame;
  }
  frame = nullptr;
  area = nullptr;
  panelcore::UnregisterWindows();
}

ParameditParamEdWin* OpenEditor(ParameditResType type, const Dstring& path, unsigned long startPage) {
  ParamInstanceInfo info;
  info.SetCmdPath(path.c_str());
  info.SetResType(static_cast<unsigned long>(type));
  info.SetStartPage(startPage);
  NDWin* window = NDTools::CreateWinByName("paramedit.ParamEd", &info, 0, nullptr);
  NDEvent::ProcessPending();
  return dynamic_cast<ParameditParamEdWin*>(window);
}
