// boundwindow.cpp - the window of bound widgets and its binding
#include "boundwindow.h"

#include "basetypes/conditionlist.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparfield.h"
#include "riglink/vyrinstrument.h"
#include "vyrbuildtree.h"

namespace {

constexpr const char* kLayout = R"(module bound
window W NDWin {
  box 0 0 400 200
  widget Period VyrDsSTEd {
    box 10 10 150 20
    DsCmdName ":SGEN:GLOB:PER"
    BgColorFailed vyrcolors.VYR-BgFailed
    FgColorFailed vyrcolors.VYR-FgFailed
  }
  widget High VyrDsSTEd {
    box 10 40 150 20
    DsCmdName ":CGR1:MOD2:CONN1:VOLT:HIGH"
  }
  widget Output VyrDsCBut {
    box 10 70 150 20
    label "Output"
    DsCmdName ":CGR1:MOD2:CONN1:OUTP"
    OnValue "ON"
    OffValue "OFF"
  }
  widget On VyrDsRBut {
    box 10 100 60 20
    label "On"
    DsCmdName ":CGR1:MOD2:CONN1:OUTP"
    OnValue "ON"
  }
  widget Off VyrDsRBut {
    box 80 100 60 20
    label "Off"
    DsCmdName ":CGR1:MOD2:CONN1:OUTP"
    OnValue "OFF"
  }
  widget Level VyrParEd {
    box 10 130 120 21
    DsCmdName ":CGR1:MOD2:CONN1:VOLT:LOW"
    BgColorFailed vyrcolors.VYR-BgFailed
    FgColorFailed vyrcolors.VYR-FgFailed
  }
  widget LevelShown VyrParLb {
    box 200 130 120 20
    DsCmdName ":CGR1:MOD2:CONN1:VOLT:LOW"
  }
}
)";

}  // namespace

void BoundWindowTest::OpenWindow(display::Backend* backend) {
  CORE_SetNDApp("panelcore_tests", backend);
  RES_LibInstall();
  panelcore::RegisterClasses();
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
      << NDRLib::LastError();
  ASSERT_EQ(1, NDRLib::LoadLibText("bound", kLayout, "bound.dat")) << NDRLib::LastError();
  win_ = new NDWin("bound", "W");
  win_->Show();
  period_ = dynamic_cast<VyrDsSTEd*>(win_->GetNamedWgt("Period"));
  high_ = dynamic_cast<VyrDsSTEd*>(win_->GetNamedWgt("High"));
  output_ = dynamic_cast<VyrDsCBut*>(win_->GetNamedWgt("Output"));
  on_ = dynamic_cast<VyrDsRBut*>(win_->GetNamedWgt("On"));
  off_ = dynamic_cast<VyrDsRBut*>(win_->GetNamedWgt("Off"));
  level_ = dynamic_cast<VyrParEd*>(win_->GetNamedWgt("Level"));
  levelShown_ = dynamic_cast<VyrParLb*>(win_->GetNamedWgt("LevelShown"));
  ASSERT_TRUE(period_ && high_ && output_ && on_ && off_ && level_ && levelShown_);
  // The base becomes known with the handle: binding at run time registers and refreshes.
  const std::string base = ":" + std::string(FrontdeskInst::GetAppHandle().c_str());
  ConditionList conditions;
  for (auto* w : {period_, high_}) ASSERT_EQ(0, w->SetDsBaseName(base.c_str(), conditions));
  ASSERT_EQ(0, output_->SetDsBaseName(base.c_str(), conditions));
  for (auto* w : {on_, off_}) ASSERT_EQ(0, w->SetDsBaseName(base.c_str(), conditions));
  // The low level's unit attributes: volts, shown from 1 mV to 1 V, at first in V with step 1.
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":CGR1:MOD2:CONN1:VOLT:LOW:ATTR (\"V\",-3,0,0,1.0d)", answer));
  ASSERT_EQ(0, level_->SetDsBaseName(base.c_str(), conditions));
  ASSERT_EQ(0, levelShown_->SetDsBaseName(base.c_str(), conditions));
  NDEvent::ProcessPending();
}

void BoundWindowTest::CloseWindow() {
  if (win_) win_->Terminate();
  delete win_;
  win_ = nullptr;
  RES_LibExit();
}
