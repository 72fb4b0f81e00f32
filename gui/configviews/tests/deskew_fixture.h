// deskew_fixture.h - the deskew window on the headless backend against the real server of the
// demonstration system, and a script of steps that a person takes in its measurement dialogs
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "configviews/deskewdialogs.h"
#include "configviews/deskewwin.h"
#include "display/headless.h"
#include "guiserver.h"
#include "modulearea_fixture.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwinlist.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrparfield.h"
#include "riglink/vyrinstrument.h"

// Steps run one after the other inside the modal run of the measurement dialog that is open;
// each finds the dialog as a person sees it. Steps left when the dialog ended fail the test.
class DialogScript {
public:
  using Step = std::function<void(DeskewMeasureDlg&)>;
  static void Run(std::vector<Step> steps) {
    Steps().assign(steps.begin(), steps.end());
    if (!Steps().empty()) NDEvent::StartCBackAlarm(Next, nullptr, 10);
  }
  static std::size_t Left() { return Steps().size(); }
  static void Clear() {
    Steps().clear();
    NDEvent::StopCBackAlarm(Next);
  }

private:
  static std::deque<Step>& Steps() {
    static std::deque<Step> steps;
    return steps;
  }
  static void Next(void*) {
    for (NDWin* win : NDTopLevelWindows()) {
      auto* dialog = dynamic_cast<DeskewMeasureDlg*>(win);
      if (dialog == nullptr || dialog->IsTerminated() || !dialog->IsProcessing() || Steps().empty()) continue;
      Step step = Steps().front();
      Steps().pop_front();
      step(*dialog);
      break;
    }
    if (!Steps().empty()) NDEvent::StartCBackAlarm(Next, nullptr, 10);
  }
};

class DeskewWinTest : public GuiServerTest {
protected:
  void SetUp() override {
    GuiServerTest::SetUp();
    display::Backend* kit = KitBackend();
    ASSERT_NE(kit, nullptr);
    CORE_SetNDApp("configviews_tests", kit);
    RES_LibInstall();
    LoadGuiResources();
    CPortInfo::Init();
  }
  void TearDown() override {
    DialogScript::Clear();
    if (win) {
      win->Terminate();
      delete win;
    }
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    CPortInfo::DeletePorts("PPUL", conditions);
    CPortInfo::End();
    RES_LibExit();
    GuiServerTest::TearDown();
  }
  virtual display::Backend* KitBackend() { return &backend; }

  void Open() {
    Mark();
    win = new DeskewDeskewWin;
    win->Init();
    win->Show();
    NDEvent::ProcessPending();
  }
  // A click on a widget of the window, as its hit notification.
  void Hit(const char* path) {
    NDWgt* widget = win->GetNamedWgt(path);
    ASSERT_NE(nullptr, widget) << path;
    if (auto* radio = dynamic_cast<NDRBut*>(widget)) radio->SetState(1);
    widget->SendNfyData(150, nullptr);
  }
  void HitRow(int row, int state) {
    NDCBut* check = win->GetPanel()->mMeasureButtons.at(std::size_t(row));
    check->SetState(state);
    check->SendNfyData(NDCBut::kNfyHit, nullptr);
  }
  std::string Label(int row) const { return win->GetPanel()->mLabelAreas.at(std::size_t(row))->GetLabel(); }
  VyrParEd* Field(int row) const { return win->GetPanel()->mDelayFields.at(std::size_t(row)); }
  int Checked(int row) const { return win->GetPanel()->mMeasureButtons.at(std::size_t(row))->GetState(); }
  bool Enabled(const char* path) const { return win->GetNamedWgt(path)->IsEnabled() != 0; }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (std::uint16_t i = 0; i < win->GetNumConns(); ++i) labels.emplace_back(win->GetConnLabel(i).c_str());
    return labels;
  }
  // A query of another client, as a second program reads the instrument.
  std::string OtherAsk(const std::string& tail) {
    Dstring handle;
    auto client = OtherClient(handle);
    Dstring answer;
    EXPECT_EQ(0, client->Call(":" + handle + tail.c_str(), answer)) << tail;
    return answer.c_str();
  }
  std::string Send(const std::string& tail) {
    ConditionList conditions;
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd(tail.c_str()), answer, conditions)) << tail;
    return answer.c_str();
  }

  display::HeadlessBackend backend;
  DeskewDeskewWin* win = nullptr;
};
