// species_test.cpp - the species dialog against the real server: the buttons show the
// connector's species, a connected connector cannot be switched, OK writes a change and sends
// the species notice, Cancel sends nothing; a double click on a connector opens it under the
// wait cursor
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "configviews/frontendconnector.h"
#include "configviews/speciesedit.h"
#include "drag_fixture.h"
#include "oikit/ndwidgets.h"
#include "panelcore/vyrdswidgets.h"
#include "parser/chanlist.h"

namespace {

using SpeciesTest = DragTest;

struct Buttons {
  VyrDsRBut* elec;
  VyrDsRBut* opt;
};

Buttons ButtonsOf(const NDWin& dialog) {
  return {dynamic_cast<VyrDsRBut*>(dialog.GetNamedWgt("PanelState.RButElec")),
          dynamic_cast<VyrDsRBut*>(dialog.GetNamedWgt("PanelState.RButOpt"))};
}

TEST_F(SpeciesTest, AConnectedConnectorCannotBeSwitched) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PPUL", "INPUT_PORT", CONN_ELECTRICAL, 1, "P", conditions));
  ChanList pins;
  pins.Append("0102002", nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PPUL", 1, 1, pins, conditions));
  const struct {
    int connector;
    bool enabled;
  } cases[] = {{1, true}, {2, false}};
  for (const auto& c : cases) {
    SpeciesSpeciesEdit dialog(1, 2, c.connector, CONN_ELECTRICAL);
    dialog.Init();
    const Buttons buttons = ButtonsOf(dialog);
    ASSERT_NE(buttons.elec, nullptr);
    ASSERT_NE(buttons.opt, nullptr);
    EXPECT_EQ(buttons.elec->IsEnabled() != 0, c.enabled) << c.connector;
    EXPECT_EQ(buttons.opt->IsEnabled() != 0, c.enabled) << c.connector;
    EXPECT_EQ(buttons.elec->GetState(), 1);
    EXPECT_EQ(buttons.opt->GetState(), 0);
    const std::string name = ":CGR1:MOD2:CONN" + std::to_string(c.connector) + ":SPEC:STAT";
    EXPECT_STREQ(buttons.elec->GetDsName().c_str(), Cmd(name.c_str()).c_str());
    dialog.Terminate();
  }
}

TEST_F(SpeciesTest, OkWritesAChangedChoiceAndCancelNothing) {
  // Optical chosen, then Cancel: nothing written.
  int surface = NextSurface();
  QueueClick(surface, 20, 45);
  QueueClick(surface, 170, 110);
  Mark();
  EXPECT_EQ(SpeciesSpeciesEdit::LoadProcess(1, 2, 1, CONN_ELECTRICAL), 1u);
  EXPECT_EQ(CountInLog(":SPEC:STAT "), 0);
  EXPECT_TRUE(notices.empty());
  // Optical chosen, then OK: written, and the species notice.
  surface = NextSurface();
  QueueClick(surface, 20, 45);
  QueueClick(surface, 20, 110);
  EXPECT_EQ(SpeciesSpeciesEdit::LoadProcess(1, 2, 1, CONN_ELECTRICAL), 0u);
  EXPECT_EQ(Sent(":CGR1:MOD2:CONN1:SPEC:STAT OPT"), 1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].events, 0x2000u);
  EXPECT_STREQ(Ask(":CGR1:MOD2:CONN1:SPEC:STAT?").c_str(), "OPT");
  Ask(":CGR1:MOD2:CONN1:SPEC:STAT ELEC");
}

TEST_F(SpeciesTest, ADoubleClickOnASelectableConnectorOpensTheDialogUnderTheWaitCursor) {
  unsigned long count = 0;
  VyrFrontendConnector* selectable = nullptr;
  int module = 0, connector = 0;
  for (int m = 2; m <= 3 && selectable == nullptr; ++m) {
    VyrFrontendConnector* const* icons = Picture(m)->GetFrontendConnectors(count);
    for (unsigned long c = 0; c < count && selectable == nullptr; ++c)
      if (icons[c] != nullptr && icons[c]->GetSpecies() == CONN_SELECTABLE) {
        selectable = icons[c];
        module = m;
        connector = int(c) + 1;
      }
  }
  ASSERT_NE(selectable, nullptr);
  const NDPoint16 at = In(selectable, 8, 8);
  for (int clicks : {1, 2})
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp})
      Inject(kind, at, clicks);
  // Optical, then OK: the species notice comes while the dialog is open, under the wait cursor.
  const int surface = NextSurface();
  QueueClick(surface, 20, 45);
  QueueClick(surface, 20, 110);
  NDEvent::ProcessPending();
  const std::string state = ":CGR1:MOD" + std::to_string(module) + ":CONN" + std::to_string(connector) + ":SPEC:STAT";
  EXPECT_EQ(Sent((state + " OPT").c_str()), 1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].events, 0x2000u);
  EXPECT_EQ(notices[0].windowCursor, 1);
  EXPECT_EQ(backend.SurfaceOf(win->GetId())->CursorShape(), 0);
  Ask((state + " ELEC").c_str());
}

}  // namespace
